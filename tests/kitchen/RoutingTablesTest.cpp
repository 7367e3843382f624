// The four routing tables, one table of cases each: which receiver takes an item, with which
// operation and tutorial id, and what stays or goes when nobody takes it.
#include "kitchen/RoutingHarness.h"
#include "kitchen/RoutingTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qf::test::routing {
namespace {

using Strings = std::vector<std::string>;

// How a routed item may end. Taken means one plate got exactly one operation; Stays means no plate
// was called and the item is still alive; Destroyed means it is gone; Batch means the plate
// manager recorded a batch name instead of calling a plate, and the item must still be alive
// afterwards.
enum class Outcome { Taken, Stays, Destroyed, Batch };

// Builds the second name a plate is registered under from the first six characters of its kind, so
// it relies on a one-digit restaurant number: "Table10_X" would be cut to "Table1".
std::string groupOf(const std::string& kind) {
    // "Table3_SoupPlate" -> "Table3_Plate"; restaurant 6's ice cups are spelt in lower case.
    std::string n = kind.substr(0, 6);
    // Only this one lower-case prefix is mapped: "table6_iceCups" gives "Table6_Plate", the same
    // group as "Table6_RicePlate". Without it the ice cups would land in a group of their own,
    // "table6_Plate".
    if (n == "table6") n = "Table6";
    return n + "_Plate";
}

// Common ground for the tests below. GoogleTest builds a new fixture object for each test, so the
// fake classes are set up anew and released again around each one.
class RoutingTablesTest : public ::testing::Test {
protected:
    // Runs before the test body, so the fake classes are in place before any kitchen is built from
    // their names.
    void SetUp() override { registerRoutingClasses(classes); }

