/*
 * Switches the panes of the achievements dialog and passes refresh requests on to its rows. A tab
 * click ends in loadMissionsAndAchievments, so the rows are brought up to date each time a pane is
 * chosen. Moving claimed rows down and redrawing the gem and coin bars are separate calls that the
 * click does not make.
 */
#include "progression/AchievmentAndMissionManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "progression/Achievment.h"
#include "progression/LevelAndUpgradeManager.h"
#include "shell/SceneActions.h"
#include "shell/SoundManager.h"

#include <functional>

namespace qf {

QF_REGISTER_COMPONENT(AchievmentAndMissionManager);

namespace {
// The dialog's tab buttons pass their pane number.
const bool actionsRegistered = [] {
    using Fn = std::function<void(AchievmentAndMissionManager&, const ActionArgs&)>;
    SceneActions::get().add<AchievmentAndMissionManager>(
        "clickOnEnableMode", Fn([](AchievmentAndMissionManager& m, const ActionArgs& x) { m.clickOnEnableMode(x.number); }));
    return true;
}();
} // namespace

AchievmentAndMissionManager::AchievmentAndMissionManager() = default;
AchievmentAndMissionManager::~AchievmentAndMissionManager() = default;

// Panes and tab faces are matched by index: number 1 of three shows pane 1 with sprite 0 and gives
// tabs 0 and 2 sprite 1. A number outside the list hides the panes it finds. Faces stay as they
// are with fewer than two sprites.
void AchievmentAndMissionManager::clickOnEnableMode(int number) {
    if (SoundManager::_instance) SoundManager::_instance->buttonSound(1.0f);
    for (size_t i = 0; i < achievmentsAndMissions.size(); ++i) {
        bool on = static_cast<int>(i) == number;
        if (achievmentsAndMissions[i]) achievmentsAndMissions[i]->setActive(on);
        if (i < achievmentsAndMissionsImages.size() && achievmentsAndMissionsImages[i] && whiteAndBlackSprites.size() >= 2)
            achievmentsAndMissionsImages[i]->sprite = whiteAndBlackSprites[on ? 0 : 1];
    }
    loadMissionsAndAchievments();
}

void AchievmentAndMissionManager::loadMissionsAndAchievments() {
    for (auto& row : achivemnets)
        if (row) row->updateAchievments();
}

// Walking the list forwards keeps the claimed rows in order. With B and D claimed in A B C D,
// moving B gives A C D B, then moving D gives A C B D.
void AchievmentAndMissionManager::pushDownCompletedAchiements() {
    for (auto& row : achivemnets)
        if (row && row->isClaimed) row->gameObject()->setAsLastSibling();
}

void AchievmentAndMissionManager::showReward() {
    if (!levelAndUpgradeManager) return;
    levelAndUpgradeManager->showGems();
    levelAndUpgradeManager->showCoins();
}

void AchievmentAndMissionManager::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("levelAndUpgradeManager", levelAndUpgradeManager);
    v.field("achievmentsAndMissions", achievmentsAndMissions);
    v.field("whiteAndBlackSprites", whiteAndBlackSprites);
    v.field("achievmentsAndMissionsImages", achievmentsAndMissionsImages);
    v.field("achivemnets", achivemnets);
}

} // namespace qf
