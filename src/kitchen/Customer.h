// One customer figure: walks in, shows its order, waits with patience, is served, pays and leaves.
#pragma once

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

namespace qf {

class CustomerManager;
class CustomerStayPosition;
class GameObject;
class Image;
class Text;

class Customer : public Component {
    QF_COMPONENT(Customer)
public:
    Customer();
    ~Customer() override;

    Ref<CustomerManager> customerManager;
    // The counter place held on this visit; empty while none.
    Ref<CustomerStayPosition> customerStayPosition;
    Ref<GameObject> orderBox;
    // Dish slots of the bubble; a slot's children are its icons, the last one the done mark.
    std::vector<Ref<GameObject>> orders;
    Ref<GameObject> coinsParticles;
    Ref<GameObject> body;
    // [0] where a leaver walks to, [1] where a figure waits to be sent.
    std::vector<Ref<GameObject>> positionsOfCustomer;
    // The task icon's payment flight: [2] first stop, [1] second stop, [0] home.
    std::vector<Ref<GameObject>> positionsOfMoveTargetImages;
    // [1] home of the payment text and first cupcake stop, [0] end of the text's flight.
    std::vector<Ref<GameObject>> textPositions;
    // Home places of the dish slots.
    std::vector<Ref<GameObject>> ordersPositions;
    Ref<Image> patienceBar;
    Ref<Image> targetedImage;
    Ref<Text> coinsText;
    Ref<Text> coinsCollectText;
    // [0] normal bar, [1] angry bar.
    std::vector<SpritePtr> patienceBars;
    // Task icon by task: [0] coins, [1] dishes, [2] thumbs up.
    std::vector<SpritePtr> imagesOfTarget;
    // The figure's look by mood: [0] waiting, [1] pleased, [2] angry. The face follows the
    // patience bar, so a mood never shows by the bar's colour alone.
    std::vector<SpritePtr> bodySprites;
    bool isAutoServeOn = false;
    bool isOnRight = false;
    // The order; a delivered entry reads "Order Served".
    std::vector<std::string> orderID;
    float timeOfCustomer = 0.0f;
    bool isTimeOut = false;
    bool isWaiting = false;
    bool isSent = false;
    bool isAngery = false;
    bool isMan = false;
    int rewardOfItems = 0;
    int targetedNumber = 0;
    int dishesServed = 0;
    int totalTime = 0;
    float scale = 1.0f;
    bool noAngryMode = false;
    RoutineHandle timerCoroutineOfCustomer;

    // Virtual operations, in slot order.
    virtual void loadOrders();
    virtual void gotFood(int orderNumber);
    virtual void resetThing();
    enum class Mood { Waiting = 0, Pleased = 1, Angry = 2 };
    // Shows the mood's look on the body's image; a mood without a sprite leaves the look.
    void showMood(Mood mood);

    void sendCustomerWithOrder(const std::vector<std::string>& order, int task);
    void collectReward();
    void quitCustomer();
    void resetCustomer();
    void refreshCustomer();
    void candiesEffect();
    void giveCupCakeToCustomer(GameObject* cupCake);
    void showComboText(int comboNumber, int orderNumber);
    void startTimerCountingOfCustomer();
    void sendNextCustomer();
    void happySound();
    void angrySound();
    void waitSound();

    void setTimeOfCustomer(int time);
    void removeIdFromList(const std::string& id);
    void getDishesAndSet();
    void stopTimer();
    void stopGame();
    void resumeGame();
    void autoServePowerUpisActive();

    // The patience routine.
    Routine startTimerOfCustomer();

    // Counts the visits of this figure; a serve flight books only on the visit it was sent to.
    int visitNumber() const { return visitNumber_; }
    // Payment has started on this visit, so nothing more is booked or paid on it.
    bool hasPaidThisVisit() const { return paidThisVisit_; }

    void visitFields(FieldVisitor& v) override;

private:
    void setMirrored(bool mirrored);
    // The task icon is shown only in a thumbs-up job.
    void showTaskIconForTask();

    int visitNumber_ = 0;
    bool paidThisVisit_ = false;
};

} // namespace qf
