/*
 * Drives one customer figure through repeated visits: walking in, showing an order, losing
 * patience, taking dishes, paying and walking out. sendCustomerWithOrder resets the state and
 * starts a chain of tweens that ends in loadOrders, which starts the patience countdown. A visit
 * is paid through collectReward, reached from gotFood when the order is complete or from the
 * countdown at zero, and that leads on to quitCustomer. Tweens can outlive the visit that began
 * them, so many callbacks compare a captured visitNumber_ with the current one before they act.
 */
#include "kitchen/Customer.h"

#include "catalogue/ProductsGame.h"
#include "engine/Animation.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/CustomerStayPosition.h"
#include "kitchen/IngridientName.h"
#include "kitchen/Table.h"
#include "progression/AchievmentAndMissionHandler.h"
#include "shell/SoundManager.h"
#include "state/GameEconomy.h"

#include <algorithm>
#include <functional>
#include <string>

namespace qf {

QF_REGISTER_COMPONENT(Customer);

namespace {

// In auto-serve mode an order is complete when all entries of orderID equal this marker.
constexpr const char* orderServed = "Order Served";

SoundManager* sound() { return SoundManager::_instance; }
AchievmentAndMissionHandler* achievements() { return AchievmentAndMissionHandler::instance; }

// A place of a list, or the fallback when the scene left it out.
Vec2 placeOf(const std::vector<Ref<GameObject>>& places, size_t i, Vec2 fallback) {
    if (i < places.size() && places[i]) return places[i]->transform().position();
    return fallback;
}

// Both parameters are taken by value, so the callable lives in the coroutine frame during the
// wait; a reference could dangle by the time it is called.
Routine afterSeconds(double seconds, std::function<void()> fn) {
    co_await WaitForSeconds{seconds};
    fn();
}

void setBodyWalking(GameObject* body, bool walking) {
    if (!body) return;
    auto* anim = body->getComponent<Animation>();
    if (!anim) return;
    if (walking) {
        anim->setEnabled(true);
        anim->play();
    } else {
        anim->stop();
        anim->setEnabled(false);
    }
}

} // namespace

Customer::Customer() = default;
Customer::~Customer() = default;

// ---- Arrival

void Customer::sendCustomerWithOrder(const std::vector<std::string>& order, int task) {
    // Must come before the new order is stored, because it empties orderID and resets the reward,
    // mood and time.
    resetThing();
    // Callbacks left from the previous visit now hold an older number and return without touching
    // this one.
    ++visitNumber_;
    paidThisVisit_ = false;
    gameObject()->setActive(true);
    targetedNumber = task;
    if (targetedImage) {
        if (task >= 0 && task < static_cast<int>(imagesOfTarget.size())) targetedImage->sprite = imagesOfTarget[task];
        targetedImage->setNativeSize();
    }
    showTaskIconForTask();

    // Without a stay position the figure gets a zero-length move to where it already stands, so
    // the arrival steps still hang on the same callback.
    float walk = customerStayPosition ? customerStayPosition->timeToReachPosition : 0.0f;
    Vec2 to = customerStayPosition ? customerStayPosition->transform().position() : transform().position();
    const int visit = visitNumber_;
    Ref<Customer> self = this;
    engine().tweens().move(transform(), to, walk).onComplete([self, visit] {
        // isSent is not set in this method; it must be true by the time the walk ends, or the
        // order is never shown.
        if (!self || self->visitNumber_ != visit || !self->isSent) return;
        Customer& c = *self;
        // A positive x scale undoes the mirroring that resetThing gives a figure with isOnRight.
        c.transform().localScale = Vec2{c.scale, c.scale};
        setBodyWalking(c.body.get(), false);
        if (!c.orderBox) {
            c.loadOrders();
            return;
        }
        Ref<GameObject> box = c.orderBox;
        box->setActive(true);
        // The bubble swells to full size, then settles at 0.9, and the order loads only after both
        // steps. The visit is checked again there, as the customer may have left during these 0.4
        // s.
        c.engine().tweens().scale(box->transform(), 1.0f, 0.2f).onComplete([self, box, visit] {
            if (!self || !box) return;
            self->engine().tweens().scale(box->transform(), 0.9f, 0.2f).onComplete([self, visit] {
                if (self && self->visitNumber_ == visit && self->isSent) self->loadOrders();
            });
        });
    });

    const size_t dishes = order.size();
    // With totalTime 60, one dish gives 20 s, two give 30 s and three or more give 60 s. An empty
    // order keeps the full time set by resetThing.
    if (dishes == 1) timeOfCustomer = static_cast<float>(totalTime) / 3.0f;
    else if (dishes == 2) timeOfCustomer = static_cast<float>(totalTime) * 0.5f;
    else if (dishes >= 3) timeOfCustomer = static_cast<float>(totalTime);
    orderID = order;
}

// Fills the bubble from orderID, one slot for each dish and one icon for each ingredient key, then
// starts the countdown. The restaurant number comes from the table, or from GameEconomy when there
// is no table, or is 0.
void Customer::loadOrders() {
    if (sound()) sound()->loadOrderSound(1.0f);
    Table* table = customerManager ? customerManager->table.get() : nullptr;
    const int restaurant = table ? table->gpNumber : (GameEconomy::instance ? GameEconomy::instance->gpNumber : 0);
    const bool tutorialOrder = table && (table->levelNumber == table->tutorialLevel || table->isUnlockItemTutorial);
    for (size_t i = 0; i < orderID.size(); ++i) {
        // A bubble with fewer slots than dishes shows what fits.
        if (i < orders.size() && orders[i]) {
            GameObject* slot = orders[i].get();
            slot->setActive(true);
            const ProductsGame::ItemKeyList* keys =
                ProductsGame::instance ? ProductsGame::instance->getIngridientsList(orderID[i], restaurant) : nullptr;
            if (keys) {
                // The last child is the done mark, never an icon.
                const int icons = std::max(0, slot->childCount() - 1);
                // A slot with 4 children has room for 3 icons, so a fourth key is not shown.
                for (size_t j = 0; j < keys->size() && static_cast<int>(j) < icons; ++j) {
                    GameObject* icon = slot->child(static_cast<int>(j));
                    icon->setActive(true);
                    if (auto* name = icon->getComponent<IngridientName>()) name->ingridientName = (*keys)[j];
                    if (auto* image = icon->getComponent<Image>()) {
                        image->sprite = ProductsGame::instance->getSprite((*keys)[j], restaurant);
                        image->setNativeSize();
                    }
                }
            }
        }
        // Stands outside the slot test, so a dish that has no slot is still sent to the table.
        // noAngryMode has to be set before the countdown starts, since the routine reads it once
        // at its beginning.
        if (tutorialOrder) {
            noAngryMode = true;
            table->sendIDForTutorial(orderID[i]);
        }
    }
    isWaiting = true;
    startTimerCountingOfCustomer();
}

// ---- Patience

void Customer::startTimerCountingOfCustomer() {
    // Two countdowns running together would each take a second off timeOfCustomer, so the old one
    // is stopped first.
    if (timerCoroutineOfCustomer) stopCoroutine(timerCoroutineOfCustomer);
    timerCoroutineOfCustomer = startCoroutine(startTimerOfCustomer());
    if (isAutoServeOn && customerManager && customerManager->table) customerManager->table->serveReadyItems();
}

// Counts patience down once a second. The bar and the anger point are measured against the time
// held when this run starts, not totalTime: from 20 s the bar drops by a twentieth each second and
// anger begins at 10 s.
Routine Customer::startTimerOfCustomer() {
    const float threshold = timeOfCustomer / 2.0f;
    const float full = timeOfCustomer;
    if (patienceBar) {
        if (!patienceBars.empty()) patienceBar->sprite = patienceBars[0];
        if (GameObject* parent = patienceBar->gameObject()->parent()) parent->setActive(true);
        patienceBar->gameObject()->setActive(true);
    }
    // Tested after the bar is shown and before any time is taken, so in these states the bar is
    // visible but patience does not fall.
    if (noAngryMode || (customerManager && (customerManager->isCandyEffectRemaining || customerManager->isGameStoped)))
        co_return;
    for (;;) {
        if (patienceBar) patienceBar->setFillAmount(full > 0.0f ? timeOfCustomer / full : 0.0f);
        if (timeOfCustomer <= threshold) {
            // This branch is reached on every pass below the threshold; the flag keeps the sounds
            // and the sprite change to the first of them.
            if (!isAngery) {
                angrySound();
                if (sound()) sound()->wrongPickSound(1.0f);
                if (patienceBar && patienceBars.size() > 1) patienceBar->sprite = patienceBars[1];
                showMood(Mood::Angry);
            }
            isAngery = true;
            if (targetedImage) targetedImage->gameObject()->setActive(false);
        }
        if (timeOfCustomer <= 0.0f) {
            // This routine is ending; nothing below may stop it from under itself.
            timerCoroutineOfCustomer.reset();
            if (customerManager && customerManager->table && GameEconomy::instance)
                customerManager->table->setSideTargetStatus(GameEconomy::instance->customerAngryStatusNumber);
            if (achievements()) achievements()->BEING_LAZY(1);
            angrySound();
            // Set before collectReward, which reads it to choose between the angry and the pleased
            // face.
            isTimeOut = true;
            collectReward();
            co_return;
        }
        // Time falls in whole seconds and may start as a fraction: a totalTime of 50 with one dish
        // gives 16.67 s, which ends after 17 waits at about -0.33. That is why the end test is not
        // for exactly zero.
        co_await WaitForSeconds{1.0};
        timeOfCustomer -= 1.0f;
    }
}

// Also kills tweens on the bar, so a refill under way stops driving it.
void Customer::stopTimer() {
    if (timerCoroutineOfCustomer) stopCoroutine(timerCoroutineOfCustomer);
    if (patienceBar) engine().tweens().kill(patienceBar.get());
}

// Keeps timeOfCustomer as it is, so resumeGame goes on from the time left.
void Customer::stopGame() {
    if (timerCoroutineOfCustomer) stopCoroutine(timerCoroutineOfCustomer);
}

void Customer::resumeGame() { startTimerCountingOfCustomer(); }

// Gives the customer full patience and a calm mood again. The old countdown stops first, as it
// would set the fill every second against the refill tween.
void Customer::refreshCustomer() {
    stopTimer();
    // With no bar there is no tween to wait for, so the same steps run at once.
    if (!patienceBar) {
        isAngery = false;
        showMood(Mood::Waiting);
        showTaskIconForTask();
        timeOfCustomer = static_cast<float>(totalTime);
        if (gameObject()->activeInHierarchy()) timerCoroutineOfCustomer = startCoroutine(startTimerOfCustomer());
        return;
    }
    Ref<Customer> self = this;
    engine().tweens().fill(*patienceBar, 1.0f, 0.2f).onComplete([self] {
        if (!self) return;
        self->isAngery = false;
        self->showMood(Mood::Waiting);
        self->showTaskIconForTask();
        self->timeOfCustomer = static_cast<float>(self->totalTime);
        // The customer may have walked off during the refill, and an inactive figure gets no new
        // countdown.
        if (self->gameObject()->activeInHierarchy()) {
            // Another call may have started a countdown during the 0.2 s refill.
            if (self->timerCoroutineOfCustomer) self->stopCoroutine(self->timerCoroutineOfCustomer);
            self->timerCoroutineOfCustomer = self->startCoroutine(self->startTimerOfCustomer());
        }
    });
}

// Restores the time and the bar but leaves the countdown stopped; patience falls again only once
// another call starts it.
void Customer::candiesEffect() {
    if (timerCoroutineOfCustomer) stopCoroutine(timerCoroutineOfCustomer);
    timeOfCustomer = static_cast<float>(totalTime);
    if (patienceBar) {
        engine().tweens().fill(*patienceBar, 1.0f, 0.2f);
        if (!patienceBars.empty()) patienceBar->sprite = patienceBars[0];
    }
    showMood(Mood::Waiting);
}

// Flies the cake to textPositions entry 1, shrinks it, moves it to entry 0, shrinks it again and
// destroys it. Without a cake the patience is refilled straight away.
void Customer::giveCupCakeToCustomer(GameObject* cupCake) {
    if (sound()) sound()->sparckleSound(1.0f);
    if (!cupCake) {
        refreshCustomer();
        return;
    }
    Ref<GameObject> cake = cupCake;
    Ref<Customer> self = this;
    TweenManager& tweens = engine().tweens();
    const Vec2 first = placeOf(textPositions, 1, cupCake->transform().position());
    // A missing second place falls back to the first, so the cake simply stays there.
    const Vec2 second = placeOf(textPositions, 0, first);
    tweens.move(cupCake->transform(), first, 0.1f).onComplete([self, cake, second] {
        if (!self || !cake) return;
        TweenManager& tw = self->engine().tweens();
        tw.scale(cake->transform(), 0.7f, 0.7f).onComplete([self, cake, second] {
            if (!self || !cake) return;
            TweenManager& t2 = self->engine().tweens();
            t2.move(cake->transform(), second, 0.4f).onComplete([self, cake] {
                if (!self || !cake) return;
                self->engine().tweens().scale(cake->transform(), 0.6f, 0.2f).onComplete([self, cake] {
                    if (self && cake) self->engine().destroy(cake.get());
                });
            });
        });
        // Runs when the cake reaches its first stop, alongside the remaining 1.3 s of shrinking
        // and moving.
        self->refreshCustomer();
    });
}

// ---- Serving

void Customer::gotFood(int orderNumber) {
    happySound();
    if (orderNumber < 0 || orderNumber >= static_cast<int>(orders.size()) || !orders[orderNumber]) return;
    GameObject* slot = orders[orderNumber].get();
    // Hides the icons together with the done mark; the mark, which is the last child, is then
    // shown alone.
    for (const auto& child : slot->children()) child->setActive(false);
    if (slot->childCount() == 0) return;
    Ref<GameObject> done = slot->child(slot->childCount() - 1);
    done->setActive(true);
    const int visit = visitNumber_;
    Ref<Customer> self = this;
    engine().tweens().scale(done->transform(), 1.2f, 0.2f).onComplete([self, done, orderNumber, visit] {
        if (!self || !done) return;
        self->engine().tweens().scale(done->transform(), 1.0f, 0.1f).onComplete([self, done, orderNumber, visit] {
            // By now the slots may hold a later customer's order, which this delivery must not
            // hide.
            if (!self || self->visitNumber_ != visit) return;
            Customer& c = *self;
            if (done) done->setActive(false);
            if (c.orders[orderNumber]) c.orders[orderNumber]->setActive(false);
            // Moves the first slot still open to the place of slot 1. With three slots, when slot
            // 1 is finished after slot 0, slot 2 moves there. Finishing the last slot moves
            // nothing.
            const bool lastSlot = orderNumber == static_cast<int>(c.orders.size()) - 1;
            if (!lastSlot && c.orders.size() > 1 && c.orders[1]) {
                for (auto& slotRef : c.orders) {
                    if (!slotRef || !slotRef->activeSelf()) continue;
                    c.engine().tweens().move(slotRef->transform(), c.orders[1]->transform().position(), 0.3f);
                    break;
                }
            }
            bool complete = false;
            // The two modes judge completeness differently: auto-serve reads the markers in
            // orderID, while normal play looks for slots still showing. A null slot counts as
            // finished, and so does an empty orderID in auto-serve.
            if (c.isAutoServeOn) {
                complete = std::all_of(c.orderID.begin(), c.orderID.end(), [](const std::string& id) { return id == orderServed; });
                if (complete) c.engine().platform().log("This is Auto Serve");
            } else {
                complete = std::none_of(c.orders.begin(), c.orders.end(), [](const Ref<GameObject>& s) { return s && s->activeSelf(); });
            }
            // Paid once a visit, however many deliveries end at the same time.
            if (!complete || c.paidThisVisit_) return;
            if (auto* a = achievements()) {
                a->GOOD_DAY(1);
                a->CUSTOMER_BONUS(1);
                a->FAMOUS_RESTAURANT_IN_TOWN(1);
                a->POPULAR_RESTAURANT(1);
            }
            c.collectReward();
        });
    });
}

void Customer::showComboText(int comboNumber, int orderNumber) {
    if (!coinsText) return;
    coinsText->text = "+" + std::to_string(comboNumber) + "DISH \n COMBO";
    GameObject* label = coinsText->gameObject();
    // An animation left from an earlier combo would hide the new text when it ended.
    engine().tweens().kill(&label->transform());
    if (orderNumber >= 0 && orderNumber < static_cast<int>(orders.size()) && orders[orderNumber])
        label->transform().setPosition(orders[orderNumber]->transform().position());
    label->setActive(true);
    Ref<GameObject> text = label;
    Ref<Customer> self = this;
    // The label grows for 0.4 s, shrinks for 1 s and is then hidden, so it shows for about 1.4 s.
    engine().tweens().scale(label->transform(), 1.7f, 0.4f).onComplete([self, text] {
        if (!self || !text) return;
        self->engine().tweens().scale(text->transform(), 1.2f, 1.0f).onComplete([text] {
            if (text) text->setActive(false);
        });
    });
}

// ---- Payment and leaving

void Customer::collectReward() {
    // Both the countdown and the last delivery can lead here; whichever comes first closes the
    // visit for payment.
    if (paidThisVisit_) return;
    paidThisVisit_ = true;
    stopTimer();
    // Served, the customer leaves pleased, even after waiting long; timed out, angry.
    showMood(isTimeOut ? Mood::Angry : Mood::Pleased);
    // Taken off the manager's list before the payment animation, so the customer is already gone
    // from it while the icon flies.
    if (customerManager) customerManager->removecustomerFromList(this);
    // Switched off first, then on again below only for task 0 with a positive reward.
    if (coinsParticles) coinsParticles->setActive(false);
    if (sound()) sound()->coinsAddSound(1.0f);
    if (coinsCollectText) coinsCollectText->text = "+" + std::to_string(rewardOfItems);

    // Decides only what is shown. For task 2 with a reward of 30, an angry customer shows no
    // payment, yet the table still receives 30 together with the angry flag.
    const int counted = (targetedNumber == 2 && isAngery) ? 0 : rewardOfItems;
    if (targetedNumber == 0 && rewardOfItems > 0 && coinsParticles) coinsParticles->setActive(true);
    const bool showPayment = counted != 0 && dishesServed != 0;
    if (targetedImage) targetedImage->gameObject()->setActive(showPayment);
    if (showPayment && coinsCollectText) coinsCollectText->gameObject()->setActive(true);

    TweenManager& tweens = engine().tweens();
    Ref<Customer> self = this;
    if (coinsCollectText) {
        Ref<GameObject> label = coinsCollectText->gameObject();
        const Vec2 end = placeOf(textPositions, 0, label->transform().position());
        // Entry 1 is the label's resting place, to which it returns hidden after rising to entry
        // 0, ready for the next payment.
        const Vec2 home = placeOf(textPositions, 1, label->transform().position());
        tweens.move(label->transform(), end, 1.0f).onComplete([label, home] {
            if (!label) return;
            label->setActive(false);
            label->transform().setPosition(home);
        });
    }

    const int visit = visitNumber_;
    // Booked as paid now: a reset or refresh during the icon's flight must not change the bill.
    const int reward = rewardOfItems;
    const int dishes = dishesServed;
    const bool angry = isAngery;
    // Runs once the icon has landed: it hands the bill to the table, sends the hidden icon back to
    // its starting place and lets the customer leave. It does nothing if a new visit has begun.
    auto book = [self, visit, reward, dishes, angry] {
        if (!self || self->visitNumber_ != visit) return;
        Customer& c = *self;
        if (c.customerManager && c.customerManager->table)
            c.customerManager->table->getAndSetTargetesThing(reward, dishes, angry);
        if (c.targetedImage) {
            GameObject* icon = c.targetedImage->gameObject();
            icon->setActive(false);
            c.engine().tweens().move(icon->transform(), placeOf(c.positionsOfMoveTargetImages, 0, icon->transform().position()), 0.1f);
        }
        c.quitCustomer();
    };
    if (!targetedImage) {
        // The wait equals the icon's two moves, 0.2 s and 0.4 s, so payment takes the same time
        // without an icon.
        startCoroutine(afterSeconds(0.6, book));
        return;
    }
    Ref<GameObject> icon = targetedImage->gameObject();
    const Vec2 firstStop = placeOf(positionsOfMoveTargetImages, 2, icon->transform().position());
    const Vec2 secondStop = placeOf(positionsOfMoveTargetImages, 1, firstStop);
    tweens.move(icon->transform(), firstStop, 0.2f).onComplete([self, icon, secondStop, book] {
        if (!self || !icon) return;
        self->engine().tweens().move(icon->transform(), secondStop, 0.4f).onComplete(book);
    });
}

// Clears the order display, frees the place and walks the figure out. It books no payment itself;
// collectReward arranges that before coming here.
void Customer::quitCustomer() {
    isWaiting = false;
    for (auto& slot : orders) {
        if (!slot) continue;
        slot->setActive(false);
        for (const auto& child : slot->children()) child->setActive(false);
    }
    if (coinsText) coinsText->gameObject()->setActive(false);
    if (patienceBar) {
        if (GameObject* parent = patienceBar->gameObject()->parent()) parent->setActive(false);
        engine().tweens().kill(patienceBar.get(), true);
        // Set after the kill, so the next visit finds a full bar whatever value a tween had left.
        patienceBar->setFillAmount(1.0f);
    }
    TweenManager& tweens = engine().tweens();
    if (orderBox) {
        Ref<GameObject> box = orderBox;
        // A bubble still opening must not fill itself after the customer has gone.
        tweens.kill(&box->transform());
        // The callbacks hold only the box, so the bubble still closes if the customer is destroyed
        // meanwhile.
        tweens.scale(box->transform(), 1.0f, 0.2f).onComplete([box] {
            if (!box) return;
            box->engine().tweens().scale(box->transform(), 0.3f, 0.2f).onComplete([box] {
                if (box) box->setActive(false);
            });
        });
    }
    // sendNextCustomer clears this link, so a second call in the same visit stops here and does
    // not free the place or start the walk again.
    if (!customerStayPosition) return;
    // Has to be read before sendNextCustomer, which drops the stay position.
    const float walk = customerStayPosition->timeToOutPosition;
    // The place is released before the walk out, so the next customer need not wait for this one
    // to disappear.
    sendNextCustomer();
    setBodyWalking(body.get(), true);
    if (isOnRight) setMirrored(true);
    // A figure reset while walking in turns round at once.
    tweens.kill(&transform());
    const Vec2 exit = placeOf(positionsOfCustomer, 0, transform().position());
    const int visit = visitNumber_;
    Ref<Customer> self = this;
    tweens.move(transform(), exit, walk).onComplete([self, visit] {
        if (!self || self->visitNumber_ != visit) return;
        Customer& c = *self;
        setBodyWalking(c.body.get(), false);
        // isSent stays true for the whole walk out, so the figure counts as in use until it is
        // hidden.
        c.isSent = false;
        c.gameObject()->setActive(false);
        if (c.coinsParticles) c.coinsParticles->setActive(false);
        // The next visit walks in from wherever the figure stands, so it is moved from the exit at
        // entry 0 to entry 1.
        c.transform().setPosition(placeOf(c.positionsOfCustomer, 1, c.transform().position()));
    });
}

// Unlinks the place from both sides and tells the table last, when the place already reads as
// free.
void Customer::sendNextCustomer() {
    if (customerStayPosition) {
        customerStayPosition->isOccupied = false;
        customerStayPosition->customerHoldingSpace.reset();
    }
    customerStayPosition.reset();
    orderID.clear();
    if (timerCoroutineOfCustomer) stopCoroutine(timerCoroutineOfCustomer);
    if (customerManager && customerManager->table) customerManager->table->sendNextCustomer();
}

// Ends a visit early: the state is cleared first, and only a customer who was sent has to walk
// out.
void Customer::resetCustomer() {
    if (timerCoroutineOfCustomer) stopCoroutine(timerCoroutineOfCustomer);
    resetThing();
    if (isSent) quitCustomer();
}

// Restores the state a visit changes, but leaves visitNumber_, paidThisVisit_ and isSent alone,
// because resetCustomer also calls it in the middle of a visit.
void Customer::resetThing() {
    if (isOnRight) setMirrored(true);
    // gotFood may have moved an open slot to another one's place, so each goes back to its own
    // position.
    for (size_t i = 0; i < orders.size(); ++i)
        if (orders[i] && i < ordersPositions.size() && ordersPositions[i])
            orders[i]->transform().setPosition(ordersPositions[i]->transform().position());
    if (body)
        if (auto* anim = body->getComponent<Animation>()) anim->setEnabled(true);
    rewardOfItems = 0;
    // Full time is the starting value; sendCustomerWithOrder shortens it for one or two dishes.
    timeOfCustomer = static_cast<float>(totalTime);
    orderID.clear();
    if (patienceBar && !patienceBars.empty()) patienceBar->sprite = patienceBars[0];
    isAngery = false;
    isTimeOut = false;
    dishesServed = 0;
    showMood(Mood::Waiting);
}

// The mood's numeric value is the index into bodySprites, so the two must keep the same order. A
// missing sprite leaves the previous face.
void Customer::showMood(Mood mood) {
    const auto i = static_cast<size_t>(mood);
    if (!body || i >= bodySprites.size() || !bodySprites[i]) return;
    if (auto* image = body->getComponent<Image>()) image->sprite = bodySprites[i];
}

// ---- Sounds

void Customer::happySound() {
    if (!sound()) return;
    if (isMan) sound()->maleHappySound(1.0f);
    else sound()->femaleHappySound(1.0f);
}

void Customer::angrySound() {
    if (!sound()) return;
    if (isMan) sound()->maleAngrySound(1.0f);
    else sound()->femaleAngrySound(1.0f);
}

void Customer::waitSound() {
    if (!sound()) return;
    if (isMan) sound()->maleWaitingSound(1.0f);
    else sound()->femaleWaitingSound(1.0f);
}

// ---- Small operations

void Customer::setTimeOfCustomer(int time) { totalTime = time; }

// Removes only the first match, so a dish ordered twice is still expected once more; an unknown id
// changes nothing.
void Customer::removeIdFromList(const std::string& id) {
    auto it = std::find(orderID.begin(), orderID.end(), id);
    if (it != orderID.end()) orderID.erase(it);
}

void Customer::getDishesAndSet() { ++dishesServed; }
void Customer::autoServePowerUpisActive() { isAutoServeOn = true; }

// Replaces the whole scale instead of flipping its sign, so repeated calls give the same result: a
// scale of 0.8 becomes -0.8 by 0.8 each time.
void Customer::setMirrored(bool mirrored) {
    transform().localScale = Vec2{mirrored ? -scale : scale, scale};
}

// Task 2 shows its icon while the customer waits; for other tasks it stays hidden until
// collectReward shows a payment.
void Customer::showTaskIconForTask() {
    if (targetedImage) targetedImage->gameObject()->setActive(targetedNumber == 2);
}

// The visit counter, the paid flag and the countdown handle are not visited, as they belong to the
// running visit.
void Customer::visitFields(FieldVisitor& v) {
    v.field("customerManager", customerManager);
    v.field("customerStayPosition", customerStayPosition);
    v.field("orderBox", orderBox);
    v.field("orders", orders);
    v.field("coinsParticles", coinsParticles);
    v.field("body", body);
    v.field("positionsOfCustomer", positionsOfCustomer);
    v.field("positionsOfMoveTargetImages", positionsOfMoveTargetImages);
    v.field("textPositions", textPositions);
    v.field("ordersPositions", ordersPositions);
    v.field("patienceBar", patienceBar);
    v.field("targetedImage", targetedImage);
    v.field("coinsText", coinsText);
    v.field("coinsCollectText", coinsCollectText);
    v.field("patienceBars", patienceBars);
    v.field("imagesOfTarget", imagesOfTarget);
    v.field("bodySprites", bodySprites);
    v.field("isAutoServeOn", isAutoServeOn);
    v.field("isOnRight", isOnRight);
    v.field("orderID", orderID);
    v.field("timeOfCustomer", timeOfCustomer);
    v.field("isTimeOut", isTimeOut);
    v.field("isWaiting", isWaiting);
    v.field("isSent", isSent);
    v.field("isAngery", isAngery);
    v.field("isMan", isMan);
    v.field("rewardOfItems", rewardOfItems);
    v.field("targetedNumber", targetedNumber);
    v.field("dishesServed", dishesServed);
    v.field("totalTime", totalTime);
    v.field("scale", scale);
    v.field("noAngryMode", noAngryMode);
}

} // namespace qf
