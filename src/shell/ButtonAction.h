// A scene binding: a click on this object's button runs a named operation of a target component.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace qf {

class GameObject;

class ButtonAction : public Component {
    QF_COMPONENT(ButtonAction)
public:
    ButtonAction();
    ~ButtonAction() override;

    Ref<Component> target;
    std::string action;
    // The binding's argument; the operation reads the one it takes.
    int number = 0;
    std::string text;
    Ref<GameObject> object;

    // Hooks onto the Button of this object; an unknown operation is logged once and ignored.
    void awake() override;
    // Runs the operation now, as a click would.
    bool run();

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
