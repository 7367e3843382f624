/*
 * Each frame turns wheel and drag input into a new scroll bar value, then sets the column's local
 * y from that value. The bar holds the only scroll state, so whatever else moves it moves the map
 * as well.
 */
#include "progression/MapScroll.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scrollbar.h"

namespace qf {

QF_REGISTER_COMPONENT(MapScroll);

MapScroll::MapScroll() = default;
MapScroll::~MapScroll() = default;

bool MapScroll::blocked() const {
    for (auto& b : blockers)
        if (b && b->activeInHierarchy()) return true;
    return false;
}

void MapScroll::update() {
    if (!scrollbar) return;
    const Input& in = engine().input();
    if (!blocked()) {
        float v = scrollbar->value();
        v += in.wheelDelta() * wheelStep;
        // The column follows the pointer: moving it by d changes the value by d over the span.
        if (float span = endY - startY; span != 0.0f) v += in.dragDelta().y / span;
        if (v != scrollbar->value()) scrollbar->setValue(v);
    }
    // Kept outside the blocked test, so a bar moved by other code still places the column. With
    // startY 0 and endY -1000, value 0.25 gives y -250.
    if (column) column->transform().localPosition.y = columnY(scrollbar->value());
}

void MapScroll::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("scrollbar", scrollbar);
    v.field("column", column);
    v.field("startY", startY);
    v.field("endY", endY);
    v.field("wheelStep", wheelStep);
    v.field("blockers", blockers);
}

} // namespace qf
