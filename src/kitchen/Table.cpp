/*
 * Runs one job from its start to its evaluation. playGame loads the targets, picks the scored task
 * and starts either a tutorial send or the timed schedule. Every send passes through
 * commonThingsOnCustomerSend, and a customer who walks out brings the next attempt through
 * sendNextCustomer. Each attempt also starts a delayed end check, which evaluates the job once
 * enough customers have left or time is up. A broken side target takes its own path, to a second
 * chance or a fail, and isGameCompleted keeps these paths from settling the job twice.
 */
#include "kitchen/Table.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/Dustbin.h"
#include "kitchen/ItemManager.h"
#include "kitchen/MakerManager.h"
#include "kitchen/OrderImagesHandler.h"
#include "kitchen/PlateManager.h"
#include "kitchen/ReadyToServeItemHolderManager.h"
#include "kitchen/StoveManager.h"
#include "kitchen/UiMAnager.h"
#include "progression/AchievmentAndMissionHandler.h"
#include "progression/CoolCandiesManager.h"
#include "shell/SoundManager.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "tutorial/Tutorial.h"

#include <algorithm>
#include <climits>
#include <string>

namespace qf {

QF_REGISTER_COMPONENT(Table);

namespace {

// Set by the rate dialog once the player has answered it.
constexpr std::string_view callRateDialogueKey = "callRateDialogue";
// Equals the number of sends in startSendingCustomer. addMoreCustomers rewinds the counters by
// this many orders, so the two have to change together.
constexpr int scheduledSends = 4;

} // namespace

Table::Table() = default;
Table::~Table() = default;

void Table::start() { playGame(); }

// ---- Job start

void Table::playGame() {
    isGameCompleted = false;
    // Without an economy the fields keep the values they already hold, and the rest of the start
    // works with those.
    if (GameEconomy* e = GameEconomy::instance) {
        copyJobTargets(*e);
        targetLKeys = e->targetKeys;
        gpNumber = e->gpNumber;
        targetLCustomerTime = e->targetCustomerTime;
        totalCustomersOfLevel = static_cast<int>(e->levelDataList.size());
        sideTarget = e->sideTarget;
    }

    if (SoundManager* s = SoundManager::_instance)
        if (gpNumber >= 0 && gpNumber < static_cast<int>(s->gamePlayMusic.size())) s->changeTrack(s->gamePlayMusic[gpNumber]);

    if (orderImagesHandler) orderImagesHandler->LoadOrderImages();

    unlockItemNumber = GameEconomy::instance ? GameEconomy::instance->unlockItemNumbers : std::vector<int>{};
    // Indexes outside the scene's list and empty slots are skipped. The stored flag is keyed by
    // the object's name, so renaming an object in the scene cuts it off from an unlock saved
    // earlier.
    for (int k : unlockItemNumber) {
        if (k < 0 || k >= static_cast<int>(unlockItemsbyLevel.size()) || !unlockItemsbyLevel[k]) continue;
        GameObject* unlocked = unlockItemsbyLevel[k].get();
        engine().prefs().setInt(std::string(GameConstants::unlockItemsStatus) + unlocked->name(), 1);
        unlocked->setActive(true);
    }

    if (customerManager) customerManager->setTotalTimeOfCustomer(targetLCustomerTime);

    // The first positive target in the order coins, dishes, thumbs up becomes the scored task.
    // With coins 0, dishes 12 and thumbs up 5, the task is 1 and the target 12. If none is
    // positive, currentTask stays as it was and no target is shown.
    int target = -1;
    if (targetLCoins > 0) {
        currentTask = 0;
        target = targetLCoins;
    } else if (targetLDishes > 0) {
        currentTask = 1;
        target = targetLDishes;
    } else if (targetLThumbsUp > 0) {
        currentTask = 2;
        target = targetLThumbsUp;
    }
    if (target >= 0 && uiManager) uiManager->setTotalTarget(currentTask, target, sideTarget);

    // A positive time limit selects time mode; otherwise the display gets the number of customers.
    if (targetLTime > 0) {
        warningNumber = 0;
        if (uiManager) uiManager->setTargetIconAndTextForCustomerOrTime(0, targetLTime);
    } else {
        warningNumber = 1;
        if (uiManager) uiManager->setTargetIconAndTextForCustomerOrTime(1, totalCustomersOfLevel);
    }

    // Has to be settled before doOffClicksOfObjectsForTutorial, which reads it to decide whether
    // clicks are turned off.
    isUnlockItemTutorial = std::find(unlockItemTutorialLevels.begin(), unlockItemTutorialLevels.end(), levelNumber) !=
                           unlockItemTutorialLevels.end();
    doOffClicksOfObjectsForTutorial();

    // Both tutorial starts send a single customer after a wait, while a normal job goes straight
    // to the schedule. An unlock tutorial moves on to the schedule by itself once its unlock
    // customers have been sent.
    if (isUnlockItemTutorial) {
        startCoroutine(startTutorial());
    } else if (!(levelNumber == tutorialLevel && subLevelNumber == 0)) {
        startSendCustomers();
    } else {
        // Keeps commonThingsOnCustomerSend from ever switching to the schedule, so after the first
        // customer each one who leaves brings the next.
        isFirstLevelTutorial = true;
        startCoroutine(startTutorial());
    }

    if (uiManager) uiManager->activeAnyPowerUpAvailable();
    UpgradeAllItems();
}

void Table::doOffClicksOfObjectsForTutorial() {
    // The stored key makes this happen only the first time a level is played. It is built from
    // levelNumber, not from the loop's level, so in an unlock tutorial, where every entry passes
    // the first test, the first pass writes it and the later ones skip. startSendingCustomer turns
    // the clicks on again.
    for (int level : GameConstants::levelNumberForTutorial) {
        if (!((levelNumber == level && subLevelNumber == 0) || isUnlockItemTutorial)) continue;
        const std::string key = std::string(GameConstants::tutorialLevel1Status) + std::to_string(levelNumber);
        if (engine().prefs().getInt(key, 0) != 0) continue;
        engine().prefs().setInt(key, 1);
        setTutorialTargetsClickable(false);
    }
}

void Table::setTutorialTargetsClickable(bool on) {
    if (!Tutorial::instance) return;
    for (auto& target : Tutorial::instance->objectsForTutorial)
        if (target)
            if (auto* image = target->getComponent<Image>()) image->raycastTarget = on;
}

// ---- Sending customers

void Table::startSendCustomers() {
    // A schedule still running would hand out orders twice.
    if (scheduleRoutine_) stopCoroutine(scheduleRoutine_);
    // No send may ask for an order below the first.
    customerCounter = std::max(customerCounter, 0);
    // A negative count would ask for more departures than there are customers before the job could
    // end.
    customersInOut = std::max(customersInOut, 0);
    scheduleRoutine_ = startCoroutine(startSendingCustomer());
}

// Rewinds both counters together, so that the repeated orders and the departures still needed
// match. With 10 customers both become 6: orders 7 to 10 come again and four more departures end
// the job. With 3 customers all three come again from 0.
int Table::addMoreCustomers() {
    const int again = std::min(scheduledSends, totalCustomersOfLevel);
    customerCounter = totalCustomersOfLevel - again;
    customersInOut = totalCustomersOfLevel - again;
    // Must be cleared, or the end check would skip the evaluation after the extra customers.
    isGameCompleted = false;
    startSendCustomers();
    return again;
}

// Sends fall 3, 8, 15 and 24 seconds after the start, as each wait counts from the previous send.
// Customers beyond these come only when someone leaves, through sendNextCustomer.
Routine Table::startSendingCustomer() {
    setTutorialTargetsClickable(true);
    co_await WaitForSeconds{3.0};
    // Set before the first send: while it is false, commonThingsOnCustomerSend may answer by
    // starting the schedule anew instead of sending a customer, and this routine would be stopped
    // by its own call.
    isFourCustomersSent = true;
    if (uiManager) uiManager->runClock();
    commonThingsOnCustomerSend();
    co_await WaitForSeconds{5.0};
    commonThingsOnCustomerSend();
    co_await WaitForSeconds{7.0};
    commonThingsOnCustomerSend();
    co_await WaitForSeconds{9.0};
    commonThingsOnCustomerSend();
}

Routine Table::startTutorial() {
    co_await WaitForSeconds{3.0};
    commonThingsOnCustomerSend();
}

// Decides what an attempt does. While unlocked items remain to be introduced, at most one per dish
// of the first order, it counts one off and sends a customer. With two unlocks, a first order of
// three dishes and the counter at 0, the first two calls send and the third starts the schedule.
// After that, or in the first-level tutorial, each call simply sends.
void Table::commonThingsOnCustomerSend() {
    const std::vector<std::vector<std::string>>* orders = GameEconomy::instance ? &GameEconomy::instance->levelDataList : nullptr;
    const size_t firstOrderDishes = orders && !orders->empty() ? (*orders)[0].size() : 0;
    const size_t counter = static_cast<size_t>(std::max(unlockItemCounter, 0));
    if (counter < unlockItemNumber.size() && counter < firstOrderDishes) {
        ++unlockItemCounter;
        sendCutomer();
    } else if (!isFourCustomersSent && !isFirstLevelTutorial) {
        isUnlockItemTutorial = false;
        startSendCustomers();
    } else {
        sendCutomer();
    }
}

void Table::sendCutomer() {
    // A counter read from a scene may sit at the top already: there it stops, no customer comes.
    if (customerCounter == INT_MAX) return;
    // Raised before use because order numbers start at 1. Past the last order it keeps rising
    // while nobody is sent.
    ++customerCounter;
    if (customerCounter >= 1 && customerCounter <= totalCustomersOfLevel && customerManager) {
        if (!customerManager->hasFreeCustomer()) {
            // Nobody to send: the order waits for the next attempt and the display stays.
            --customerCounter;
        } else {
            // The display counts down only once a free customer is certain, so a postponed order
            // is not counted twice.
            if (uiManager) uiManager->descreaseCustomerCounter();
            idsOfOrders = prePareOrder(customerCounter);
            customerManager->sendCustomerWithOrder(idsOfOrders, currentTask);
        }
    }
    // Runs even when nobody was sent, because the last departures can end the job only this way.
    // With 10 customers, four scheduled, the first six departures bring orders 5 to 10; the last
    // four send nobody, and the check after the tenth finds the job finished.
    startCoroutine(commonThingsOnGameComplete(2));
}

// Takes a number counted from 1, so order 1 is the list's element 0. A number outside the list
// gives an empty order.
std::vector<std::string> Table::prePareOrder(int orderNumber) const {
    if (!GameEconomy::instance) return {};
    const auto& orders = GameEconomy::instance->levelDataList;
    if (orderNumber < 1 || orderNumber > static_cast<int>(orders.size())) return {};
    return orders[orderNumber - 1];
}

void Table::sendNextCustomer() {
    // Once time is up or the side target is broken for good, departures neither count nor bring
    // anyone new.
    if (isTimeOut || sideTargetStatus) return;
    ++customersInOut;
    commonThingsOnCustomerSend();
}

// ---- Level end

Routine Table::commonThingsOnGameComplete(int time) {
    co_await WaitForSeconds{static_cast<double>(time)};
    // Tested after the wait, so it sees departures that happened meanwhile. Several checks can be
    // pending at once; the first to evaluate sets isGameCompleted and the others then do nothing.
    // The call without an argument is the evaluation itself, not this routine again.
    if ((customersInOut >= totalCustomersOfLevel || isTimeOut) && !isGameCompleted) {
        if (uiManager) uiManager->stopTimer();
        commonThingsOnGameComplete();
    }
}

void Table::timeEndOfLevel() {
    // Set before the customers are reset, so that a departure from here on is ignored by
    // sendNextCustomer. The evaluation follows about five seconds later, whatever the number of
    // customers who left.
    isTimeOut = true;
    if (customerManager) customerManager->resetCustomer();
    startCoroutine(doGameComplete());
}

Routine Table::doGameComplete() {
    co_await WaitForSeconds{5.0};
    startCoroutine(commonThingsOnGameComplete(0));
}

// The display is refreshed and closed on every call, but the outcome is decided only while
// isGameCompleted is false.
void Table::commonThingsOnGameComplete() {
    showGems();
    showCoins();
    if (uiManager) {
        uiManager->disableTopUI();
        uiManager->stopTimer();
    }
    if (Tutorial::instance) Tutorial::instance->offTutorial();
    if (uiManager) uiManager->isWarningDialogueClicked = false;
    if (isGameCompleted) return;

    // Coins are the default and also serve task 0; the other two tasks replace both values.
    int count = currentCoins, target = targetLCoins;
    if (currentTask == 2) {
        count = thumbsUp;
        target = targetLThumbsUp;
    } else if (currentTask == 1) {
        count = serveDishes;
        target = targetLDishes;
    }
    // Reaching the target exactly is enough: 12 dishes of 12 complete the level, 11 lead to the
    // warning dialogue or the fail.
    if (count < target) doLevelFailOrShowWarningdialogue();
    else levelCompleted();

    // From here on, pending end checks and side-target reports change nothing, until
    // addMoreCustomers opens the job again.
    isGameCompleted = true;
    if (customerManager) customerManager->resetCustomer();
}

void Table::levelCompleted() {
    isSucceeded = true;
    // currentCoins already includes any doubling, so only the combo coins are added. They are read
    // from the display directly, because this class's getComboCoins would also report them to the
    // achievements.
    if (GameEconomy::instance)
        GameEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME(currentCoins + (uiManager ? uiManager->getComboCoins() : 0));
    PreferenceStore& prefs = engine().prefs();
    // Counts completed levels. The rate dialog replaces the normal completion when the count
    // stands at 5 and it is still unanswered. The count then restarts at 1, so four normal
    // completions pass before it asks again. Once answered, the count runs on past 5.
    const int n = prefs.getInt(GameConstants::dialogueCounter, 0);
    if (n == 5 && prefs.getInt(callRateDialogueKey, 0) == 0) {
        if (uiManager) uiManager->callRateDialogue();
        prefs.setInt(GameConstants::dialogueCounter, 1);
    } else {
        if (uiManager) uiManager->completeLevel();
        prefs.setInt(GameConstants::dialogueCounter, n + 1);
    }
}

void Table::doLevelFailOrShowWarningdialogue() {
    if (!uiManager) return;
    if (sideTargetStatus) uiManager->failLevel();
    else uiManager->showWarningDialogue();
}

// ---- Side target

void Table::setSideTargetStatus(int sideTargetNumber) {
    if (isGameCompleted || isSucceeded) return;
    // Another rule's report changes nothing: the job's own side target keeps its state.
    if (sideTargetNumber != sideTarget) return;
    if (uiManager) uiManager->stopTimer();
    // The first break leads to the second-chance offer, and a break after that chance was used
    // fails the job. Both outcomes open from waitForCustomerGone, which tells them apart by
    // sideTargetStatus.
    if (isSecondChanceAvail) {
        sideTargetStatus = true;
        // Broken for good: the fail below is the job's one outcome.
        isGameCompleted = true;
        if (customerManager) customerManager->resetCustomer();
    } else {
        // One offer per break, however many reports arrive before it opens.
        if (secondChanceComing_) return;
        secondChanceComing_ = true;
    }
    startCoroutine(waitForCustomerGone());
}

Routine Table::waitForCustomerGone() {
    co_await WaitForSeconds{2.0};
    if (uiManager) uiManager->disableTopUI();
    if (sideTargetStatus) {
        if (uiManager) uiManager->failLevel();
        co_return;
    }
    // Released before the test below, so that a later break can bring an offer of its own even if
    // this one is dropped.
    secondChanceComing_ = false;
    // Evaluated in the meantime: that outcome stands.
    if (isGameCompleted || isSucceeded) co_return;
    // Side targets count from 1 here and the dialogue is given a number from 0, so side target 1
    // passes 0.
    if (uiManager) uiManager->showSecondChanceDialogue(sideTarget - 1);
}

void Table::giveFullTimeToAllCustomer() {
    if (customerManager) customerManager->giveFullTimeToAllCustomer();
}

// ---- Score

void Table::getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery) {
    // Doubling applies as the coins are earned, so a reward of 20 adds 40 while the boost is on,
    // and coins earned earlier stay as they were.
    currentCoins += doubleCoinsOn ? rewardOfItems * 2 : rewardOfItems;
    showCoins();
    showGems();
    if (currentTask == 2) {
        // An angry customer earns no thumb, though the coins above are still added.
        if (!isAngery) ++thumbsUp;
        if (uiManager) uiManager->updateTargetedBar(thumbsUp);
    } else if (currentTask == 1) {
        serveDishes += dishesServed;
        if (uiManager) uiManager->updateTargetedBar(serveDishes);
    } else if (currentTask == 0) {
        if (uiManager) uiManager->updateTargetedBar(currentCoins);
    }
}

