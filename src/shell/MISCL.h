// Handlers that animations call at fixed frames: a level button's pop sound, a customer's normal look.
#pragma once

#include "engine/Animation.h"
#include "engine/Component.h"

#include <string>

namespace qf {

class MISCL : public Component, public AnimationEventReceiver {
    QF_COMPONENT(MISCL)
public:
    void ButtonPopSound();
    // Sets the "Customer State" parameter of the animation on this object; without one, nothing.
    void changeConditionOfCustomerToNormal();

    void onAnimationEvent(const std::string& function) override;
};

} // namespace qf
