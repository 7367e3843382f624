// A restaurant-1 kitchen built in code: economy, catalogue, Table1 and its managers, and the
// pouring machines with their glasses and holders. The job itself never starts.
#pragma once

#include "catalogue/ProductsGame.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "kitchen/Customer.h"
#include "kitchen/Dustbin.h"
#include "kitchen/MakerManager.h"
#include "restaurants/r1/Tabl1_CakeHolder.h"
#include "restaurants/r1/Tabl1_JuiceHolder.h"
#include "restaurants/r1/Table1.h"
#include "restaurants/r1/Table1_AdOns.h"
#include "restaurants/r1/Table1_Cake.h"
#include "restaurants/r1/Table1_CakeMaker.h"
#include "restaurants/r1/Table1_CookingItem.h"
#include "restaurants/r1/Table1_CustomerManager.h"
#include "restaurants/r1/Table1_ItemManager.h"
#include "restaurants/r1/Table1_Juice.h"
#include "restaurants/r1/Table1_Juicer.h"
#include "restaurants/r1/Table1_OrderImagesHandler.h"
#include "restaurants/r1/Table1_Plate.h"
#include "restaurants/r1/Table1_PlateManager.h"
#include "restaurants/r1/Table1_ReadyToServeItemHolderManager.h"
#include "restaurants/r1/Table1_Stove.h"
#include "restaurants/r1/Table1_StoveManager.h"
#include "state/GameEconomy.h"
#include "support/EngineFixture.h"

#include <string>

namespace qf::test::r1 {

// Records the tutorial ids and side-target reports the kitchen sends.
class RecordingTable1 : public Table1 {
    QF_COMPONENT(RecordingTable1)
public:
    std::vector<std::string> tutorialIds;
    std::vector<int> sideTargetReports;
    // Neither override calls the base version, so a tutorial id or side-target count ends here as
    // a list entry. Repeats are kept in call order, which lets a test check how often and in what
    // sequence the kitchen reported.
    void sendIDForTutorial(const std::string& id) override { tutorialIds.push_back(id); }
    void setSideTargetStatus(int n) override { sideTargetReports.push_back(n); }
};

// The constructor builds what each test needs and steps once. Holders, plates, stoves, tiles and
// customers come later from the factory methods, which take the managers from the fields here and
// add their product to the matching manager's list. A station is therefore known to its manager as
// soon as its factory returns, but no frame has run for it yet.
class R1Kitchen : public EngineHarness {
public:
    GameEconomy* economy = nullptr;
    ProductsGame* catalogue = nullptr;
    RecordingTable1* table = nullptr;
    Dustbin* dustbin = nullptr;
    Table1_CustomerManager* customers = nullptr;
    Table1_StoveManager* stoveManager = nullptr;
    Table1_PlateManager* plateManager = nullptr;
    Table1_ItemManager* itemManager = nullptr;
    Table1_ReadyToServeItemHolderManager* holders = nullptr;
    MakerManager* makers = nullptr;
    Table1_Juicer* juicer = nullptr;
    Table1_CakeMaker* cakeMaker = nullptr;
    GameObject* kitchen = nullptr;

    R1Kitchen() {
        economy = make("Economy")->addComponent<GameEconomy>();
        catalogue = make("Catalogue")->addComponent<ProductsGame>();
        kitchen = make("Kitchen");
        // The driver stays inactive: its start would run a job.
        GameObject* driver = make("Table 1", kitchen);
        // Switched off before the component is added, so the driver component never sits on an
        // active object.
        driver->setActive(false);
        table = driver->addComponent<RecordingTable1>();
        customers = make("Customer Manager", kitchen)->addComponent<Table1_CustomerManager>();
        stoveManager = make("Stove Manager", kitchen)->addComponent<Table1_StoveManager>();
        plateManager = make("Plate Manager", kitchen)->addComponent<Table1_PlateManager>();
        itemManager = make("Item Manager", kitchen)->addComponent<Table1_ItemManager>();
        holders = make("Holder Manager", kitchen)->addComponent<Table1_ReadyToServeItemHolderManager>();
        makers = make("Maker Manager", kitchen)->addComponent<MakerManager>();
        // The links run both ways: the table needs its managers here, and each manager gets the
        // table further down. No scene file fills these fields, so a manager added to the fixture
        // needs both assignments.
        table->customerManager = customers;
        table->stoveManager = stoveManager;
        table->plateManager = plateManager;
        table->itemManager = itemManager;
        table->readyToServeItemHolderManager = holders;
        table->makerManager = makers;
        dustbin = make("Dustbin", kitchen)->addComponent<Dustbin>();
        dustbin->transform().setPosition({900.0f, -400.0f});
        dustbin->table = table;
        table->dustbin = dustbin;
        customers->table = table;
        stoveManager->table = table;
        plateManager->table = table;
        itemManager->table = table;
        makers->table = table;
        holders->table = table;
        // The machines come after the managers because machine() reads the kitchen and makers
        // fields.
        juicer = machine<Table1_Juicer>("Juicer", {-600.0f, 300.0f});
        cakeMaker = machine<Table1_CakeMaker>("Cake Maker", {600.0f, 300.0f});
        table->tableJug = juicer;
        table->cakeJug = cakeMaker;
        // The first frame runs only once the links above are set, so components that use them in
        // that frame find them filled.
        step();
    }