// More than a getter: each call reports the coins to the achievements too, so calling it again
// reports them again.
int Table::getComboCoins() {
    const int coins = uiManager ? uiManager->getComboCoins() : 0;
    if (auto* a = AchievmentAndMissionHandler::instance) {
        a->CUSTOMER_SATISFACTION(coins);
        a->REWARDED_CHEF(coins);
    }
    return coins;
}

// ---- Boosts

void Table::activePowerUp(int number) {
    // Numbers other than 0 to 4 are ignored. Double coins is the one boost kept as a flag in this
    // class; the others are passed on to the managers.
    switch (number) {
    case 0:
        if (customerManager) customerManager->activeHappyCustomerPowerUp();
        break;
    case 1:
        if (stoveManager) stoveManager->noBurntPowerUp();
        break;
    case 2: activeInstantCookBoost(); break;
    case 3: doubleCoinsOn = true; break;
    case 4: autoServePowerUpisActive(); break;
    default: break;
    }
}

void Table::activeInstantCookBoost() {
    if (stoveManager) stoveManager->activeInstantCooking();
    if (itemManager) {
        itemManager->instantCookPowerUp();
        itemManager->activeInstantCooking();
    }
    if (makerManager) makerManager->activeInstantMaking();
}

// The managers are switched over first; the closing call then serves what is already waiting,
// instead of leaving it until the next item is ready.
void Table::autoServePowerUpisActive() {
    if (plateManager) plateManager->autoServePowerUpisActive();
    if (readyToServeItemHolderManager) readyToServeItemHolderManager->autoServePowerUpisActive();
    if (makerManager) makerManager->autoServePowerUpisActive();
    if (customerManager) customerManager->autoServePowerUpisActive();
    serveReadyItems();
}

