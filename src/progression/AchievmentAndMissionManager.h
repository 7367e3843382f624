// The map's achievements dialog: tabs, every row, claimed rows moved down, and the bars after a claim.
#pragma once

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace qf {

class Achievment;
class GameObject;
class Image;
class LevelAndUpgradeManager;

class AchievmentAndMissionManager : public Component {
    QF_COMPONENT(AchievmentAndMissionManager)
public:
    AchievmentAndMissionManager();
    ~AchievmentAndMissionManager() override;

    Ref<LevelAndUpgradeManager> levelAndUpgradeManager;
    // One pane per tab.
    std::vector<Ref<GameObject>> achievmentsAndMissions;
    // Tab faces: [0] selected, [1] not selected.
    std::vector<SpritePtr> whiteAndBlackSprites;
    std::vector<Ref<Image>> achievmentsAndMissionsImages;
    // Every row of the dialog, in a fixed order.
    std::vector<Ref<Achievment>> achivemnets;

    void clickOnEnableMode(int number);
    void loadMissionsAndAchievments();
    // Claimed rows go to the bottom of their lists, keeping their order.
    void pushDownCompletedAchiements();
    void showReward();

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