    // Works for a component type with makerManager, originalPosition, pouringImages and timer
    // fields. The result is also appended to the maker list, so the juicer is entry 0 and the cake
    // maker entry 1.
    template <class M>
    M* machine(const std::string& name, Vec2 home) {
        GameObject* o = make(name, kitchen);
        o->transform().setPosition(home);
        o->addComponent<Image>();
        auto* m = o->addComponent<M>();
        m->makerManager = makers;
        // The home marker hangs under the kitchen, not under the machine. As a child it would
        // travel with the machine, and the trip home would have no fixed target.
        m->originalPosition = make(name + " Home", kitchen);
        m->originalPosition->transform().setPosition(home);
        GameObject* stream = make(name + " Stream", o);
        stream->addComponent<Image>();
        // Starts hidden; a test can read this object's active flag to see whether the machine is
        // pouring.
        stream->setActive(false);
        m->pouringImages = stream;
        GameObject* timer = make(name + " Timer", o);
        timer->addComponent<Image>();
        make("Ring", timer)->addComponent<Image>();
        timer->setActive(false);
        m->timer = timer;
        makers->makers.push_back(m);
        return m;
    }

    // A holder with its glass, at x along the counter; hidden and locked until its refresh.
    template <class H, class G>
    H* holder(int unlockNumber, float x) {
        // The number is the list size before this holder is added, and both kinds share it: a cake
        // holder made first ends in 0, a juice holder made next in 1. The list grows with each
        // call, so the names stay distinct.
        GameObject* o = make(std::string(H::staticTypeName()) + " " + std::to_string(holders->readyToServeHolder.size()), kitchen);
        o->transform().setPosition({x, 0.0f});
        o->setActive(false);
        auto* h = o->addComponent<H>();
        h->isLocked = true;
        h->unlockNumber = unlockNumber;
        h->table = table;
        h->readyToServeItemHolderManager = holders;
        // The glass is a child of the holder, so it stays hidden until the holder is activated.
        GameObject* g = make("Glass", o);
        g->addComponent<Image>();
        make("Fill", g)->addComponent<Image>();
        auto* glass = g->addComponent<G>();
        glass->table = table;
        glass->readyToserveItemHolder = h;
        glass->isClickable = true;
        // Where the machine stands to fill this glass. Each holder has its own spot, so a test can
        // tell from the machine's position which glass was picked.
        glass->positionOfJug = make("Jug Spot", o);
        glass->positionOfJug->transform().setPosition({x, 150.0f});
        // The holder refers to its glass twice: as the typed component and as the plain object.
        // Both must name the same glass.
        h->glass = glass;
        h->itemInHolder = g;
        holders->readyToServeHolder.push_back(h);
        return h;
    }
    Tabl1_JuiceHolder* juiceHolder(int unlockNumber, float x) { return holder<Tabl1_JuiceHolder, Table1_Juice>(unlockNumber, x); }
    Tabl1_CakeHolder* cakeHolder(int unlockNumber, float x) { return holder<Tabl1_CakeHolder, Table1_Cake>(unlockNumber, x); }

