// Stacks an object's shown children top to bottom in sibling order, so reordering them moves them.
#pragma once

#include "engine/Component.h"

namespace qf {

// Each shown child is placed under the one before it (its own height, then spacing), from the
// top of this object's rectangle less paddingTop, centred across. Hidden children take no room.
// The places are set when the group is enabled and then on every frame.
class VerticalLayoutGroup : public Component {
    QF_COMPONENT(VerticalLayoutGroup)
public:
    float spacing = 0.0f;
    float paddingTop = 0.0f;

    void arrange();

    void onEnable() override { arrange(); }
    void update() override { arrange(); }
    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
