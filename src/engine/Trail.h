// A trail left behind a moving object; the emitting switch starts and stops new segments.
#pragma once

#include "engine/Component.h"

namespace qf {

class Trail : public Component {
    QF_COMPONENT(Trail)
public:
    bool emitting = true;
    float time = 0.5f; // seconds a segment lives
    float width = 10.0f;

    // Drops the segments drawn so far (a teleported object leaves no streak).
    void clear() { ++clears_; }
    int clearCount() const { return clears_; }

    void visitFields(FieldVisitor& v) override;

private:
    int clears_ = 0;
};

} // namespace qf