void Table::serveReadyItems() {
    if (plateManager) plateManager->serveReadyItems();
    if (readyToServeItemHolderManager) readyToServeItemHolderManager->serveItemsInHolder();
}

// ---- Hub

void Table::UpgradeAllItems() {
    // playGame calls this last, after the job's unlocked objects have been made active. A kitchen
    // without one of these managers leaves its reference empty, and that step is skipped.
    if (stoveManager) stoveManager->upgradeStoves();
    if (plateManager) plateManager->upgradePlates();
    if (readyToServeItemHolderManager) readyToServeItemHolderManager->upgradeHolders();
    if (makerManager) makerManager->upgradeMakers();
    if (coolCandiesManager) coolCandiesManager->upgradeCandies();
    if (itemManager) itemManager->upgradeItems();
}

// From here on most methods only pass a call to the manager in charge. An empty reference makes
// the call do nothing, and those that return a value fall back to a fixed one.
void Table::sendReadyToServeItemOnPosition(GameObject* item) {
    if (readyToServeItemHolderManager) readyToServeItemHolderManager->sendReadyToServeItemOnPosition(item);
}
void Table::assignMeatToStove(GameObject* item) {
    if (stoveManager) stoveManager->placeItemOnStove(item);
}
void Table::placeMeatInPLate(GameObject* item) {
    if (plateManager) plateManager->placeCookingItemInPlate(item);
}
bool Table::isAnyCustomerWaiting() { return customerManager && customerManager->isAnyCustomerWaiting(); }
void Table::giveCupCakeToCustomer(GameObject* cupCake, int waitingCustomerNumber) {
    if (customerManager) customerManager->giveCupCakeToCustomer(cupCake, waitingCustomerNumber);
}
void Table::trashItem(GameObject* item) {
    if (dustbin) dustbin->trashItem(item);
}
// Does nothing in this base; being virtual, it leaves a derived table free to react.
void Table::glassFilled() {}
void Table::cakeGlassFilled() {}
void Table::sendIDForTutorial(const std::string& id) {
    if (Tutorial::instance) Tutorial::instance->sendIDForTutorial(id);
}
void Table::showCoins() {
    if (uiManager) uiManager->showCoins();
}
void Table::showGems() {
    if (uiManager) uiManager->showGems();
}
int Table::adComboCoins(int coins) { return uiManager ? uiManager->adComboCoins(coins) : 0; }
void Table::UpgradeImageInCup(const std::string&) {}
bool Table::isPlateForChickenFree() { return false; }

