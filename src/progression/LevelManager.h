// The node list of a map scene: the node pass, the replay path, scrolling and the coin and gem arrival.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

namespace qf {

class EventLevel;
class GameObject;
class Json;
class Level;
class LevelAndUpgradeManager;
class Scrollbar;
class UpgradesAndLevelUI;

class LevelManager : public Component {
    QF_COMPONENT(LevelManager)
public:
    LevelManager();
    ~LevelManager() override;

    Ref<LevelAndUpgradeManager> levelAndUpgradeManager;
    std::vector<Ref<Level>> level;
    std::vector<Ref<EventLevel>> eventLevels;
    Ref<Scrollbar> scrollValueBar;
    bool isPressed = false;
    bool isLoadedAssetBundles = false;
    int levelsDone = 0;
    Ref<GameObject> coinsForAnimation;
    Ref<GameObject> gemsForAnimation;
    Ref<GameObject> coinsForAnimationPos;
    Ref<GameObject> gemsForAnimationPos;

    void playAnimationsOfLevel();
    void playAnimationsOfEventLevels();
    void playAnimationOfLevels();
    void activeTargetScreenOnLEvelFail();
    void changeScrollValue(Level* node);
    void levelScroll(float value);
    Routine changeValueOfScroll(float value);
    void LoadingScreen(int levelNumber);

    Routine setPosAnimationOfCoinsAndGems(Ref<GameObject> levelCleared);
    Routine playAnimationsOfCoins();
    Routine playAnimationsOfGems();
    void addCoins(int coins);

    void ShowWhyLevelCantOpen(int requiredKeys, bool isLevel);
    void ShowWhyLevelCantOpenAssetBundle();
    void showEnergyLowMsg();
    void showNoJobAvailableDialogue();
    void showCoins();
    void showGems();
    void showTargetScreen();
    // A job the shipped document does not hold: the level screen says so.
    void showLevelNotInBuild(int levelNumber);

    UpgradesAndLevelUI* ui() const;

    // True when job (1 to 3) of level is in the parsed document, so initializeData can read it.
    static bool isJobInDocument(const Json& document, int level, int job);

    void visitFields(FieldVisitor& v) override;

private:
    // Starts the arrival on the node of "selectedLevelNumber" when this map holds it.
    void startArrival(bool eventMap);
    Routine flyTo(Ref<GameObject> group, bool coins);
};

} // namespace qf
