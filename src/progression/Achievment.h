// One row of the achievements dialog: progress of one counter, its rewards and its one claim.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace qf {

class AchievmentAndMissionManager;
class GameObject;
class Image;
class Text;

// The claim flag is the string "Claimed_" + name; "True" means claimed for good.
class Achievment : public Component {
    QF_COMPONENT(Achievment)
public:
    Achievment();
    ~Achievment() override;

    Ref<AchievmentAndMissionManager> achievmentAnMissionManager;
    Ref<GameObject> claimButton;
    Ref<Text> nameOfAcievmentOrMission;
    Ref<Text> discription;
    Ref<Text> statusText;
    // [0] gem reward, [1] coin reward.
    std::vector<Ref<Text>> gemsAndCoindReward;
    Ref<Image> filler;
    // [0] the achievement's name, also its counter key; [1] its description.
    std::vector<std::string> nameAndDiscription;
    bool isClaimed = false;
    int gemsReward = 0;
    int coinsReward = 0;
    float currentStatus = 0.0f;
    float total = 0.0f;

    void updateAchievments();
    void clickOnClaimButton();

    const std::string& name() const;
    // Counter reached a total above 0, not claimed yet.
    bool claimable() const;
    // A number as the row writes it: whole numbers without a fraction.
    static std::string number(float value);

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