void Table::hangChickenInSteamer(GameObject* chicken) {
    if (makerManager) makerManager->hangChickenInSteamer(chicken);
}
void Table::clickedOnItemForServing(GameObject* item) {
    if (customerManager) customerManager->clickedOnItem(item);
}
int Table::whichCustomerIsWaiting() { return customerManager ? customerManager->whichCustomerIsWaiting() : 10; }
void Table::giveCandyToCustomers(GameObject* candy) {
    if (customerManager) customerManager->giveCandyToCustomers(candy);
}
void Table::placeItemsInPlate(GameObject* item) {
    if (plateManager) plateManager->adAdOn(item);
}
void Table::placeCucumberInCucumberPlate(GameObject* cucumber) {
    if (plateManager) plateManager->placeCucumberInCucumberPlate(cucumber);
}
void Table::placeCucumberInPlate(GameObject* cucumber) {
    if (plateManager) plateManager->placeCucumberInPlate(cucumber);
}
void Table::updateCandies() {
    if (coolCandiesManager) coolCandiesManager->updateCandies();
}
void Table::buyCandies() {
    if (uiManager) uiManager->buyCandies();
}
void Table::changeScene(const std::string& sceneName) {
    if (uiManager) uiManager->loadScene(sceneName);
}

// Customers, stoves and makers pause here, and resumeGame has to name the same three, or a paused
// manager would never be resumed.
void Table::stopGame() {
    if (customerManager) customerManager->stopGame();
    if (stoveManager) stoveManager->stopGame();
    if (makerManager) makerManager->stopGame();
}

