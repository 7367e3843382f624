// The end of a job: gems, the progress the maps read and the count-up on a win; energy and the missed target on a fail.
#pragma once

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <vector>

namespace qf {

class GameObject;
class Image;
class ParticleEffect;
class Table;
class Text;
class Transform;

class GameComplete : public Component {
    QF_COMPONENT(GameComplete)
public:
    GameComplete();
    ~GameComplete() override;

    Ref<Table> table;
    // Both dialogs sit on the dialogs' backdrop as their parent.
    Ref<GameObject> levelCompleteDialogue;
    Ref<GameObject> levelFailDialogue;
    // Reward rows: [0] coins, [1] gems, [2] key, [3] combo coins.
    std::vector<Ref<GameObject>> combinationOfReward;
    // Shown once the coin row has counted up; after a video [0] moves to nextButtonPos and [1] hides.
    std::vector<Ref<GameObject>> nextButtons;
    int randomGemsToAdd = 0;
    Ref<Image> targetImageOnLevelFail;
    // By task: [0] coins, [1] dishes, [2] thumbs up.
    std::vector<SpritePtr> targetImageSprite;
    // By side target number 1 to 3.
    std::vector<SpritePtr> sideTargetSprite;
    Ref<Image> sideTarget;
    // [0] title of the level-complete dialog, [1] of the level-failed dialog.
    std::vector<Ref<Text>> levelText;
    // [0] amount reached, [1] "/" and the amount wanted.
    std::vector<Ref<Text>> targetTextForLevelFail;
    Ref<Text> earnedCoinsOnLevelFail;
    Ref<Text> keyText;
    Ref<Text> gemsText;
    Ref<Text> totalCoinsText;
    Ref<Text> comboText;
    std::vector<Ref<ParticleEffect>> starsParticles;
    Ref<Transform> nextButtonPos;

    void levelCompleted();
    void levelFailed();
    void rewardOnRewardedVideo();
    void clickOnReplay();
    void clickOnHome();
    void clickOnNext();
    void openFacebookPage();
    void commonThings();

    Routine countTotalCoins();
    Routine countRewardOfWatchVideo(int reward);
    // Offered to the scene: waits, then freezes the game.
    Routine stopGame(int wait);

    // Takes the job's one energy: never twice in a job and never below 0. False when nothing was taken.
    bool takeEnergyOfJob();
    bool isEnergyTaken() const { return energyTaken_; }

    void visitFields(FieldVisitor& v) override;

private:
    // Only one count-up runs at a time.
    void startCountUp(Routine routine);
    Routine afterCountUp(RoutineHandle previous, Routine next);
    Routine popRow(int row, bool waitAfterSettle);
    Routine tickCoins(int total);
    void leaveToMap();

    RoutineHandle countCoroutine_;
    bool energyTaken_ = false;
};

} // namespace qf
