// One frame of a busy restaurant-1 job: six stoves cooking, four customers waiting, both
// pouring machines at work and their tweens running. The update alone, with a 1920x1080
// software render, and beside it the bare engine loop over the same objects without the
// kitchen's components.
#include "app/ArtLibrary.h"
#include "app/FontLibrary.h"
#include "app/SceneInspector.h"
#include "app/SoftwareCanvas.h"
#include "catalogue/ProductsGame.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SpriteLibrary.h"
#include "engine/Tween.h"
#include "kitchen/Customer.h"
#include "kitchen/MakerManager.h"
#include "restaurants/r1/Tabl1_CakeHolder.h"
#include "restaurants/r1/Tabl1_JuiceHolder.h"
#include "restaurants/r1/Table1.h"
#include "restaurants/r1/Table1_Cake.h"
#include "restaurants/r1/Table1_CakeMaker.h"
#include "restaurants/r1/Table1_CustomerManager.h"
#include "restaurants/r1/Table1_CuttleFish.h"
#include "restaurants/r1/Table1_CuttleFishStove.h"
#include "restaurants/r1/Table1_ItemManager.h"
#include "restaurants/r1/Table1_Juice.h"
#include "restaurants/r1/Table1_Juicer.h"
#include "restaurants/r1/Table1_Octopus.h"
#include "restaurants/r1/Table1_OctopusStove.h"
#include "restaurants/r1/Table1_ReadyToServeItemHolderManager.h"
#include "restaurants/r1/Table1_StoveManager.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace qf {
namespace {

// Builds an engine holding either a wired restaurant kitchen or plain images only, and times its
// steps, with a render in one variant. busyKitchen does the set-up in a fixed order: managers are
// created and linked to the table, timers and preferences are set, and stoves, tiles, machines,
// holders and customers are added to their managers' lists. Then come one step, the upgrade call,
// the clicks on the tiles and a second step. The benchmarks step that engine further and label the
// result with the object and tween counts left at the end.
constexpr double frame = 1.0 / 60.0;

// The position is in the same space as transform().position(), not relative to the parent, so
// callers place a child by adding an offset to the parent's position. The name also picks the
// sprite: "Timer" asks for "bench_Timer".
GameObject* imageObject(Engine& e, const std::string& name, GameObject* parent, Vec2 at, Vec2 size) {
    GameObject* o = e.createObject(name, parent);
    o->transform().setPosition(at);
    o->size = size;
    o->addComponent<Image>()->sprite = e.sprites().get("bench_" + name);
    return o;
}

// The kitchen's objects; with kitchen false only their images, for the bare loop.
std::unique_ptr<Engine> busyKitchen(bool kitchen) {
    auto e = std::make_unique<Engine>();
    Engine& en = *e;
    GameObject* canvas = imageObject(en, "Canvas", nullptr, {0, 0}, {1920, 1080});
    // The bare variant makes 31 objects: the canvas, 18 for the stoves with their items and
    // timers, 2 machines, 6 glasses and 4 customers. It takes one step and returns before any
    // kitchen component exists.
    if (!kitchen) {
        for (int i = 0; i < 6; ++i) {
            GameObject* s = imageObject(en, "Stove", canvas, {-800.0f + 300.0f * i, -420.0f}, {220, 160});
            imageObject(en, "Item", s, s->transform().position(), {120, 90});
            imageObject(en, "Timer", s, s->transform().position() + Vec2{70, 60}, {60, 60});
        }
        for (int i = 0; i < 2; ++i) imageObject(en, "Machine", canvas, {-700.0f + 1400.0f * i, 200.0f}, {200, 260});
        for (int i = 0; i < 6; ++i) imageObject(en, "Glass", canvas, {-500.0f + 200.0f * i, 0.0f}, {80, 120});
        for (int i = 0; i < 4; ++i) imageObject(en, "Customer", canvas, {-600.0f + 400.0f * i, 320.0f}, {160, 300});
        e->step(frame);
        return e;
    }
    auto* economy = en.createObject("Economy")->addComponent<GameEconomy>();
    en.createObject("Catalogue")->addComponent<ProductsGame>();
    GameObject* driver = en.createObject("Table 1", canvas);
    driver->setActive(false); // its start would run a job
    // The component is still needed on the inactive object: the managers point to it, and
    // UpgradeAllItems is called on it directly below.
    auto* table = driver->addComponent<Table1>();
    auto* stoves = en.createObject("Stove Manager", canvas)->addComponent<Table1_StoveManager>();
    auto* items = en.createObject("Item Manager", canvas)->addComponent<Table1_ItemManager>();
    auto* holders = en.createObject("Holders", canvas)->addComponent<Table1_ReadyToServeItemHolderManager>();
    auto* makers = en.createObject("Makers", canvas)->addComponent<MakerManager>();
    auto* customers = en.createObject("Customers", canvas)->addComponent<Table1_CustomerManager>();
    // The table and its managers refer to each other through raw pointers, so both directions are
    // filled in before the first step. The customer manager is given no link back here.
    table->stoveManager = stoves;
    table->itemManager = items;
    table->readyToServeItemHolderManager = holders;
    table->makerManager = makers;
    table->customerManager = customers;
    stoves->table = table;
    items->table = table;
    makers->table = table;
    holders->table = table;
    // Long enough that every chain is still running while the benchmark measures.
    economy->TIMER_OF_COOKING_TABLE_1_OCTOPUS_STOVE(100000);
    economy->TIMER_OF_COOKING_TABLE_1_CUTTLE_FISH_STOVE(100000);
    economy->TIMER_OF_TABLE_1_JUICER_MACHINE(100000);
    economy->TIMER_OF_TABLE_1_CAKE_MAKER(100000);
    // These are stored before the first step and before UpgradeAllItems. The value 2 equals the
    // highest unlock number given to the stoves and holders below, where i % 3 yields 0, 1 and 2.
    en.prefs().setInt(std::string(GameConstants::upgradeTable1JuicerMachine), 2);
    en.prefs().setInt(std::string(GameConstants::upgradeTable1CakeMaker), 2);
    en.prefs().setInt(std::string(GameConstants::unlockTable1OctopusStoves), 2);
    en.prefs().setInt(std::string(GameConstants::unlockTable1CuttleFishStoves), 2);

    // Shared by both kinds of stove. The index runs from 0 to 5 over the whole row and sets the x
    // position, from -800 to 700, while i % 3 restarts the unlock number for the second kind.
    auto stove = [&](Stove* s, Table1_StoveManager* m, int i) {
        s->gameObject()->transform().setPosition({-800.0f + 300.0f * i, -420.0f});
        s->gameObject()->size = {220, 160};
        s->gameObject()->addComponent<Image>();
        s->unlockedNumber = i % 3;
        // Starts locked; nothing in this function clears the flag directly.
        s->isLocked = true;
        s->positionOfItem = en.createObject("Spot", s->gameObject());
        // The stove has to be in place already, because the timer's position is worked out from
        // it: the first stove at (-800, -420) puts its timer at (-730, -360).
        GameObject* timer = imageObject(en, "Timer", s->gameObject(), s->gameObject()->transform().position() + Vec2{70, 60}, {60, 60});
        imageObject(en, "Ring", timer, timer->transform().position(), {60, 60});
        s->timer = timer;
        m->stoves.push_back(s);
    };
    for (int i = 0; i < 3; ++i) {
        auto* s = en.createObject("Octopus Stove", canvas)->addComponent<Table1_OctopusStove>();
        // Set through the concrete type, since the lambda sees only a Stove.
        s->stoveManager = stoves;
        stove(s, stoves, i);
    }
    for (int i = 0; i < 3; ++i) {
        auto* s = en.createObject("Cuttlefish Stove", canvas)->addComponent<Table1_CuttleFishStove>();
        s->stoveManager = stoves;
        // The offset of 3 carries on the row at x = 100, 400 and 700, with unlock numbers 0, 1 and
        // 2 again.
        stove(s, stoves, i + 3);
    }
    auto tile = [&](Table1_CookingItem* t, float x) {
        t->gameObject()->transform().setPosition({x, -250.0f});
        t->gameObject()->size = {120, 90};
        t->gameObject()->addComponent<Image>();
        // The cooked picture is there from the start but fully transparent. The lookup finds an
        // Image because imageObject has just added one.
        imageObject(en, "Cooked", t->gameObject(), {x, -250.0f}, {120, 90})->getComponent<Image>()->setAlpha(0.0f);
        t->isClickable = true;
        t->itemManager = items;
        items->items.push_back(t);
    };
    Table1_CookingItem* octopus = en.createObject("Octopus", canvas)->addComponent<Table1_Octopus>();
    Table1_CookingItem* cuttleFish = en.createObject("Cuttlefish", canvas)->addComponent<Table1_CuttleFish>();
    tile(octopus, -200.0f);
    tile(cuttleFish, 200.0f);

    auto machine = [&](Table1_PouringMachine* m, float x) {
        GameObject* o = m->gameObject();
        o->transform().setPosition({x, 200.0f});
        o->size = {200, 260};
        o->addComponent<Image>();
        m->makerManager = makers;
        // The home marker hangs from the canvas and not from the machine, so it stays put when the
        // machine moves.
        m->originalPosition = en.createObject("Home", canvas);
        m->originalPosition->transform().setPosition({x, 200.0f});
        // The stream, like the timer, is a child of the machine and travels with it.
        m->pouringImages = imageObject(en, "Stream", o, {x, 100.0f}, {30, 120});
        GameObject* timer = imageObject(en, "Timer", o, {x + 80.0f, 300.0f}, {60, 60});
        imageObject(en, "Ring", timer, timer->transform().position(), {60, 60});
        m->timer = timer;
        makers->makers.push_back(m);
    };
    auto* juicer = en.createObject("Juicer", canvas)->addComponent<Table1_Juicer>();
    auto* cakeMaker = en.createObject("Cake Maker", canvas)->addComponent<Table1_CakeMaker>();
    machine(juicer, -700.0f);
    machine(cakeMaker, 700.0f);
    // The table gets its own pointers to the two machines, besides their entries in the maker
    // list.
    table->tableJug = juicer;
    table->cakeJug = cakeMaker;
    // Generic because the juice and cake holders, and their glasses, are passed as their own
    // types. As with the stoves, i sets the x position across the row, from -500 to 500, and i % 3
    // the unlock number.
    auto holder = [&](auto* h, auto* glass, int i) {
        const float x = -500.0f + 200.0f * i;
        h->gameObject()->transform().setPosition({x, 0.0f});
        h->unlockNumber = i % 3;
        h->isLocked = true;
        h->table = table;
        h->readyToServeItemHolderManager = holders;
        GameObject* g = glass->gameObject();
        g->size = {80, 120};
        g->addComponent<Image>();
        imageObject(en, "Fill", g, {x, 0.0f}, {80, 120});
        glass->table = table;
        glass->readyToserveItemHolder = h;
        glass->positionOfJug = en.createObject("Jug Spot", h->gameObject());
        // Holder and glass point at each other, and itemInHolder names the same glass by its
        // object, so the three links must be changed together.
        h->glass = glass;
        h->itemInHolder = g;
        holders->readyToServeHolder.push_back(h);
    };
    for (int i = 0; i < 3; ++i) {
        auto* h = en.createObject("Juice Holder", canvas)->addComponent<Tabl1_JuiceHolder>();
        // The glass is created as a child of the holder before the lambda runs, so the spot and
        // the fill are added to a finished pair.
        holder(h, en.createObject("Juice", h->gameObject())->addComponent<Table1_Juice>(), i);
    }
    // Counting from 3 puts the cake holders at x = 100, 300 and 500, to the right of the juice
    // holders.
    for (int i = 3; i < 6; ++i) {
        auto* h = en.createObject("Cake Holder", canvas)->addComponent<Tabl1_CakeHolder>();
        holder(h, en.createObject("Cake", h->gameObject())->addComponent<Table1_Cake>(), i);
    }
    for (int i = 0; i < 4; ++i) {
        GameObject* o = imageObject(en, "Customer", canvas, {-600.0f + 400.0f * i, 320.0f}, {160, 300});
        auto* c = o->addComponent<Customer>();
        // The customers are put straight into the waiting state and the manager's list, all with
        // the same order, so none has to arrive first.
        c->isWaiting = true;
        c->orderID = {"T1_A1", "T1_D1"};
        customers->customerOnTableList.push_back(c);
    }
    // Lets the components start before the upgrade and the clicks use them.
    e->step(frame);
    table->UpgradeAllItems();
    // Three clicks on each tile, one for each of the three stoves of that kind.
    for (int i = 0; i < 3; ++i) {
        octopus->onPointerClick();
        cuttleFish->onPointerClick();
    }
    // The first frame after the clicks is spent here, outside the measured time.
    e->step(frame);
    return e;
}

// Called after the loop, so the tween count tells whether the kitchen was still busy when
// measuring ended.
void label(benchmark::State& state, const char* what, Engine& e) {
    state.SetLabel(std::string(what) + ", " + std::to_string(SceneInspector::count(e)) + " objects, " +
                   std::to_string(e.tweens().activeCount()) + " tweens");
}

void BM_Restaurant1BusyFrame(benchmark::State& state) {
    auto e = busyKitchen(true);
    for (auto _ : state) e->step(frame);
    label(state, "restaurant 1", *e);
}
BENCHMARK(BM_Restaurant1BusyFrame)->Unit(benchmark::kMicrosecond);

void BM_Restaurant1BareLoop(benchmark::State& state) {
    auto e = busyKitchen(false);
    // The same loop as the busy frame, so the gap between the two results is mainly what the
    // kitchen adds to a bare step.
    for (auto _ : state) e->step(frame);
    label(state, "same objects, no kitchen", *e);
}
BENCHMARK(BM_Restaurant1BareLoop)->Unit(benchmark::kMicrosecond);

#if QF_WINDOW
void BM_Restaurant1BusyFrameAndRender(benchmark::State& state) {
    auto e = busyKitchen(true);
    FontLibrary fonts([](const std::string&) {});
    ArtLibrary art(QF_DATA_DIR "/sprites", fonts, [](const std::string&) {});
    SoftwareCanvas canvas(art, fonts, 1920, 1080);
    // The first draw, with its rasterising and caching, is left out of the measured frames.
    canvas.render(*e);
    for (auto _ : state) {
        e->step(frame);
        canvas.render(*e);
    }
    label(state, "restaurant 1", *e);
}
BENCHMARK(BM_Restaurant1BusyFrameAndRender)->Unit(benchmark::kMillisecond);
#endif

} // namespace
} // namespace qf
