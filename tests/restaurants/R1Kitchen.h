// A restaurant-1 kitchen built in code: economy, catalogue, Table1 and its managers, and the
// pouring machines with their glasses and holders. The job itself never starts.
#pragma once

#include "catalogue/ProductsGame.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "kitchen/Customer.h"
#include "kitchen/MakerManager.h"
#include "restaurants/r1/Tabl1_CakeHolder.h"
#include "restaurants/r1/Tabl1_JuiceHolder.h"
#include "restaurants/r1/Table1.h"
#include "restaurants/r1/Table1_Cake.h"
#include "restaurants/r1/Table1_CakeMaker.h"
#include "restaurants/r1/Table1_Juice.h"
#include "restaurants/r1/Table1_Juicer.h"
#include "restaurants/r1/Table1_Managers.h"
#include "restaurants/r1/Table1_OrderImagesHandler.h"
#include "restaurants/r1/Table1_ReadyToServeItemHolderManager.h"
#include "state/GameEconomy.h"
#include "support/EngineFixture.h"

#include <string>

namespace qf::test::r1 {

class R1Kitchen : public EngineHarness {
public:
    GameEconomy* economy = nullptr;
    ProductsGame* catalogue = nullptr;
    Table1* table = nullptr;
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
        driver->setActive(false);
        table = driver->addComponent<Table1>();
        customers = make("Customer Manager", kitchen)->addComponent<Table1_CustomerManager>();
        stoveManager = make("Stove Manager", kitchen)->addComponent<Table1_StoveManager>();
        plateManager = make("Plate Manager", kitchen)->addComponent<Table1_PlateManager>();
        itemManager = make("Item Manager", kitchen)->addComponent<Table1_ItemManager>();
        holders = make("Holder Manager", kitchen)->addComponent<Table1_ReadyToServeItemHolderManager>();
        makers = make("Maker Manager", kitchen)->addComponent<MakerManager>();
        table->customerManager = customers;
        table->stoveManager = stoveManager;
        table->plateManager = plateManager;
        table->itemManager = itemManager;
        table->readyToServeItemHolderManager = holders;
        table->makerManager = makers;
        customers->table = table;
        stoveManager->table = table;
        plateManager->table = table;
        itemManager->table = table;
        makers->table = table;
        holders->table = table;
        juicer = machine<Table1_Juicer>("Juicer", {-600.0f, 300.0f});
        cakeMaker = machine<Table1_CakeMaker>("Cake Maker", {600.0f, 300.0f});
        table->tableJug = juicer;
        table->cakeJug = cakeMaker;
        step();
    }

    template <class M>
    M* machine(const std::string& name, Vec2 home) {
        GameObject* o = make(name, kitchen);
        o->transform().setPosition(home);
        o->addComponent<Image>();
        auto* m = o->addComponent<M>();
        m->makerManager = makers;
        m->originalPosition = make(name + " Home", kitchen);
        m->originalPosition->transform().setPosition(home);
        GameObject* stream = make(name + " Stream", o);
        stream->addComponent<Image>();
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
        GameObject* o = make(std::string(H::staticTypeName()) + " " + std::to_string(holders->readyToServeHolder.size()), kitchen);
        o->transform().setPosition({x, 0.0f});
        o->setActive(false);
        auto* h = o->addComponent<H>();
        h->isLocked = true;
        h->unlockNumber = unlockNumber;
        h->table = table;
        h->readyToServeItemHolderManager = holders;
        GameObject* g = make("Glass", o);
        g->addComponent<Image>();
        make("Fill", g)->addComponent<Image>();
        auto* glass = g->addComponent<G>();
        glass->table = table;
        glass->readyToserveItemHolder = h;
        glass->isClickable = true;
        glass->positionOfJug = make("Jug Spot", o);
        glass->positionOfJug->transform().setPosition({x, 150.0f});
        h->glass = glass;
        h->itemInHolder = g;
        holders->readyToServeHolder.push_back(h);
        return h;
    }
    Tabl1_JuiceHolder* juiceHolder(int unlockNumber, float x) { return holder<Tabl1_JuiceHolder, Table1_Juice>(unlockNumber, x); }
    Tabl1_CakeHolder* cakeHolder(int unlockNumber, float x) { return holder<Tabl1_CakeHolder, Table1_Cake>(unlockNumber, x); }

    // A customer waiting at the counter for the dishes.
    Customer* waitingCustomer(std::vector<std::string> dishes) {
        GameObject* o = make("Customer", kitchen);
        o->transform().setPosition({-200.0f, 400.0f});
        auto* c = o->addComponent<Customer>();
        c->isWaiting = true;
        c->orderID = std::move(dishes);
        customers->customerOnTableList.push_back(c);
        return c;
    }

    void setStage(std::string_view key, int stage) { engine().prefs().setInt(std::string(key), stage); }
    double now() { return engine().time().time(); }
    // Steps until the condition holds; the game time it first held, or -1.
    template <class F>
    double timeWhen(F condition, double seconds) {
        const int frames = static_cast<int>(seconds / frame + 0.5);
        for (int i = 0; i < frames; ++i) {
            if (condition()) return now();
            step();
        }
        return condition() ? now() : -1.0;
    }
};

} // namespace qf::test::r1
