// The level driver of a play scene: job start, the customer schedule, the score and the level end.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "state/JobTargets.h"

#include <string>
#include <vector>

namespace qf {

class CoolCandiesManager;
class CustomerManager;
class Dustbin;
class GameObject;
class ItemManager;
class MakerManager;
class OrderImagesHandler;
class PlateManager;
class ReadyToServeItemHolderManager;
class StoveManager;
class UiMAnager;

class Table : public Component, public JobTargets {
    QF_COMPONENT(Table)
public:
    Table();
    ~Table() override;

    Ref<PlateManager> plateManager;
    Ref<StoveManager> stoveManager;
    Ref<CustomerManager> customerManager;
    Ref<ItemManager> itemManager;
    Ref<ReadyToServeItemHolderManager> readyToServeItemHolderManager;
    Ref<UiMAnager> uiManager;
    Ref<MakerManager> makerManager;
    Ref<CoolCandiesManager> coolCandiesManager;
    Ref<Dustbin> dustbin;
    Ref<OrderImagesHandler> orderImagesHandler;
    // Kitchen objects a job can unlock, indexed by the job's "Unlock Items".
    std::vector<Ref<GameObject>> unlockItemsbyLevel;
    // The order handed to the customer being sent.
    std::vector<std::string> idsOfOrders;
    int serveDishes = 0;
    int thumbsUp = 0;
    int currentCoins = 0;
    int totalCustomersOfLevel = 0;
    // Send attempts so far; the customer number of the last send.
    int customerCounter = 0;
    // Customers who left while the job was running.
    int customersInOut = 0;
    std::string levelSceneName;
    // levelNumber, subLevelNumber and the targets come from JobTargets.
    int tutorialLevel = 0;
    std::vector<int> unlockItemTutorialLevels;
    int targetLKeys = 0;
    int targetLCustomerTime = 0;
    int sideTarget = 0;
    // 0 time mode, 1 customer mode.
    int warningNumber = 0;
    int gpNumber = 0;
    std::vector<int> unlockItemNumber;
    int unlockItemCounter = 0;
    // 0 coins, 1 dishes, 2 thumbs up.
    int currentTask = 0;
    bool isTimeOut = false;
    bool isGameCompleted = false;
    bool isUnlockItemTutorial = false;
    bool isFirstLevelTutorial = false;
    bool isFourCustomersSent = false;
    bool isSucceeded = false;
    bool doubleCoinsOn = false;
    bool isEventTable = false;
    // Broken for good: no further customers come.
    bool sideTargetStatus = false;
    // The job's second chance has been used.
    bool isSecondChanceAvail = false;

    // Virtual operations, in slot order. Item arguments are the item's object.
    virtual void UpgradeAllItems();
    virtual void sendReadyToServeItemOnPosition(GameObject* item);
    virtual void assignMeatToStove(GameObject* item);
    virtual void placeMeatInPLate(GameObject* item);
    virtual bool isAnyCustomerWaiting();
    virtual void giveCupCakeToCustomer(GameObject* cupCake, int waitingCustomerNumber);
    virtual void trashItem(GameObject* item);
    // A customer has started to walk out.
    virtual void sendNextCustomer();
    // The evaluation of the job.
    virtual void commonThingsOnGameComplete();
    virtual void glassFilled();
    virtual void cakeGlassFilled();
    virtual void setSideTargetStatus(int sideTargetNumber);
    virtual void getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery);
    virtual void sendIDForTutorial(const std::string& id);
    virtual void showCoins();
    virtual void showGems();
    virtual int adComboCoins(int coins);
    virtual void autoServePowerUpisActive();
    virtual void serveReadyItems();
    virtual void UpgradeImageInCup(const std::string& colorName);
    virtual bool isPlateForChickenFree();

    // The level-end check, after waiting time seconds.
    Routine commonThingsOnGameComplete(int time);

    void playGame();
    // Starts the customer schedule again (warning purchases); a schedule still running stops.
    void startSendCustomers();
    // The more-customers purchase: the last four orders (all, in a shorter job) come again and
    // the job ends once their customers have left.
    // Returns how many orders come again (the display counts them down).
    int addMoreCustomers();
    void timeEndOfLevel();
    void activePowerUp(int number);
    int getComboCoins();
    void giveFullTimeToAllCustomer();
    void changeScene(const std::string& sceneName);
    void stopGame();
    void resumeGame();

    // Hub forwards.
    void hangChickenInSteamer(GameObject* chicken);
    void clickedOnItemForServing(GameObject* item);
    int whichCustomerIsWaiting();
    void giveCandyToCustomers(GameObject* candy);
    void placeItemsInPlate(GameObject* item);
    void placeCucumberInCucumberPlate(GameObject* cucumber);
    void placeCucumberInPlate(GameObject* cucumber);
    void updateCandies();
    void buyCandies();

    void start() override;
    void visitFields(FieldVisitor& v) override;

protected:
    Routine startSendingCustomer();
    Routine startTutorial();
    void commonThingsOnCustomerSend();
    void sendCutomer();
    std::vector<std::string> prePareOrder(int orderNumber) const;
    void doOffClicksOfObjectsForTutorial();
    void setTutorialTargetsClickable(bool on);
    void levelCompleted();
    void doLevelFailOrShowWarningdialogue();
    Routine waitForCustomerGone();
    Routine doGameComplete();
    void activeInstantCookBoost();

private:
    RoutineHandle scheduleRoutine_;
    // A first break's second-chance offer is on its 2 s way.
    bool secondChanceComing_ = false;
};

} // namespace qf