    // Each case builds its own kitchen: the economy store is a single service per engine run.
    ScopedFakeClasses classes;
};

// ---- Raw items to stations

struct StationSetup {
    std::string kind;
    // The tables fill these fields by position: {"Table1_OctopusStove", false} is a busy station,
    // and {"Table1_OctopusStove", true, true} is a free but locked one. Changing the field order
    // would silently change the meaning of the rows.
    bool free = true;
    bool locked = false;
};

// One row of the station table. The two indexes count into the stoves list, in the order in which
// the stations are created.
struct StoveCase {
    const char* name;
    std::vector<StationSetup> stoves;
    std::string item;
    int ownStove = -1; // the station the item belongs to (occupiesStove)
    int taker = -1;    // -1: the raw item is destroyed
};

// Places one raw item per case and checks which station received it. The rows fix that the search
// goes in creation order, passes over busy, locked and foreign stations, and destroys the item
// when none is left. Dango differs: only the station it belongs to counts.
TEST_F(RoutingTablesTest, RawItemsGoToTheFirstFreeOpenStationOfTheirKind) {
    // A row that leaves off its last numbers keeps -1 for both, so it expects the item to be
    // destroyed. In the first dango row both fryers are free, yet the item must go to index 1
    // because that is its own; in the next row fryer 1 is busy, and the free fryer 0 must still
    // not take it.
    const std::vector<StoveCase> cases{
        {"octopus", {{"Table1_OctopusStove"}}, "Table1_Octopus", -1, 0},
        {"cuttlefish", {{"Table1_CuttleFishStove"}}, "Table1_CuttleFish", -1, 0},
        {"bread", {{"Table2_BreadStove"}}, "Table2_Bread", -1, 0},
        {"samosa", {{"Table2_SamosaStove"}}, "Table2_Samosa", -1, 0},
        {"egg", {{"Table2_EggStove"}}, "Table2_Egg", -1, 0},
        {"donut", {{"Table4_DonutStove"}}, "Table4_Donut", -1, 0},
        {"cake", {{"Table4_CakeStove"}}, "Table4_Cake", -1, 0},
        {"noodles", {{"Table5_NoodlesStove"}}, "Table5_Noodles", -1, 0},
        {"takoyaki", {{"Table5_TakoyakiFryer"}}, "Table5_Takoyaki", -1, 0},
        {"rice", {{"Table6_Rice1Stove"}}, "Table6_Rice1", -1, 0},
        {"cuttlefish 6", {{"Table6_CuttleFishStove"}}, "Table6_CuttleFish", -1, 0},
        {"wafers", {{"Table7_WaferStove"}}, "Table7_Wafers", -1, 0},
        {"first busy: the second", {{"Table1_OctopusStove", false}, {"Table1_OctopusStove"}}, "Table1_Octopus", -1, 1},
        {"both busy: destroyed", {{"Table1_OctopusStove", false}, {"Table1_OctopusStove", false}}, "Table1_Octopus"},
        {"locked first is skipped", {{"Table1_OctopusStove", true, true}, {"Table1_OctopusStove"}}, "Table1_Octopus", -1, 1},
        {"other kind is skipped", {{"Table1_CuttleFishStove"}, {"Table1_OctopusStove"}}, "Table1_Octopus", -1, 1},
        {"no station of the kind", {{"Table1_CuttleFishStove"}}, "Table1_Octopus"},
        {"restaurant 3 has no row", {{"Table3_EmpanadaFryer"}}, "Table3_Empanada"},
        {"dango to its own fryer", {{"Table5_DangoFryer"}, {"Table5_DangoFryer"}}, "Table5_Dango", 1, 1},
        {"dango whose fryer cooks is destroyed", {{"Table5_DangoFryer"}, {"Table5_DangoFryer", false}}, "Table5_Dango", 1},
        {"dango without a fryer of its own", {{"Table5_DangoFryer"}}, "Table5_Dango"},
    };
    for (const StoveCase& c : cases) {
        // Adds the case name to any failure message from this round of the loop, as the checks
        // themselves only print indexes and values.
        SCOPED_TRACE(c.name);
        RoutingKitchen kitchen;
        std::vector<FakeStove*> stoves;
        for (auto& s : c.stoves) {
            stoves.push_back(kitchen.stove({s.kind}, s.free));
            // The lock is set on the finished station, since the builder call is given only the
            // names and the free flag. It has to happen before the item is routed.
            stoves.back()->isLocked = s.locked;
        }
        GameObject* item = kitchen.item({c.item});
        // The link must be in place before placeItemOnStove, which decides by it for dango. The -1
        // of rows without an own station is filtered out first, as the cast would turn it into a
        // huge index.
        if (c.ownStove >= 0) item->getComponent<FakeItem>()->occupiesStove = stoves[static_cast<size_t>(c.ownStove)];
        // Taken before routing, because the item may be destroyed there; afterwards the liveness
        // check goes through this handle and not through the raw pointer.
        Ref<GameObject> ref(item);
        kitchen.stoveManager->placeItemOnStove(item);
        // Results are read only after one step of the kitchen. Keep that order when adding checks.
        kitchen.step();
        // Looks at the passed-over stations too, so an item handed to two stations fails. The
        // index is cast to int for the comparison: with taker -1 no station matches, and each must
        // have received nothing.
        for (size_t i = 0; i < stoves.size(); ++i)
            EXPECT_EQ(stoves[i]->received.size(), static_cast<int>(i) == c.taker ? 1u : 0u) << "stove " << i;
        EXPECT_EQ(kitchen.alive(ref), c.taker >= 0);
    }
}

// The item and station names fit each other like those of the other restaurants, but the outcome
// is that of an item without a station: the stove receives nothing and the item is destroyed.
TEST_F(RoutingTablesTest, AStationClassThatIsNotRegisteredNeverApplies) {
    RoutingKitchen k;
    FakeStove* stove = k.stove({"Table8_GrillStove"});
    GameObject* item = k.item({"Table8_Grill"});
    Ref<GameObject> ref(item);
    // The names are known to the fake but not to the registry.
    k.stoveManager->placeItemOnStove(item);
    k.step();
    EXPECT_TRUE(stove->received.empty());
    EXPECT_FALSE(k.alive(ref));
}

// ---- Cooked main items to plates

struct PlateSetup {
    // The fields are filled by position in the tables, so their order matters:
    // {"Table2_SamosaPlate", true, false, false, true} is an unlocked plate with its main item and
    // slot 2 filled. To reach inGroup a row has to spell out all seven flags.
    std::string kind;
    bool main = false;
    bool locked = false;
    bool adOn1 = false;
    bool adOn2 = false;
    bool adOn3 = false;
    bool adOn4 = false;
    bool inGroup = true; // also of its restaurant's plate group
};

// Shorthand for the commonest add-on setup: main item placed, unlocked, four open slots and a
// member of its group. Callers may change the returned copy further.
PlateSetup withMain(std::string kind) {
    PlateSetup p{std::move(kind)};
    p.main = true;
    return p;
}

// One row for both plate tests. Trailing fields may be left off; the defaults then expect plate 0
// to take the item, no tutorial id and no debug line.
struct RouteCase {
    const char* name;
    std::vector<PlateSetup> plates;
    std::string item;
    // Written to the economy's levelNumber before routing; the tutorial id expected in a row
    // depends on it. Rows that do not care about tutorials use 0, for which no id is expected.
    int level = 0;
    // Preference keys and values stored before routing. Only the cooked main item test writes
    // them; the add-on test does not read this field.
    std::vector<std::pair<std::string, int>> flags;
    Outcome outcome = Outcome::Taken;
    // Index into plates, looked at only when the outcome is Taken. The 0 in rows that stay or are
    // destroyed has no meaning.
    int taker = 0;
    std::string call;     // the target operation, or the batch name
    // Compared as a whole list, so an empty one demands that nothing was sent.
    Strings ids;          // tutorial ids sent
    // Whether the log line that the calling test passes to expectRoute must appear exactly once;
    // otherwise it must not appear at all.
    bool debugLine = false;
};

// Creates the plates in row order and returns them in the same order, so an index in a RouteCase
// fits both lists.
std::vector<FakePlate*> buildPlates(RoutingKitchen& k, const std::vector<PlateSetup>& defs) {
    std::vector<FakePlate*> out;
    for (auto& s : defs) {
        // A plate outside the group carries only its own kind name. The row "plate outside every
        // group" relies on this: an octopus plate with its main item placed and open slots still
        // gets no salad.
        FakePlate* p = s.inGroup ? k.plate({s.kind, groupOf(s.kind)}) : k.plate({s.kind});
        // The state is written straight into the fields instead of being reached through plate
        // operations, so calls holds only what the routing under test adds.
        p->isMainItemPlaced = s.main;
        p->isLocked = s.locked;
        p->isAdOn1Added = s.adOn1;
        p->isAdOn2Added = s.adOn2;
        p->isAdOn3Added = s.adOn3;
        p->isAdOn4Added = s.adOn4;
        out.push_back(p);
    }
    return out;
}

// Compares everything a routing may leave behind: plate calls, batches, tutorial ids, the item's
// life and the debug line. Call it after the kitchen has stepped. The debug line is a parameter
// because the two plate tests look for different texts.
void expectRoute(RoutingKitchen& k, const RouteCase& c, const std::vector<FakePlate*>& plates, const Ref<GameObject>& item,
                 std::string_view debugLine) {
    for (size_t i = 0; i < plates.size(); ++i) {
        // The outcome is tested first because taker defaults to 0; without that, a row that stays
        // or is destroyed would expect plate 0 to take the item.
        const bool takes = c.outcome == Outcome::Taken && static_cast<int>(i) == c.taker;
        // The braces make a list of one element, so the taker must have had this single operation
        // and no second one, and the other plates none.
        EXPECT_EQ(plates[i]->calls, takes ? Strings{c.call} : Strings{}) << "plate " << i;
    }
    EXPECT_EQ(k.plateManager->batches, c.outcome == Outcome::Batch ? Strings{c.call} : Strings{});
    EXPECT_EQ(k.table->tutorialIds, c.ids);
    // A batch counts as not destroyed: the item that set it off has to be alive after the step.
    EXPECT_EQ(k.alive(item), c.outcome != Outcome::Destroyed);
    auto& logs = k.platform().logs;
    // Counts entries equal to the whole text; a longer log entry that merely contains it does not
    // count.
    EXPECT_EQ(std::count(logs.begin(), logs.end(), std::string(debugLine)), c.debugLine ? 1 : 0);
}

// Routes one cooked item per case through placeCookingItemInPlate. Usually the first unlocked
// plate of the kind without a main item gets "main". The rows also fix the exceptions: the egg
// fills slot 2 of a plate that already has its main item, three kinds of restaurant 3 start a
// batch, and ice has its own rule for full cups.
TEST_F(RoutingTablesTest, CookedMainItemsGoToTheFirstPlateOfTheirKindWithoutAMainItem) {
    // Preference key used at level 1. With value 1 the octopus sends T1_A1; with 2, or with
    // nothing stored, it sends no id. At level 3 the id T1_A2 is sent without any flag.
    const std::string steak(GameConstants::table1SteakToturial);
    const std::string tikka(GameConstants::table1TikkaToturial);
    const std::string lobster(GameConstants::table2SamosaToturial);
    // This key is two constants joined together. At level 24 only the joined key set to 1 sends
    // T2_B2; the first constant alone, set to 1, sends nothing.
    const std::string lobsterSalad = lobster + std::string(GameConstants::table2SamosaSaladToturial);
    using O = Outcome;
    // The ice rows pin a search that ends at index 2. With cups 0 to 2 taken the item is destroyed
    // even though cup 3 is free, but with only two cups, both taken, it stays and logs the debug
    // line. The batch rows show that plate state does not matter there: the empanada plate already
    // has its main item and the ice cream plate is locked, yet both batches start.
    const std::vector<RouteCase> cases{
        {"octopus, level 1, not yet played", {{"Table1_OctopusPlate"}}, "Table1_Octopus", 1, {}, O::Taken, 0, "main", {}},
        {"octopus, level 1, played flag", {{"Table1_OctopusPlate"}}, "Table1_Octopus", 1, {{steak, 1}}, O::Taken, 0, "main", {"T1_A1"}},
        {"octopus, level 1, flag 2", {{"Table1_OctopusPlate"}}, "Table1_Octopus", 1, {{steak, 2}}, O::Taken, 0, "main", {}},
        {"octopus, level 3", {{"Table1_OctopusPlate"}}, "Table1_Octopus", 3, {}, O::Taken, 0, "main", {"T1_A2"}},
        {"octopus, level 9", {{"Table1_OctopusPlate"}}, "Table1_Octopus", 9, {}, O::Taken, 0, "main", {"T1_A4"}},
        {"octopus, level 2", {{"Table1_OctopusPlate"}}, "Table1_Octopus", 2, {}, O::Taken, 0, "main", {}},
        {"cuttlefish, level 1, played", {{"Table1_CuttleFishPlate"}}, "Table1_CuttleFish", 1, {{tikka, 1}}, O::Taken, 0, "main", {"T1_B1"}},
        {"cuttlefish, level 10", {{"Table1_CuttleFishPlate"}}, "Table1_CuttleFish", 10, {}, O::Taken, 0, "main", {"T1_B4"}},
        {"taken plate: the next", {withMain("Table1_OctopusPlate"), {"Table1_OctopusPlate"}}, "Table1_Octopus", 0, {}, O::Taken, 1, "main"},
        {"locked plate: the next", {{"Table1_OctopusPlate", false, true}, {"Table1_OctopusPlate"}}, "Table1_Octopus", 0, {}, O::Taken, 1, "main"},
        {"other kind: the next", {{"Table1_CuttleFishPlate"}, {"Table1_OctopusPlate"}}, "Table1_Octopus", 0, {}, O::Taken, 1, "main"},
        {"no plate: stays on the stove", {withMain("Table1_OctopusPlate")}, "Table1_Octopus", 3, {}, O::Stays, 0, "", {}, true},
        {"bread, level 21, played", {{"Table2_BreadPlate"}}, "Table2_Bread", 21, {{std::string(GameConstants::table2BreadToturial), 1}}, O::Taken, 0, "main", {"T2_A1"}},
        {"bread, level 25", {{"Table2_BreadPlate"}}, "Table2_Bread", 25, {}, O::Taken, 0, "main", {"T2_A3"}},
        {"samosa, level 24, salad flag", {{"Table2_SamosaPlate"}}, "Table2_Samosa", 24, {{lobsterSalad, 1}}, O::Taken, 0, "main", {"T2_B2"}},
        {"samosa, level 24, lobster flag only", {{"Table2_SamosaPlate"}}, "Table2_Samosa", 24, {{lobster, 1}}, O::Taken, 0, "main", {}},
        {"egg into slot 2 past a plate without its main item", {{"Table2_SamosaPlate"}, withMain("Table2_SamosaPlate")}, "Table2_Egg", 27, {}, O::Taken, 1, "adOn2", {"T2_B3"}},
        {"egg with slot 2 taken stays", {{"Table2_SamosaPlate", true, false, false, true}}, "Table2_Egg", 27, {}, O::Stays, 0, "", {}, true},
        {"empanada: batch at the first plate", {withMain("Table3_EmpanadaPlate")}, "Table3_Empanada", 0, {}, O::Batch, 0, "empanada"},
        {"pie: batch", {{"Table3_PiePlate"}}, "Table3_Pie", 0, {}, O::Batch, 0, "pie"},
        {"ice cream: batch", {{"Table3_IceCreamPlate", false, true}}, "Table3_Ice_Cream", 0, {}, O::Batch, 0, "icecream"},
        {"soup, level 63", {{"Table3_SoupPlate"}}, "Table3_Soup", 63, {}, O::Taken, 0, "main", {"T3_B3"}},
        {"donut, level 87", {{"Table4_DonutPlate"}}, "Table4_Donut", 87, {}, O::Taken, 0, "main", {"T4_A2"}},
        {"cake, level 89", {{"Table4_CakePlate"}}, "Table4_Cake", 89, {}, O::Taken, 0, "main", {"T4_B2"}},
        {"dango, event level 5", {{"Table5_DangoPlate"}}, "Table5_Dango", 5, {}, O::Taken, 0, "main", {"T5_A2"}},
        {"noodles, event level 6", {{"Table5_NoodlesPlate"}}, "Table5_Noodles", 6, {}, O::Taken, 0, "main", {"T5_B2"}},
        {"takoyaki, event level 7", {{"Table5_TakoyakiPlate"}}, "Table5_Takoyaki", 7, {}, O::Taken, 0, "main", {"T5_C2"}},
        {"rice, level 129", {{"Table6_RicePlate"}}, "Table6_Rice1", 129, {}, O::Taken, 0, "main", {"T6_A5"}},
        {"cuttlefish 6, level 125", {{"Table6_CuttleFishPlate"}}, "Table6_CuttleFish", 125, {}, O::Taken, 0, "main", {"T6_B2"}},
        {"ice, level 127", {{"table6_iceCups"}}, "Table6_Ice", 127, {}, O::Taken, 0, "main", {"T6_C2"}},
        {"ice: cup 1 free", {withMain("table6_iceCups"), {"table6_iceCups"}, withMain("table6_iceCups")}, "Table6_Ice", 0, {}, O::Taken, 1, "main"},
        {"ice: cups up to index 2 taken", {withMain("table6_iceCups"), withMain("table6_iceCups"), withMain("table6_iceCups"), {"table6_iceCups"}}, "Table6_Ice", 0, {}, O::Destroyed},
        {"ice: only two cups, both taken", {withMain("table6_iceCups"), withMain("table6_iceCups")}, "Table6_Ice", 0, {}, O::Stays, 0, "", {}, true},
        {"wafers, level 162", {{"Table7_WaferPlate"}}, "Table7_Wafers", 162, {}, O::Taken, 0, "main", {"T7_D13"}},
        {"unregistered plate kind", {{"Table9_Plate", false, false, false, false, false, false, false}}, "Table1_Octopus", 0, {}, O::Stays, 0, "", {}, true},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.name);
        RoutingKitchen kitchen;
        auto plates = buildPlates(kitchen, c.plates);
        // Level and flags must be set before the routing call, since the tutorial id is chosen
        // from them: level 1 with the steak key at 1 gives T1_A1, level 2 gives none.
        kitchen.economy->levelNumber = c.level;
        for (auto& [key, value] : c.flags) kitchen.economy->setPreffrenceValue(key, value);
        GameObject* item = kitchen.item({c.item});
        Ref<GameObject> ref(item);
        kitchen.plateManager->placeCookingItemInPlate(item);
        kitchen.step();
        // The no-place line is expected only in rows where the item stays. The destroyed ice item
        // must leave no such line.
        expectRoute(kitchen, c, plates, ref, RoutingTables::noPlaceDebugLine);
    }
}