void Table::resumeGame() {
    if (customerManager) customerManager->resumeGame();
    if (stoveManager) stoveManager->resumeGame();
    if (makerManager) makerManager->resumeGame();
}

// The strings are the names under which the values are visited, so changing one separates the
// field from data stored under the old name. The schedule's handle and secondChanceComing_ are
// left out, as they matter only while the job runs.
void Table::visitFields(FieldVisitor& v) {
    v.field("plateManager", plateManager);
    v.field("stoveManager", stoveManager);
    v.field("customerManager", customerManager);
    v.field("itemManager", itemManager);
    v.field("readyToServeItemHolderManager", readyToServeItemHolderManager);
    v.field("uiManager", uiManager);
    v.field("makerManager", makerManager);
    v.field("coolCandiesManager", coolCandiesManager);
    v.field("dustbin", dustbin);
    v.field("orderImagesHandler", orderImagesHandler);
    v.field("unlockItemsbyLevel", unlockItemsbyLevel);
    v.field("idsOfOrders", idsOfOrders);
    v.field("serveDishes", serveDishes);
    v.field("thumbsUp", thumbsUp);
    v.field("currentCoins", currentCoins);
    v.field("totalCustomersOfLevel", totalCustomersOfLevel);
    v.field("customerCounter", customerCounter);
    v.field("customersInOut", customersInOut);
    v.field("levelSceneName", levelSceneName);
    v.field("levelNumber", levelNumber);
    v.field("tutorialLevel", tutorialLevel);
    v.field("unlockItemTutorialLevels", unlockItemTutorialLevels);
    v.field("subLevelNumber", subLevelNumber);
    v.field("targetLTime", targetLTime);
    v.field("targetLDishes", targetLDishes);
    v.field("targetLThumbsUp", targetLThumbsUp);
    v.field("targetLCoins", targetLCoins);
    v.field("targetLKeys", targetLKeys);
    v.field("targetLCustomerTime", targetLCustomerTime);
    v.field("sideTarget", sideTarget);
    v.field("warningNumber", warningNumber);
    v.field("gpNumber", gpNumber);
    v.field("unlockItemNumber", unlockItemNumber);
    v.field("unlockItemCounter", unlockItemCounter);
    v.field("currentTask", currentTask);
    v.field("isTimeOut", isTimeOut);
    v.field("isGameCompleted", isGameCompleted);
    v.field("isUnlockItemTutorial", isUnlockItemTutorial);
    v.field("isFirstLevelTutorial", isFirstLevelTutorial);
    v.field("isFourCustomersSent", isFourCustomersSent);
    v.field("isSucceeded", isSucceeded);
    v.field("doubleCoinsOn", doubleCoinsOn);
    v.field("isEventTable", isEventTable);
    v.field("sideTargetStatus", sideTargetStatus);
    v.field("isSecondChanceAvail", isSecondChanceAvail);
}

} // namespace qf
