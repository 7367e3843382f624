#include "progression/AchievmentAndMissionManager.h"

#include "engine/ComponentRegistry.h"
#include "progression/LevelAndUpgradeManager.h"

namespace qf {

QF_REGISTER_COMPONENT(AchievmentAndMissionManager);

AchievmentAndMissionManager::AchievmentAndMissionManager() = default;
AchievmentAndMissionManager::~AchievmentAndMissionManager() = default;

void AchievmentAndMissionManager::loadMissionsAndAchievments() {}

void AchievmentAndMissionManager::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("levelAndUpgradeManager", levelAndUpgradeManager);
}

} // namespace qf