    // A plate on the counter inside a holder object that shows once the plate opens.
    template <class P>
    P* addPlate(int index, int unlockedNumber = 0) {
        // Index 0 gives x = -400, 1 gives 0 and 2 gives 400. The caller picks the index, so two
        // plates of different types with the same index share a spot.
        const float x = -400.0f + 400.0f * static_cast<float>(index);
        GameObject* holder = make(std::string(P::staticTypeName()) + " Place " + std::to_string(index), kitchen);
        holder->setActive(false);
        GameObject* o = make(std::string(P::staticTypeName()) + " " + std::to_string(index), holder);
        o->transform().setPosition({x, -300.0f});
        o->addComponent<Image>();
        auto* p = o->addComponent<P>();
        p->plateManager = plateManager;
        p->isLocked = true;
        p->isClickable = true;
        p->unlockedNumber = unlockedNumber;
        p->parentOfItems = make("Items", o);
        p->positionOfItems = make("Item Spot", o);
        // Placed beside the plate under the outer object, so it keeps the starting position when
        // the plate itself moves.
        p->originalPosition = make("Home", holder);
        p->originalPosition->transform().setPosition({x, -300.0f});
        plateManager->plates.push_back(p);
        return p;
    }
    // A stove with its timer (frame, ring, second image), lock overlay and two smokes; locked
    // until its refresh.
    template <class S>
    S* addStove(int unlockedNumber) {
        // The position follows the number of stoves already listed: -400, -100, 200 and so on. A
        // stove that a test pushes into the list by hand also counts and shifts the next one.
        const float x = -400.0f + 300.0f * static_cast<float>(stoveManager->stoves.size());
        GameObject* o = make(std::string(S::staticTypeName()) + " " + std::to_string(stoveManager->stoves.size()), kitchen);
        o->transform().setPosition({x, -500.0f});
        auto* s = o->addComponent<S>();
        s->stoveManager = stoveManager;
        s->isLocked = true;
        s->unlockedNumber = unlockedNumber;
        s->scaleOfItem = 0.9f;
        s->positionOfItem = make("Spot", o);
        GameObject* timer = make("Timer", o);
        timer->addComponent<Image>();
        make("Ring", timer)->addComponent<Image>();
        make("Hand", timer)->addComponent<Image>();
        timer->setActive(false);
        s->timer = timer;
        s->lockOfStove = make("Lock", o);
        // The order matters to code that indexes the list: entry 0 is the plain smoke, entry 1 the
        // burnt one. Both start hidden.
        for (const char* n : {"Smoke", "Burnt Smoke"}) {
            GameObject* smoke = make(n, o);
            smoke->setActive(false);
            s->smoke.push_back(smoke);
        }
        stoveManager->stoves.push_back(s);
        return s;
    }
    // A main-item tile: its own image (raw look) and a child image (cooked look).
    template <class T>
    T* cookingTile(const std::string& name) {
        GameObject* o = make(name + " Tile", kitchen);
        o->transform().setPosition({-700.0f, -450.0f});
        o->addComponent<Image>();
        // Fully transparent at first, so only the raw look shows.
        make("Cooked", o)->addComponent<Image>()->setAlpha(0.0f);
        auto* t = o->addComponent<T>();
        t->isClickable = true;
        t->itemManager = itemManager;
        itemManager->items.push_back(t);
        return t;
    }
    template <class T>
    T* addOnTile(const std::string& name) {
        // The name is used as given, without a suffix. Add-on tiles all start at the same
        // position, so a second one covers the first unless the test moves it.
        GameObject* o = make(name, kitchen);
        o->transform().setPosition({700.0f, -450.0f});
        o->addComponent<Image>();
        auto* t = o->addComponent<T>();
        t->isClickable = true;
        t->byDefaultUnlock = true;
        t->itemManager = itemManager;
        itemManager->items.push_back(t);
        return t;
    }

    // A customer waiting at the counter for the dishes.
    Customer* waitingCustomer(std::vector<std::string> dishes) {
        GameObject* o = make("Customer", kitchen);
        o->transform().setPosition({-200.0f, 400.0f});
        auto* c = o->addComponent<Customer>();
        // Set by hand, and the customer goes straight into the list of those at the counter, so no
        // walk to the counter has to be stepped through first.
        c->isWaiting = true;
        c->orderID = std::move(dishes);
        customers->customerOnTableList.push_back(c);
        return c;
    }

    // Stores the number unchecked, so tests can also try stages outside the list, such as 3 or -1.
    // Call it before the refresh that reads the key.
    void setStage(std::string_view key, int stage) { engine().prefs().setInt(std::string(key), stage); }
    double now() { return engine().time().time(); }
    // Steps until the condition holds; the game time it first held, or -1.
    template <class F>
    double timeWhen(F condition, double seconds) {
        // Adding 0.5 rounds to the nearest frame. With a frame of 1/60 s, 0.35 s means 21 frames
        // even if the division yields 20.9999, which a bare cast would cut to 20.
        const int frames = static_cast<int>(seconds / frame + 0.5);
        for (int i = 0; i < frames; ++i) {
            // Tested before stepping, so a condition that already holds returns the current time
            // and no frame runs.
            if (condition()) return now();
            step();
        }
        // One more check after the last step; without it, a condition first met by that frame
        // would be reported as -1.
        return condition() ? now() : -1.0;
    }
};

} // namespace qf::test::r1
