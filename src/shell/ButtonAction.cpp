/*
 * Connects a scene button to an operation that is looked up by name. awake() adds one listener to
 * the button, and each click goes through run(), which hands number, text and object together to
 * SceneActions.
 */
#include "shell/ButtonAction.h"

#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "shell/SceneActions.h"

namespace qf {

QF_REGISTER_COMPONENT(ButtonAction);

ButtonAction::ButtonAction() = default;
ButtonAction::~ButtonAction() = default;

void ButtonAction::awake() {
    auto* button = getComponent<Button>();
    if (!button) {
        engine().platform().log("ButtonAction on " + gameObject()->path() + " has no Button to listen to");
        return;
    }
    // This check only warns. The listener is added regardless, and run() passes the current target
    // and action on every click.
    if (target && !SceneActions::get().find(*target, action))
        engine().platform().log("ButtonAction on " + gameObject()->path() + ": " + target->typeName() + " has no action '" + action + "'");
    Ref<ButtonAction> self(this);
    button->addListener([self] {
        if (self) self->run();
    });
}

// Returns false without a target, otherwise whatever the invocation reports.
bool ButtonAction::run() {
    if (!target) return false;
    return SceneActions::get().invoke(*target, action, {number, text, object.get()});
}

void ButtonAction::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("target", target);
    v.field("action", action);
    v.field("number", number);
    v.field("text", text);
    v.field("object", object);
}

} // namespace qf