// ---- Add-ons to plate slots

TEST_F(RoutingTablesTest, AddOnsGoToTheFirstPlateWhoseSlotForThemIsOpen) {
    using O = Outcome;
    // A plate with its main item and exactly one filled slot: full("Table1_OctopusPlate", 1)
    // refuses a salad but would still take a sandwich in slot 2. A number outside 1 to 4 leaves
    // the four slots open.
    auto full = [](std::string kind, int slot) {
        PlateSetup p = withMain(std::move(kind));
        p.adOn1 = slot == 1;
        p.adOn2 = slot == 2;
        p.adOn3 = slot == 3;
        p.adOn4 = slot == 4;
        return p;
    };
    // Like full, but for several slots at once; slot 4 stays open. The corn row uses it to put the
    // chicken in slot 3, without which a soup plate refuses corn.
    auto filled = [](std::string kind, bool a1, bool a2, bool a3) {
        PlateSetup p = withMain(std::move(kind));
        p.adOn1 = a1, p.adOn2 = a2, p.adOn3 = a3;
        return p;
    };
    // Three plates, because the egg stays only if noodle plates 0 to 2 have their slot 1 filled.
    // With a dango plate at index 2 instead, the egg is destroyed.
    const std::vector<PlateSetup> noodlesFull{full("Table5_NoodlesPlate", 1), full("Table5_NoodlesPlate", 1),
                                             full("Table5_NoodlesPlate", 1)};
    std::vector<PlateSetup> ricePlatesFull;
    // Nine plates cover indexes 0 to 8, with slot 4 filled on each. In this same kitchen the rice
    // add-on and the lemon stay and log a line, while the chilli is destroyed.
    for (int i = 0; i < 9; ++i) ricePlatesFull.push_back(full("Table6_RicePlate", 4));
    // The setup has no field for the scoop count, so the rows with this bowl rest on the fake's
    // starting count. The refusals are covered by the next test, which sets the count itself.
    PlateSetup bowl = withMain("Table7_IceCreamPlate");
    // An add-on normally needs a plate of its kind with the main item placed and its own slot
    // open, or it is destroyed. Exceptions to keep in mind: scoops and sticks call "main" on a
    // bowl that already has its main item; restaurant 7's cake calls "main" on an empty, unlocked
    // plate; cone ice cream without a cake stays; fruit needs the syrup in slot 1 first. Items
    // that stay log a line only in the two rice plate rows.
    const std::vector<RouteCase> cases{
        {"sauce without a main item is destroyed", {{"Table1_CuttleFishPlate"}}, "Table1_CuttleFishSauce", 10, {}, O::Destroyed},
        {"octopus salad past a filled slot 1", {full("Table1_OctopusPlate", 1), withMain("Table1_OctopusPlate")}, "Table1_OctopusSalad", 5, {}, O::Taken, 1, "adOn1", {"T1_A3"}},
        {"sandwich, level 3", {withMain("Table1_OctopusPlate")}, "Table1_OctopusSandwich", 3, {}, O::Taken, 0, "adOn2", {"T1_A2"}},
        {"fries, level 9", {withMain("Table1_OctopusPlate")}, "Table1_OctopusFries", 9, {}, O::Taken, 0, "adOn3", {"T1_A4"}},
        {"cuttlefish salad, level 4", {withMain("Table1_CuttleFishPlate")}, "Table1_CuttleFishSalad", 4, {}, O::Taken, 0, "adOn1", {"T1_B2"}},
        {"cuttlefish bread, level 7", {withMain("Table1_CuttleFishPlate")}, "Table1_CuttleFishBread", 7, {}, O::Taken, 0, "adOn3", {"T1_B3"}},
        {"cuttlefish sauce, level 10", {withMain("Table1_CuttleFishPlate")}, "Table1_CuttleFishSauce", 10, {}, O::Taken, 0, "adOn2", {"T1_B4"}},
        {"octopus salad onto a cuttlefish plate", {withMain("Table1_CuttleFishPlate")}, "Table1_OctopusSalad", 0, {}, O::Destroyed},
        {"plate outside every group", {{"Table1_OctopusPlate", true, false, false, false, false, false, false}}, "Table1_OctopusSalad", 0, {}, O::Destroyed},
        {"bread salad, level 25", {withMain("Table2_BreadPlate")}, "Table2_BreadSalad", 25, {}, O::Taken, 0, "adOn2", {"T2_A3"}},
        {"gram, level 25", {withMain("Table2_BreadPlate")}, "Table2_Gram", 25, {}, O::Taken, 0, "adOn3", {"T2_A3"}},
        {"samosa salad, level 27", {withMain("Table2_SamosaPlate")}, "Table2_SamosaSalad", 27, {}, O::Taken, 0, "adOn1", {"T2_B3"}},
        {"green sauce, level 48", {withMain("Table3_EmpanadaPlate")}, "Table3_Green_Sauce", 48, {}, O::Taken, 0, "adOn1", {"T3_A2"}},
        {"red sauce, level 55", {withMain("Table3_EmpanadaPlate")}, "Table3_Red_Sauce", 55, {}, O::Taken, 0, "adOn2", {"T3_A3"}},
        {"tomato, level 63", {withMain("Table3_SoupPlate")}, "Table3_Tomato", 63, {}, O::Taken, 0, "adOn1", {"T3_B3"}},
        {"chicken, level 63", {withMain("Table3_SoupPlate")}, "Table3_Chicken", 63, {}, O::Taken, 0, "adOn3", {"T3_B2"}},
        {"corn before the chicken is destroyed", {withMain("Table3_SoupPlate")}, "Table3_Corn", 53, {}, O::Destroyed},
        {"corn after the chicken, level 53", {filled("Table3_SoupPlate", false, false, true)}, "Table3_Corn", 53, {}, O::Taken, 0, "adOn2", {"T3_B2"}},
        {"cream, level 49", {withMain("Table3_PiePlate")}, "Table3_Cream", 49, {}, O::Taken, 0, "adOn1", {"T3_D2"}},
        {"pie mango, level 57", {withMain("Table3_PiePlate")}, "Table3_PieMango", 57, {}, O::Taken, 0, "adOn2", {"T3_D3"}},
        {"pie strawberry, level 61", {withMain("Table3_PiePlate")}, "Table3_PieStrawberry", 61, {}, O::Taken, 0, "adOn3", {"T3_D4"}},
        {"pista, level 55", {withMain("Table3_IceCreamPlate")}, "Table3_Pista", 55, {}, O::Taken, 0, "adOn1", {"T3_A3"}},
        {"mango, level 59", {withMain("Table3_IceCreamPlate")}, "Table3_Mango", 59, {}, O::Taken, 0, "adOn2", {"T3_C3"}},
        {"strawberry, level 65", {withMain("Table3_IceCreamPlate")}, "Table3_Strawberry", 65, {}, O::Taken, 0, "adOn2", {"T3_C4"}},
        {"donut flavour, level 81", {withMain("Table4_DonutPlate")}, "Table4_MangoDonutFlavour", 81, {}, O::Taken, 0, "adOn1", {"T4_A1"}},
        {"donut topping", {withMain("Table4_DonutPlate")}, "Table4_RedSparkle", 0, {}, O::Taken, 0, "adOn2"},
        {"cake flavour, level 81", {withMain("Table4_CakePlate")}, "Table4_ChoclateCakeFlavour", 81, {}, O::Taken, 0, "adOn1", {"T4_B1"}},
        {"cake topping", {withMain("Table4_CakePlate")}, "Table4_PineApple", 0, {}, O::Taken, 0, "adOn2"},
        {"egg, event level 6, plate 1 open", {full("Table5_NoodlesPlate", 1), withMain("Table5_NoodlesPlate")}, "Table5_Egg", 6, {}, O::Taken, 1, "adOn1", {"T5_B2"}},
        {"egg with noodle plates 0 to 2 full stays", noodlesFull, "Table5_Egg", 0, {}, O::Stays},
        {"chicken with noodle plates 0 to 2 full stays", {full("Table5_NoodlesPlate", 3), full("Table5_NoodlesPlate", 3), full("Table5_NoodlesPlate", 3)}, "Table5_Chicken", 0, {}, O::Stays},
        {"corn with noodle plates 0 to 2 full is destroyed", {full("Table5_NoodlesPlate", 2), full("Table5_NoodlesPlate", 2), full("Table5_NoodlesPlate", 2)}, "Table5_Corn", 0, {}, O::Destroyed},
        {"egg with no noodle plate at index 2 is destroyed", {full("Table5_NoodlesPlate", 1), full("Table5_NoodlesPlate", 1), withMain("Table5_DangoPlate")}, "Table5_Egg", 0, {}, O::Destroyed},
        {"green lever, event level 13", {withMain("Table5_TakoyakiPlate")}, "Table5_GreenLever", 13, {}, O::Taken, 0, "adOn1", {"T5_C3"}},
        {"maple syrup, event level 15", {withMain("Table5_DangoPlate")}, "Table5_MapleSyrup", 15, {}, O::Taken, 0, "adOn3", {"T5_A4"}},
        {"fruit before the syrup is destroyed", {withMain("table6_iceCups")}, "Table6_Banana", 0, {}, O::Destroyed},
        {"fruit after the syrup, level 133", {full("table6_iceCups", 1)}, "Table6_Berries", 133, {}, O::Taken, 0, "adOn2", {"T6_C3"}},
        {"purple syrup, level 127", {withMain("table6_iceCups")}, "Table6_PurpleFlavour", 127, {}, O::Taken, 0, "adOn1", {"T6_C2"}},
        {"crab, level 121", {withMain("Table6_RicePlate")}, "Table6_Crab", 121, {}, O::Taken, 0, "adOn1", {"T6_A1"}},
        {"shrimps", {withMain("Table6_RicePlate")}, "Table6_Shrimps", 0, {}, O::Taken, 0, "adOn3"},
        {"chilli into slot 4, level 145", {withMain("Table6_RicePlate")}, "Table6_Chilli", 145, {}, O::Taken, 0, "adOn4", {"T6_A7"}},
        {"rice add-on with rice plates 0 to 8 full stays", ricePlatesFull, "Table6_RiceAsAdon", 0, {}, O::Stays, 0, "", {}, true},
        {"lemon with rice plates 0 to 8 full stays", ricePlatesFull, "Table6_Lemon", 0, {}, O::Stays, 0, "", {}, true},
        {"chilli with rice plates 0 to 8 full is destroyed", ricePlatesFull, "Table6_Chilli", 0, {}, O::Destroyed},
        {"white sauce, level 131", {withMain("Table6_CuttleFishPlate")}, "Table6_WhiteSauce", 131, {}, O::Taken, 0, "adOn2", {"T6_B3"}},
        {"scoop with two on the bowl", {bowl}, "Table7_IceCream_Pista", 165, {}, O::Taken, 0, "main", {"T7_A1"}},
        {"chocolate stick", {bowl}, "Table7_IceCreamChocolate", 0, {}, O::Taken, 0, "main"},
        {"wafer stick without a scoop", {{"Table7_IceCreamPlate"}}, "Table7_IceCreamWaffer", 0, {}, O::Destroyed},
        {"berries", {bowl}, "Table7_IceCreamBerries", 0, {}, O::Taken, 0, "adOn1"},
        {"candies", {bowl}, "Table7_IceCreamCandies", 0, {}, O::Taken, 0, "adOn3"},
        {"flower choco", {withMain("Table7_WaferPlate")}, "Table7_Flower_choco", 0, {}, O::Taken, 0, "adOn1"},
        {"cake onto an empty cake plate, level 161", {{"Table7_CakePlate"}}, "Table7_Cake", 161, {}, O::Taken, 0, "main", {"T7_D1"}},
        {"cake onto a locked cake plate", {{"Table7_CakePlate", false, true}}, "Table7_Cake", 0, {}, O::Destroyed},
        {"cone ice cream onto a cake", {withMain("Table7_CakePlate")}, "Table7_Cake_IceCream", 168, {}, O::Taken, 0, "adOn1", {"T7_B2"}},
        {"unplaced cone ice cream stays", {{"Table7_CakePlate"}}, "Table7_Cake_IceCream", 0, {}, O::Stays},
        {"cake chocolate", {withMain("Table7_CakePlate")}, "Table7_Cake_Chocolate", 0, {}, O::Taken, 0, "adOn3"},
    };
    // Same course as for the cooked items, but through adAdOn and without storing flags; a flag
    // written into one of these rows would have no effect.
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.name);
        RoutingKitchen kitchen;
        auto plates = buildPlates(kitchen, c.plates);
        kitchen.economy->levelNumber = c.level;
        GameObject* item = kitchen.item({c.item});
        Ref<GameObject> ref(item);
        kitchen.plateManager->adAdOn(item);
        kitchen.step();
        expectRoute(kitchen, c, plates, ref, RoutingTables::riceStaysDebugLine);
        // The purple syrup must report its colour to the table exactly once. Checking the other
        // rows for an empty list makes sure that no other item reports a cup colour.
        EXPECT_EQ(kitchen.table->cupColours, c.item == "Table6_PurpleFlavour" ? Strings{"purple"} : Strings{});
    }
}

