// The map's achievements dialog: its rows and their rewards.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace qf {

class LevelAndUpgradeManager;

// For now only the start-up call of the map; the rows come later.
class AchievmentAndMissionManager : public Component {
    QF_COMPONENT(AchievmentAndMissionManager)
public:
    AchievmentAndMissionManager();
    ~AchievmentAndMissionManager() override;

    Ref<LevelAndUpgradeManager> levelAndUpgradeManager;

    void loadMissionsAndAchievments();

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
