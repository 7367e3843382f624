/*
 * Counts button taps into a label: start attaches a listener to the button, and each tap fills a
 * text template and plays a sound. update overwrites the label when the input reports the back
 * key.
 */
#include "app/DemoCounter.h"

#include <climits>

#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Text.h"

namespace qf {

QF_REGISTER_COMPONENT(DemoCounter);

void DemoCounter::start() {
    if (!button) return;
    // The listener can test this Ref at each tap; a bare this could not tell that the component
    // was gone.
    Ref<DemoCounter> self(this);
    button->addListener([self] {
        if (self) self->tapped();
    });
}

void DemoCounter::tapped() {
    if (count < INT_MAX) ++count; // a count read from a scene may start anywhere; it stops at the top

    if (label) {
        std::string t = count == 1 ? textOne : textMany;
        // Only the first "{n}" is replaced; a text without one is shown unchanged.
        if (auto at = t.find("{n}"); at != std::string::npos) t.replace(at, 3, std::to_string(count));
        label->text = t;
    }
    if (tapSound) tapSound->play();
}

void DemoCounter::update() {
    if (engine().input().backDown() && label) label->text = textBack;
}

void DemoCounter::visitFields(FieldVisitor& v) {
    v.field("button", button);
    v.field("label", label);
    v.field("tapSound", tapSound);
    v.field("textOne", textOne);
    v.field("textMany", textMany);
    v.field("textBack", textBack);
    v.field("count", count);
}

} // namespace qf