// Shows the refusing side of the bowl rows above: the same bowl, which takes a scoop and a
// chocolate stick at its starting state, refuses both once its count is 3 and its chocolate flag
// is set.
TEST_F(RoutingTablesTest, ScoopsAndSticksReadTheBowlsOwnCounts) {
    RoutingKitchen k;
    FakePlate* bowl = buildPlates(k, {withMain("Table7_IceCreamPlate")})[0];
    bowl->NumberOfIceCramCone = 3;
    bowl->isChocolateAdded = true;
    GameObject* scoop = k.item({"Table7_IceCream_Mango"});
    GameObject* stick = k.item({"Table7_IceCreamChocolate"});
    // Both handles are taken before either item is routed, as both items are expected to be
    // destroyed.
    Ref<GameObject> scoopRef(scoop), stickRef(stick);
    k.plateManager->adAdOn(scoop);
    k.plateManager->adAdOn(stick);
    k.step();
    EXPECT_TRUE(bowl->calls.empty());
    EXPECT_FALSE(k.alive(scoopRef));
    EXPECT_FALSE(k.alive(stickRef));
}

TEST_F(RoutingTablesTest, APlateOnItsWayToACustomerTakesNothingMore) {
    RoutingKitchen k;
    // Two pairs of equal plates, so that each departing plate has an open twin behind it. The item
    // must then pass over the first and reach the second, which tells a skipped plate from a
    // search that simply stops.
    auto plates = buildPlates(k, {withMain("Table1_OctopusPlate"), withMain("Table1_OctopusPlate"),
                                  withMain("Table2_SamosaPlate"), withMain("Table2_SamosaPlate")});
    plates[0]->isSentToCustomer = true;
    plates[2]->isSentToCustomer = true;
    k.plateManager->adAdOn(k.item({"Table1_OctopusSalad"}));
    // The egg enters through the cooked item route although it fills an add-on slot, so this
    // covers the second search, on plates 2 and 3.
    k.plateManager->placeCookingItemInPlate(k.item({"Table2_Egg"}));
    k.step();
    EXPECT_TRUE(plates[0]->calls.empty());
    EXPECT_EQ(plates[1]->calls.size(), 1u);
    EXPECT_TRUE(plates[2]->calls.empty());
    EXPECT_EQ(plates[3]->calls.size(), 1u);
}

