// Places a map's column of nodes by its scroll bar, and moves the bar by mouse wheel and drag.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace qf {

class GameObject;
class Scrollbar;

class MapScroll : public Component {
    QF_COMPONENT(MapScroll)
public:
    MapScroll();
    ~MapScroll() override;

    Ref<Scrollbar> scrollbar;
    Ref<GameObject> column;
    // The column's local y at scroll value 0 (the map's start) and at 1 (its end).
    float startY = 0.0f;
    float endY = -1000.0f;
    // Scroll value one wheel notch moves.
    float wheelStep = 0.03f;
    // While any of these is up (a dialog, the target screen) the map does not scroll.
    std::vector<Ref<GameObject>> blockers;

    // The column's y for a scroll value.
    float columnY(float value) const { return startY + (endY - startY) * value; }

    void update() override;
    void visitFields(FieldVisitor& v) override;

private:
    bool blocked() const;
};

} // namespace qf
