// Base of everything a customer can receive: dish id, price, tap handling and the double-tap window.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TapHandler.h"

#include <string>
#include <vector>

namespace qf {

class GameObject;
class PlateManager;

class OrderServingScript : public Component, public TapHandler {
    QF_COMPONENT(OrderServingScript)
public:
    OrderServingScript();
    ~OrderServingScript() override;

    // Item keys collected on this item, in the order they arrived.
    std::vector<std::string> orderNames;
    // Dish id of the current contents; empty once emptied or matched to a customer.
    std::string idOfProduct;
    Ref<GameObject> unlockParticles;
    int priceOfServingItem = 0;
    bool isDrink = false;
    bool isServed = false;
    bool isSentToCustomer = false;
    // On its way to the bin: emptied when it lands, so it takes nothing meanwhile.
    bool isGoingToBin = false;
    bool isClickable = false;
    bool byDefaultUnlock = false;
    bool isAutoServeOn = false;
    // Unmatched taps inside the current double-tap window.
    int doubleTap = 0;
    RoutineHandle doubleTapCorouitne;
    RoutineHandle autoServeCoroutine;

    // Virtual operations, in slot order.
    // The tap: serves while clickable, otherwise plays "Click Item".
    void onPointerClick() override;
    virtual void DoActiveItems();
    // Second entry of the tap, for bindings that call it by hand; does what the tap does.
    virtual void onItemTap();
    virtual void resetProductID();
    virtual void onServingAction();
    virtual void autoServePowerUpisActive();
    virtual void findId();
    virtual void serveOrder();
    virtual void increaseDoubleTapCounter();

    // Flying to a customer or to the bin: not on the counter, so it is offered to nobody and
    // takes no item.
    bool isInFlight() const { return isSentToCustomer || isGoingToBin; }

    int PRICE_OF_SERVING_ITEM() const { return priceOfServingItem; }
    void PRICE_OF_SERVING_ITEM(int value) { priceOfServingItem = value; }

    // The double-tap throw-away, for restaurant increaseDoubleTapCounter overrides: a second
    // unmatched tap inside the 0.5 s window sends the item to the bin through the manager and
    // reports the nothing-thrown-away side target.
    void applyDoubleTapRule(PlateManager* manager);

    // Waits 0.5 s of game time, then clears doubleTap.
    Routine startDoubleTapCoroutine();
    // Stops the routine in doubleTapCorouitne when set; the handle is kept.
    void stopDoubleTapCoroutine();

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
