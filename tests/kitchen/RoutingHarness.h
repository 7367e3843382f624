// Test kitchen for the routing, stations, machines and holders: fake restaurant classes under
// the routing tables' class names, a recording table and the managers, built in code.
#pragma once

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Platform.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Dustbin.h"
#include "kitchen/ItemManager.h"
#include "kitchen/Maker.h"
#include "kitchen/MakerManager.h"
#include "kitchen/Plate.h"
#include "kitchen/PlateManager.h"
#include "kitchen/ReadyToServeItemHolder.h"
#include "kitchen/ReadyToServeItemHolderManager.h"
#include "kitchen/ReadyToServeItems.h"
#include "kitchen/RoutingTables.h"
#include "kitchen/Stove.h"
#include "kitchen/StoveManager.h"
#include "kitchen/Table.h"
#include "progression/AchievmentAndMissionHandler.h"
#include "state/GameEconomy.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qf::test::routing {

// The restaurant class names a fake answers to; a listed field, so copies answer to them too.
class FakeKinds {
public:
    virtual ~FakeKinds() = default;
    std::vector<std::string> kinds;
    // Compares whole names, so a kind must be spelled exactly as in the routing tables, odd
    // spellings included.
    bool has(const std::string& k) const { return std::find(kinds.begin(), kinds.end(), k) != kinds.end(); }
};

// One list for the whole test program. Names are only ever appended, so a name's index stays valid
// after the scope that added it has ended.
inline std::vector<std::string>& fakeNames() {
    static std::vector<std::string> names;
    return names;
}

template <size_t N>
bool fakeIsA(const Component* c) {
    // FakeKinds is a second base beside the component class, so this is a cast across to it; a
    // component that is no fake gives null and never matches.
    auto* f = dynamic_cast<const FakeKinds*>(c);
    // The name is looked up at call time, so fakeIsA<3> asks for whatever stands at index 3. The
    // size check makes an index not handed out yet answer false.
    return f && N < fakeNames().size() && f->has(fakeNames()[N]);
}

template <size_t... I>
constexpr auto fakeIsATable(std::index_sequence<I...>) {
    // Builds one function per index. A plain function pointer can't carry a name along, so the
    // index is fixed in its type instead.
    return std::array<bool (*)(const Component*), sizeof...(I)>{&fakeIsA<I>...};
}

// Registers class names for the fakes while alive, and puts back what was there before; a
// name that was not registered reads as unregistered again (it never matches).
class ScopedFakeClasses {
public:
    // Limits the different names used over the whole run, not per scope, because the name list
    // never shrinks. The 257th name would make table.at throw.
    static constexpr size_t capacity = 256;

    ScopedFakeClasses() = default;
    // A copy would restore the same saved entries a second time, possibly over a later
    // registration.
    ScopedFakeClasses(const ScopedFakeClasses&) = delete;
    ScopedFakeClasses& operator=(const ScopedFakeClasses&) = delete;
    ~ScopedFakeClasses() {
        // Works by adding again under the same name, so it relies on add replacing the entry that
        // the fake put there.
        auto& reg = ComponentRegistry::get();
        for (auto& [name, old] : saved_) {
            if (old) reg.add(*old);
            else reg.add({name, [] { return std::unique_ptr<Component>(); }, [](const Component*) { return false; }});
        }
    }

    void add(const std::string& name) {
        // A repeated name must stop here. Saving it again would record the fake's own entry as the
        // old one, and the destructor would then leave the fake in place.
        if (saved_.count(name)) return;
        static const auto table = fakeIsATable(std::make_index_sequence<capacity>{});
        auto& names = fakeNames();
        auto it = std::find(names.begin(), names.end(), name);
        // For a new name this equals the current size, which is the index push_back fills next:
        // with three names known, the fourth gets index 3. A name from an earlier scope gets its
        // old index back.
        size_t index = static_cast<size_t>(it - names.begin());
        if (it == names.end()) names.push_back(name);
        auto& reg = ComponentRegistry::get();
        const ComponentRegistry::Entry* old = reg.find(name);
        // The old entry is copied out before the add below, since the pointer leads into the
        // registry that is about to change.
        saved_[name] = old ? std::optional<ComponentRegistry::Entry>(*old) : std::nullopt;
        // The factory yields null: these names serve only for type checks, and fakes are created
        // under their own class names.
        reg.add({name, [] { return std::unique_ptr<Component>(); }, table.at(index)});
    }
    void add(std::initializer_list<std::string> names) {
        for (auto& n : names) add(n);
    }

private:
    // An empty optional marks a name that had no entry before this scope.
    std::map<std::string, std::optional<ComponentRegistry::Entry>> saved_;
};