// Checks where a flavour or topping is put among the plate's children, which the call lists of the
// other tests do not show.
TEST_F(RoutingTablesTest, FlavoursAndToppingsTakeTheirDrawingPlace) {
    struct Case {
        const char* plate;
        const char* item;
        // True if the item must become the plate's first child, false if it must come last.
        bool first;
    };
    for (const Case& c : {Case{"Table4_DonutPlate", "Table4_Strabery_Flavour", true},
                          Case{"Table4_DonutPlate", "Table4_Coconut", true},
                          Case{"Table4_CakePlate", "Table4_CreamCake", false},
                          Case{"Table4_CakePlate", "Table4_BerriesCake", true}}) {
        SCOPED_TRACE(c.item);
        RoutingKitchen kitchen;
        FakePlate* plate = buildPlates(kitchen, {withMain(c.plate)})[0];
        // Two items already on the plate.
        kitchen.object("Main", plate->gameObject());
        // These two children hold indexes 0 and 1, so an item appended at the end gets index 2 and
        // one moved to the front gets 0. With an empty plate both would be 0 and the cases could
        // not be told apart.
        kitchen.object("Other", plate->gameObject());
        GameObject* item = kitchen.item({c.item});
        kitchen.plateManager->adAdOn(item);
        // The sibling index only means something under the expected parent, so a failure here ends
        // the test at once. There is no step before it: the item must hang on the plate as soon as
        // adAdOn returns.
        ASSERT_EQ(item->parent(), plate->gameObject());
        EXPECT_EQ(item->siblingIndex(), c.first ? 0 : 2);
    }
}

