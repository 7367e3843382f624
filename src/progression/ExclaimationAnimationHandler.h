// The badge on the target screen's upgrade button: it shows and plays while an upgrade is worth buying.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace qf {

class Animation;
class UpgradesAndLevelUI;

class ExclaimationAnimationHandler : public Component {
    QF_COMPONENT(ExclaimationAnimationHandler)
public:
    ExclaimationAnimationHandler();
    ~ExclaimationAnimationHandler() override;

    Ref<Animation> animationOfUpgradeButton;
    Ref<UpgradesAndLevelUI> upgradeAndLevelUI;

    void shouldUpgradeButtonAnimate();

    void start() override;
    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