// Every class name the four tables and the hand-written routes test.
inline void registerRoutingClasses(ScopedFakeClasses& classes) {
    // Rows may repeat a class name; add skips the ones this scope already holds.
    for (auto& r : RoutingTables::stoveRows()) classes.add({std::string(r.stoveClass), std::string(r.itemClass)});
    for (auto& r : RoutingTables::mainItemRows()) classes.add({std::string(r.plateClass), std::string(r.itemClass)});
    for (auto& r : RoutingTables::addOnRows()) {
        classes.add({std::string(r.group), std::string(r.plateKind)});
        for (auto c : r.itemClasses) classes.add(std::string(c));
    }
    for (auto& r : RoutingTables::holderRows()) classes.add({std::string(r.holderClass), std::string(r.itemClass)});
    classes.add({"Table5_ChickenSteamer", "Table2_Cucumber_Plate", "Table2_Salad_Cucumber"});
}

// Stands in for any restaurant's stove. It logs what it receives, then either runs the shared cook
// chain or just holds the item, so routing can be tested without cooking.
class FakeStove : public Stove, public FakeKinds {
    QF_COMPONENT(FakeStove)
public:
    // true: getItem runs the shared cook chain; false: it only takes the item.
    bool cooks = false;
    // Handed to the cook chain, and not filled in by RoutingKitchen::stove, so a test that sets
    // cooks assigns it too if the chain needs a manager.
    Ref<StoveManager> manager;
    std::vector<GameObject*> received;
    int tutorialCalls = 0;
    // What the restaurant's setTimes reads from the economy store.
    float cookSeconds = 3.0f;
    float burnSeconds = 4.0f;
    void setTimes() override {
        // Instant cooking shortens only the cook time to 0; the burn time stays as set.
        timeOfStoveForCook = isInstantCook ? 0.0f : cookSeconds;
        timeOfStoveForBurn = burnSeconds;
    }
    void getItem(GameObject* item) override {
        received.push_back(item);
        if (cooks) startCookChain(item, manager.get());
        else {
            // Marks the stove taken by hand, as the cook chain is not there to do it; otherwise
            // the next item would be routed to the same stove.
            isFree = false;
            itemOnStove = item;
        }
    }
    void playTutorial() override { ++tutorialCalls; }
    void visitFields(FieldVisitor& v) override {
        Stove::visitFields(v);
        // Listed after the base fields so that a copied stove keeps its class names. The logs and
        // counters are left off the list.
        v.field("kinds", kinds);
    }
};

// Records which slot the routing chose instead of building a dish. The overrides don't call
// Plate's own versions, so names, price and dish id are not worked out here.
class FakePlate : public Plate, public FakeKinds {
    QF_COMPONENT(FakePlate)
public:
    // Restaurant 7's bowl fields, read by name.
    int NumberOfIceCramCone = 0;
    bool isChocolateAdded = false;
    bool isWaferAdded = false;
    // Every target operation that ran, as "main", "adOn1" ... "adOn4".
    std::vector<std::string> calls;
    // Runs in step with calls: placed[i] is the item that calls[i] was made with.
    std::vector<GameObject*> placed;
    int autoServeOffers = 0;

    void placeMainItemInPlate(GameObject* item) override { take("main", item, isMainItemPlaced); }
    void adAdOn1(GameObject* item) override { take("adOn1", item, isAdOn1Added); }
    void adAdOn2(GameObject* item) override { take("adOn2", item, isAdOn2Added); }
    void adAdOn3(GameObject* item) override { take("adOn3", item, isAdOn3Added); }
    void adAdOn4(GameObject* item) override { take("adOn4", item, isAdOn4Added); }
    void serveAutoITem() override { ++autoServeOffers; }
    void visitFields(FieldVisitor& v) override {
        Plate::visitFields(v);
        // The text is the key by which the field is found, so renaming the member must leave the
        // string as it is.
        v.field("NumberOfIceCramCone", NumberOfIceCramCone);
        v.field("isChocolateAdded", isChocolateAdded);
        v.field("isWaferAdded", isWaferAdded);
        v.field("kinds", kinds);
    }

private:
    // Shared by the five targets. The flag is the caller's slot flag passed by reference, so
    // setting it closes that slot for later items.
    void take(const char* what, GameObject* item, bool& flag) {
        flag = true;
        calls.push_back(what);
        placed.push_back(item);
        // A null item is still logged and still fills the slot; only the move under the plate is
        // skipped.
        if (item) item->setParent(gameObject(), true);
    }
};