TEST_F(RoutingTablesTest, LineTutorialsSendTheirIdOnTheirLevelsOnly) {
    RoutingKitchen k;
    struct Case {
        // Pointer to the member function under test, so that one loop can call the different
        // tutorial methods.
        void (PlateManager::*op)();
        int level;
        const char* id; // empty: nothing sent
    };
    // The rows pair levels that send an id with levels that do not: restaurant 7 sends T7_D3 at
    // 177 but nothing at 176, and the donut line sends T4_A1 at 81 but nothing at 89.
    const std::vector<Case> cases{
        {&PlateManager::playTutorialForTable_4_Donut, 81, "T4_A1"},
        {&PlateManager::playTutorialForTable_4_Donut, 106, "T4_A7"},
        {&PlateManager::playTutorialForTable_4_Donut, 89, ""},
        {&PlateManager::playToturialFor_Table_4_Cake, 108, "T4_B7"},
        {&PlateManager::playTutorialFor_Table_5_Dango, 11, "T5_A3"},
        {&PlateManager::playTutorialFor_Table_5_Noodles, 16, "T5_B4"},
        {&PlateManager::playTutorialFor_Table_5_Tokoyaki, 1, "T5_C1"},
        {&PlateManager::playToturialFor_Table_6_Rice, 135, "T6_A3"},
        {&PlateManager::playToturialFor_Table_6_Rice, 141, "T6_A4"},
        {&PlateManager::playToturialFor_Table_6_CulterFish, 121, "T6_B1"},
        {&PlateManager::playToturialFor_Table_6_IceCup, 143, "T6_C5"},
        {&PlateManager::playTutorialForTable7, 184, "T7_D37"},
        {&PlateManager::playTutorialForTable7, 177, "T7_D3"},
        {&PlateManager::playTutorialForTable7, 176, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // One kitchen serves the whole table here, so the ids of the previous case have to be
        // cleared or they would show up in this comparison.
        k.table->tutorialIds.clear();
        k.economy->levelNumber = c.level;
        (k.plateManager->*c.op)();
        // Tests the first character of the id: for an empty text it is the terminator, and the
        // expected list is empty.
        EXPECT_EQ(k.table->tutorialIds, *c.id ? Strings{c.id} : Strings{});
    }
}

// ---- Machine products to holders

TEST_F(RoutingTablesTest, ProductsGoToTheFirstFreeOpenHolderOfTheirKind) {
    // Filled by position like the station setup: names first, then free, then locked.
    struct HolderSetup {
        std::string kind;
        bool free = true;
        bool locked = false;
    };
    struct Case {
        const char* name;
        std::vector<HolderSetup> holders;
        std::string item;
        // Index of the holder that must end up with the product; -1 means that no holder takes it
        // and it is destroyed.
        int taker = -1;
    };
    std::vector<Case> cases;
    // One plain case is made from each row of the holder table, so a new row is tested without
    // being added here. The case name only borrows the row's characters, which must be
    // null-terminated and outlive this loop; the two class names are copied into strings.
    for (const HolderRow& row : RoutingTables::holderRows())
        cases.push_back({row.itemClass.data(), {{std::string(row.holderClass)}}, std::string(row.itemClass), 0});
    // The holder class is spelt "Tabl1_" while the product is "Table1_". Keep both spellings: the
    // lookup goes by these exact names, and a corrected one would no longer match.
    cases.push_back({"first busy: the second", {{"Tabl1_JuiceHolder", false}, {"Tabl1_JuiceHolder"}}, "Table1_Juice", 1});
    cases.push_back({"both busy: destroyed", {{"Tabl1_JuiceHolder", false}, {"Tabl1_JuiceHolder", false}}, "Table1_Juice"});
    // Being free is not enough: a locked holder is passed over, and as there is no other one the
    // product is destroyed.
    cases.push_back({"locked and free: never", {{"Tabl1_JuiceHolder", true, true}}, "Table1_Juice"});
    cases.push_back({"other kind is skipped", {{"Tabl1_CakeHolder"}, {"Tabl1_JuiceHolder"}}, "Table1_Juice", 1});
    cases.push_back({"restaurant 2's juice has no row", {{"Table3_JuiceHolder"}}, "Table2_Juice"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoutingKitchen kitchen;
        std::vector<FakeHolder*> holders;
        for (auto& h : c.holders) {
            holders.push_back(kitchen.holder({h.kind}, h.free));
            holders.back()->isLocked = h.locked;
        }
        GameObject* product = kitchen.item({c.item});
        Ref<GameObject> ref(product);
        kitchen.holderManager->sendReadyToServeItemOnPosition(product);
        kitchen.step();
        for (size_t i = 0; i < holders.size(); ++i) {
            const bool takes = static_cast<int>(i) == c.taker;
            // Checked for each holder, so the product must be in the expected one and in no other.
            EXPECT_EQ(holders[i]->holds(product), takes) << "holder " << i;
            // The free flag is checked for the taker alone. A holder that was passed over may have
            // been set up busy or free, so its flag says nothing about the routing.
            if (takes) {
                EXPECT_FALSE(holders[i]->isFree);
            }
        }
        EXPECT_EQ(kitchen.alive(ref), c.taker >= 0);
    }
}

} // namespace
} // namespace qf::test::routing
