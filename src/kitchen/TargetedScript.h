// The top bar's task widget: task icon, progress bar, amount reached over amount wanted, side-target icon.
#pragma once

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace qf {

class Image;
class Text;

class TargetedScript : public Component {
    QF_COMPONENT(TargetedScript)
public:
    TargetedScript();
    ~TargetedScript() override;

    // "/" and the amount wanted.
    Ref<Text> targetTotalText;
    Ref<Text> targetCurrentText;
    Ref<Image> targetedIcon;
    // Disabled when the job has no side target.
    Ref<Image> sideTargetImage;
    // By task: [0] coins, [1] dishes, [2] thumbs up.
    std::vector<SpritePtr> targetIconSprite;
    // By side target number 1 to 3; [0] is never shown.
    std::vector<SpritePtr> sideTargetSprites;
    Ref<Image> fillBar;
    int iconNumberActive = 0;
    float totalTargetSet = 0.0f;
    // The last fill: amount reached over amount wanted.
    float difference = 0.0f;
    int targetCurrent = 0;

    void setTargetIconAndText(int iconNumber, int totalTarget, int sideTarget);
    // With the new amount reached, not an increment.
    void addToTarget(int amount);

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
