/*
 * Places shown children by their scaled heights, working down from the top edge in coordinates
 * whose origin is the object's middle.
 */
#include "engine/VerticalLayoutGroup.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace qf {

QF_REGISTER_COMPONENT(VerticalLayoutGroup);

void VerticalLayoutGroup::arrange() {
    GameObject* self = gameObject();
    float y = self->size.y * 0.5f - paddingTop;
    for (const auto& child : self->children()) {
        if (!child->activeSelf()) continue;
        // With size.y 100 and paddingTop 10, y starts at 40, so a first child 20 high is centred
        // at 30.
        float h = child->size.y * child->transform().localScale.y;
        child->transform().localPosition = {0.0f, y - h * 0.5f};
        y -= h + spacing;
    }
}

void VerticalLayoutGroup::visitFields(FieldVisitor& v) {
    v.field("spacing", spacing);
    v.field("paddingTop", paddingTop);
}

} // namespace qf
