// The demo scene's behaviour: a button that counts its taps into a label, and the back key noticed.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace qf {

class AudioSource;
class Button;
class Text;

class DemoCounter : public Component {
    QF_COMPONENT(DemoCounter)
public:
    Ref<Button> button;
    Ref<Text> label;
    Ref<AudioSource> tapSound;
    // "{n}" becomes the count.
    std::string textOne = "Tapped {n} time";
    std::string textMany = "Tapped {n} times";
    std::string textBack = "Back key pressed";
    int count = 0;

    void start() override;
    void update() override;
    void visitFields(FieldVisitor& v) override;

private:
    void tapped();
};

} // namespace qf