// A tappable item of any row's item class; it can name the holder it waits in.
class FakeItem : public CookingItem, public FakeKinds {
    QF_COMPONENT(FakeItem)
public:
    Ref<ReadyToServeItemHolder> readyToserveItemHolder;
    void visitFields(FieldVisitor& v) override {
        CookingItem::visitFields(v);
        v.field("readyToserveItemHolder", readyToserveItemHolder);
        v.field("kinds", kinds);
    }
};

class FakeReadyItem : public ReadyToServeItems, public FakeKinds {
    QF_COMPONENT(FakeReadyItem)
public:
    int autoServes = 0;
    // Counts offers instead of serving, so the item stays where it is and a test can check that
    // nothing was offered.
    void serveOrder() override { ++autoServes; }
    void visitFields(FieldVisitor& v) override {
        ReadyToServeItems::visitFields(v);
        v.field("kinds", kinds);
    }
};

// Adds nothing but the class names; landing and serving are the real holder's code, which is what
// the tests measure.
class FakeHolder : public ReadyToServeItemHolder, public FakeKinds {
    QF_COMPONENT(FakeHolder)
public:
    void visitFields(FieldVisitor& v) override {
        ReadyToServeItemHolder::visitFields(v);
        v.field("kinds", kinds);
    }
};

class FakeMaker : public Maker, public FakeKinds {
    QF_COMPONENT(FakeMaker)
public:
    // Seconds and stage are plain fields that a test sets before the cycle or the upgrade, in
    // place of values from the economy.
    int makeSeconds = 5;
    int instantSeconds = 0;
    int stage = 0;
    std::vector<GameObject*> steamed;
    // The instant time comes first and the normal time second; swapping them would make a boosted
    // machine slower.
    void startMaker() override { startMakeCycle(instantSeconds, makeSeconds); }
    void upgradeItem() override { applyUpgradeStage(stage); }
    void startSteamer(GameObject* chicken) override {
        steamed.push_back(chicken);
        // Keeps the steamer busy from here on, so the next chicken has to go to another one.
        isWorking = true;
    }
    void visitFields(FieldVisitor& v) override {
        Maker::visitFields(v);
        v.field("kinds", kinds);
    }
};

// The shared plate manager, with restaurant 3's batch plating recorded.
class RecordingPlateManager : public PlateManager {
    QF_COMPONENT(RecordingPlateManager)
public:
    std::vector<std::string> batches;
    // Notes only the kind of batch and drops the item, so no plate changes.
    void placeEmpanadaInPlate(GameObject*) override { batches.push_back("empanada"); }
    void placePieInPlate(GameObject*) override { batches.push_back("pie"); }
    void placeIcecreamInPlate(GameObject*) override { batches.push_back("icecream"); }
};

// Records what the shared routing tells the level driver; the job itself never starts.
class RoutingTable : public Table {
    QF_COMPONENT(RoutingTable)
public:
    std::vector<std::string> tutorialIds;
    std::vector<int> sideTargetReports;
    std::vector<std::string> cupColours;
    std::vector<GameObject*> servingOffers;
    int glassFills = 0;
    int cakeGlassFills = 0;

    void start() override {}
    void sendIDForTutorial(const std::string& id) override { tutorialIds.push_back(id); }
    void setSideTargetStatus(int n) override { sideTargetReports.push_back(n); }
    void UpgradeImageInCup(const std::string& c) override { cupColours.push_back(c); }
    void glassFilled() override { ++glassFills; }
    void cakeGlassFilled() override { ++cakeGlassFills; }
};

// One engine with the economy, the achievements, a recording table and every manager.
struct RoutingKitchen {
    // Declared first, as everything below is created through it. The raw pointers lead to its
    // objects and must not be used once it is gone.
    Engine engine;
    GameObject* root = nullptr;
    GameEconomy* economy = nullptr;
    AchievmentAndMissionHandler* achievements = nullptr;
    RoutingTable* table = nullptr;
    StoveManager* stoveManager = nullptr;
    RecordingPlateManager* plateManager = nullptr;
    ReadyToServeItemHolderManager* holderManager = nullptr;
    MakerManager* makerManager = nullptr;
    ItemManager* itemManager = nullptr;
    Dustbin* dustbin = nullptr;

