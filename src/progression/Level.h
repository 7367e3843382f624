// One level node of a regular map: its face, stars and key, and the tap that opens the target screen.
#pragma once

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

namespace qf {

class GameEconomy;
class GameObject;
class Image;
class LevelManager;
class Text;

class Level : public Component {
    QF_COMPONENT(Level)
public:
    Level();
    ~Level() override;

    Ref<LevelManager> levelManager;
    Ref<GameObject> starParent;      // its first three children are the job stars
    Ref<GameObject> profilePic;
    Ref<GameObject> circle;
    Ref<GameObject> particles;
    std::vector<Ref<GameObject>> nextKeyDoor;
    Ref<GameObject> text;            // carries the level-number label
    Ref<GameObject> keyObject;       // the key still on offer
    std::vector<Ref<GameObject>> keyMovePosition; // [0] where a won key flies, [1] where it waits hidden
    int levelNumber = 0;
    int subLevelNumbers = 1;
    int requiredKeys = 0;
    int slotKeys = 0;
    std::string sceneName;
    float valueOfScroll = 0.0f;
    bool isAssetBundleScene = false;
    bool isOpen = false;
    bool isAutoKeyAdded = false;
    bool isGiftOpened = false;
    SpritePtr completeLevelStone;
    SpritePtr unlockLevelStone;
    SpritePtr lockImage;
    Ref<Image> selfImage;
    Ref<Text> keyStatus;

    // Virtual operations, in slot order.
    virtual void playAnimations(int levelValue);
    virtual void selectLevel();

    void checkIsLevelOpen();
    void keyAndButtonStatus();
    Routine keyAddAnimation();
    void loadAssetBundleTables();

    // Hooks the node's own button to selectLevel and hides the particles.
    void awake() override;
    void visitFields(FieldVisitor& v) override;

protected:
    // The node's number from its object name; 0 when the name is not a number.
    int numberFromName() const;
    void setFace(const SpritePtr& face);
    // Lights the first count stars (at most the three the star parent holds).
    void showStars(int count);
    void setMarker(bool current);
    // Shared by the regular and the event tap: loads the job, stores the choice and names the scene.
    // False when the job is not in the shipped document (the player has been told).
    bool chooseJob(bool event, const std::string& eventName);
    // The tap checks in their order (open, energy, jobs left, the job itself); true when the
    // job is chosen and the node may go on to its target screen.
    bool passTapChecks(int required, bool event, const std::string& eventName);
    bool isJobInDocumentOf(const GameEconomy& economy) const;
    void drawDone(const std::string& dueKey, const std::string& addedKey, const std::string& totalKey);
};

} // namespace qf