    RoutingKitchen() {
        // The root has to exist before the first call of object, which falls back to it as the
        // parent.
        root = engine.createObject("Kitchen");
        // The economy and the achievements stand outside the kitchen root, so searches below the
        // root don't meet them.
        economy = engine.createObject("Economy")->addComponent<GameEconomy>();
        achievements = engine.createObject("Achievements")->addComponent<AchievmentAndMissionHandler>();
        table = object("Table")->addComponent<RoutingTable>();
        stoveManager = object("StoveManager")->addComponent<StoveManager>();
        plateManager = object("PlateManager")->addComponent<RecordingPlateManager>();
        holderManager = object("HolderManager")->addComponent<ReadyToServeItemHolderManager>();
        makerManager = object("MakerManager")->addComponent<MakerManager>();
        itemManager = object("ItemManager")->addComponent<ItemManager>();
        dustbin = object("Dustbin")->addComponent<Dustbin>();
        // Away from the origin, so that a thrown item has a distance to fly; the bin test's
        // half-way x of 450 depends on the 900 here.
        dustbin->transform().localPosition = {900.0f, -400.0f};
        // Table and managers are linked in both directions, because calls run both ways: the table
        // hands work to a manager, and managers report back to their table.
        table->stoveManager = stoveManager;
        table->plateManager = plateManager;
        table->readyToServeItemHolderManager = holderManager;
        table->makerManager = makerManager;
        table->itemManager = itemManager;
        table->dustbin = dustbin;
        stoveManager->table = table;
        plateManager->table = table;
        makerManager->table = table;
        itemManager->table = table;
        dustbin->table = table;
    }

    GameObject* object(const std::string& name, GameObject* parent = nullptr) {
        return engine.createObject(name, parent ? parent : root);
    }
    template <class T>
    T* fake(const std::string& name, std::initializer_list<std::string> kinds, GameObject* parent = nullptr) {
        T* c = object(name, parent)->addComponent<T>();
        // The names are set after the component is added, so code that runs during addComponent
        // still sees an empty list.
        c->kinds.assign(kinds.begin(), kinds.end());
        return c;
    }
    // An item object: an image with a cooked-image child, and a FakeItem of the given kinds.
    GameObject* item(std::initializer_list<std::string> kinds, const std::string& name = "Item") {
        GameObject* o = object(name);
        o->addComponent<Image>();
        // The cooked picture starts fully transparent, so the item looks raw.
        engine.createObject("Cooked", o)->addComponent<Image>()->setAlpha(0.0f);
        o->addComponent<FakeItem>()->kinds.assign(kinds.begin(), kinds.end());
        return o;
    }
    FakeStove* stove(std::initializer_list<std::string> kinds, bool freeAndOpen = true) {
        FakeStove* s = fake<FakeStove>("Stove", kinds);
        s->isFree = freeAndOpen;
        // Joining the manager's list is what lets routing find the stove, and stoves stand there
        // in the order they were created.
        stoveManager->stoves.push_back(s);
        return s;
    }
    FakePlate* plate(std::initializer_list<std::string> kinds) {
        FakePlate* p = fake<FakePlate>("Plate", kinds);
        plateManager->plates.push_back(p);
        return p;
    }
    FakeHolder* holder(std::initializer_list<std::string> kinds, bool freeAndOpen = true) {
        FakeHolder* h = fake<FakeHolder>("Holder", kinds);
        // The flag sets isFree alone; a test that needs another state changes the holder
        // afterwards.
        h->isFree = freeAndOpen;
        // Tests that wait for a landing add this quarter of a second to the make time.
        h->reachingTime = 0.25f;
        for (int i = 0; i < 2; ++i) {
            GameObject* p = object("Point" + std::to_string(i));
            // Two landing points, at x = 100 and x = 200, both at y = 50. They are children of the
            // root, not of the holder.
            p->transform().localPosition = {100.0f * static_cast<float>(i + 1), 50.0f};
            h->positionOfItem.push_back(p);
        }
        holderManager->readyToServeHolder.push_back(h);
        return h;
    }

    // The cast is not checked at run time, so it holds only while the engine is built on a
    // RecordingPlatform.
    RecordingPlatform& platform() { return static_cast<RecordingPlatform&>(engine.platform()); }
    // Tests both the reference and the object's own flag, so an object already marked as destroyed
    // counts as gone even while the reference still leads to it.
    bool alive(const Ref<GameObject>& o) { return o && !o->destroyed(); }
    void step(int frames = 1) {
        // Fixed frames of 1/60 s keep the timings the same on any machine: 0.25 s is 15 frames.
        for (int i = 0; i < frames; ++i) engine.step(1.0 / 60.0);
    }
    // Steps whole frames until at least seconds of unscaled time have passed.
    void run(double seconds) { step(static_cast<int>(seconds * 60.0 + 0.5)); }
};

} // namespace qf::test::routing
