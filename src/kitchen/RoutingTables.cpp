/*
 * Holds the routing data as static row lists and the helpers that interpret it. A router matches
 * objects against a row's class names through isClass, then asks tutorialId which dish id the
 * current level sends. holderOf and discard tie an item to the holder it waits in, so that a
 * destroyed item does not leave its holder taken. The row lists are built on first use and are not
 * changed afterwards, and their order matters, since the routers act on the first row that fits.
 */
#include "kitchen/RoutingTables.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "kitchen/ReadyToServeItemHolder.h"
#include "kitchen/ReadyToServeItemHolderManager.h"
#include "kitchen/RoutingHooks.h"
#include "kitchen/Table.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

namespace {

using TL = TutorialLine;
using ST = SlotTest;
using AT = AddOnTarget;

// Leaves the line at None, which is what makes tutorialId go through this level list.
TutorialSteps levels(std::vector<TutorialLevelId> l) { return TutorialSteps{std::move(l), TL::None}; }
// Leaves the level list empty; the line alone then decides the id.
TutorialSteps line(TL l) { return TutorialSteps{{}, l}; }

} // namespace

const std::vector<StoveRow>& RoutingTables::stoveRows() {
    // A function-local static is built once, on the first call, and lives until the program ends,
    // so references to its rows stay valid.
    static const std::vector<StoveRow> rows{
        {"Table1_OctopusStove", "Table1_Octopus"},
        {"Table1_CuttleFishStove", "Table1_CuttleFish"},
        {"Table2_BreadStove", "Table2_Bread"},
        {"Table2_SamosaStove", "Table2_Samosa"},
        {"Table2_EggStove", "Table2_Egg"},
        {"Table4_DonutStove", "Table4_Donut"},
        {"Table4_CakeStove", "Table4_Cake"},
        {"Table5_NoodlesStove", "Table5_Noodles"},
        // Every dango belongs to one fryer; any dango fryer in the list only opens the row.
        {"Table5_DangoFryer", "Table5_Dango", true},
        {"Table5_TakoyakiFryer", "Table5_Takoyaki"},
        {"Table6_Rice1Stove", "Table6_Rice1"},
        {"Table6_CuttleFishStove", "Table6_CuttleFish"},
        {"Table7_WaferStove", "Table7_Wafers"},
    };
    return rows;
}

// A row gives the plate class, item class, free test, whether that test gates the row, the
// tutorial steps, the target and the index at which a refused item is destroyed. Rows that end
// early take the defaults of MainItemRow. The samosa plate has two rows because samosa and egg
// land in different places on it: the samosa as main item, the egg as second add-on.
const std::vector<MainItemRow>& RoutingTables::mainItemRows() {
    using MF = MainFreeTest;
    using MT = MainTarget;
    // Two constants joined in this order form one preference key, used by the level 24 samosa
    // step. It is static and declared before rows, so it exists when they are built and lives as
    // long as they may need it.
    static const std::string lobsterSaladFlag =
        std::string(GameConstants::table2SamosaToturial) + std::string(GameConstants::table2SamosaSaladToturial);
    // Empanada, pie and ice cream have the free test None, so the first plate of the right class
    // in the list already triggers the batch method, whether that plate is full or not. The batch
    // rows carry no tutorial steps, so the routing sends no id for them.
    static const std::vector<MainItemRow> rows{
        {"Table1_OctopusPlate", "Table1_Octopus", MF::MainFree, false,
         levels({{1, "T1_A1", std::string(GameConstants::table1SteakToturial)}, {3, "T1_A2"}, {5, "T1_A3"}, {9, "T1_A4"}})},
        {"Table1_CuttleFishPlate", "Table1_CuttleFish", MF::MainFree, false,
         levels({{1, "T1_B1", std::string(GameConstants::table1TikkaToturial)}, {4, "T1_B2"}, {7, "T1_B3"}, {10, "T1_B4"}})},
        {"Table2_BreadPlate", "Table2_Bread", MF::MainFree, false,
         levels({{21, "T2_A1", std::string(GameConstants::table2BreadToturial)}, {23, "T2_A2"}, {25, "T2_A3"}})},
        {"Table2_SamosaPlate", "Table2_Samosa", MF::MainFree, false,
         levels({{21, "T2_B1", std::string(GameConstants::table2SamosaToturial)}, {24, "T2_B2", lobsterSaladFlag}, {27, "T2_B3"}})},
        // The egg is the samosa plate's second add-on, so only a plate that can take it counts.
        {"Table2_SamosaPlate", "Table2_Egg", MF::CanAdOn2Added, true, levels({{27, "T2_B3"}}), MT::AdOn2},
        {"Table3_EmpanadaPlate", "Table3_Empanada", MF::None, false, {}, MT::EmpanadaBatch},
        {"Table3_PiePlate", "Table3_Pie", MF::None, false, {}, MT::PieBatch},
        {"Table3_IceCreamPlate", "Table3_Ice_Cream", MF::None, false, {}, MT::IcecreamBatch},
        {"Table3_SoupPlate", "Table3_Soup", MF::MainFree, false, levels({{43, "T3_B1"}, {53, "T3_B2"}, {63, "T3_B3"}})},
        {"Table4_DonutPlate", "Table4_Donut", MF::MainFree, false, line(TL::Table4Donut)},
        {"Table4_CakePlate", "Table4_Cake", MF::MainFree, false, line(TL::Table4Cake)},
        {"Table5_DangoPlate", "Table5_Dango", MF::MainFree, false, line(TL::Table5Dango)},
        {"Table5_NoodlesPlate", "Table5_Noodles", MF::MainFree, false, line(TL::Table5Noodles)},
        {"Table5_TakoyakiPlate", "Table5_Takoyaki", MF::MainFree, false, line(TL::Table5Tokoyaki)},
        {"Table6_RicePlate", "Table6_Rice1", MF::MainFree, false, line(TL::Table6Rice)},
        {"Table6_CuttleFishPlate", "Table6_CuttleFish", MF::MainFree, false, line(TL::Table6CulterFish)},
        // The ice cups end at index 2: an ice that finds the last one taken is thrown away.
        {"table6_iceCups", "Table6_Ice", MF::MainFree, false, line(TL::Table6IceCup), MT::PlaceMainItem, 2},
        {"Table7_WaferPlate", "Table7_Wafers", MF::MainFree, false, line(TL::Table7)},
    };
    return rows;
}

// A row gives the restaurant group, plate kind, accepted items, slot test, tutorial steps and
// target, then optional settings: sibling order, cup colour, whether the holder is freed, and when
// a refused item stops the search. Stop indices are positions in the manager's whole plates list,
// not counts within one plate kind, so reordering that list changes which plate ends a search. The
// test and the target are separate columns and must be changed together when an add-on moves to
// another slot.
const std::vector<AddOnRow>& RoutingTables::addOnRows() {
    using SP = SiblingPlace;
    // Restaurant 7's ice cream and cake plates have no main-item row, so their main content
    // arrives through this table with PlaceMainItem as target. Some items share a slot: mango and
    // strawberry both ask for slot 2 of restaurant 3's ice cream plate, so whichever fills it
    // first closes it to the other. Shared rows, such as the donut flavours, do the same within a
    // single row.
    static const std::vector<AddOnRow> rows{
        {"Table1_Plate", "Table1_OctopusPlate", {"Table1_OctopusSalad"}, ST::Slot1, levels({{5, "T1_A3"}}), AT::AdOn1},
        {"Table1_Plate", "Table1_OctopusPlate", {"Table1_OctopusSandwich"}, ST::Slot2,
         levels({{3, "T1_A2"}, {5, "T1_A3"}, {9, "T1_A4"}}), AT::AdOn2},
        {"Table1_Plate", "Table1_OctopusPlate", {"Table1_OctopusFries"}, ST::Slot3, levels({{9, "T1_A4"}}), AT::AdOn3},
        {"Table1_Plate", "Table1_CuttleFishPlate", {"Table1_CuttleFishSalad"}, ST::Slot1,
         levels({{4, "T1_B2"}, {7, "T1_B3"}}), AT::AdOn1},
        {"Table1_Plate", "Table1_CuttleFishPlate", {"Table1_CuttleFishSauce"}, ST::Slot2, levels({{10, "T1_B4"}}), AT::AdOn2},
        {"Table1_Plate", "Table1_CuttleFishPlate", {"Table1_CuttleFishBread"}, ST::Slot3,
         levels({{4, "T1_B2"}, {7, "T1_B3"}, {10, "T1_B4"}}), AT::AdOn3},

        {"Table2_Plate", "Table2_BreadPlate", {"Table2_BreadSalad"}, ST::Slot2, levels({{25, "T2_A3"}}), AT::AdOn2},
        {"Table2_Plate", "Table2_BreadPlate", {"Table2_Gram"}, ST::Slot3, levels({{25, "T2_A3"}}), AT::AdOn3},
        {"Table2_Plate", "Table2_SamosaPlate", {"Table2_SamosaSalad"}, ST::Slot1, levels({{27, "T2_B3"}}), AT::AdOn1},

        {"Table3_Plate", "Table3_EmpanadaPlate", {"Table3_Green_Sauce"}, ST::Slot1, levels({{48, "T3_A2"}, {55, "T3_A3"}}), AT::AdOn1},
        {"Table3_Plate", "Table3_EmpanadaPlate", {"Table3_Red_Sauce"}, ST::Slot2, levels({{55, "T3_A3"}}), AT::AdOn2},
        {"Table3_Plate", "Table3_SoupPlate", {"Table3_Tomato"}, ST::Slot1, levels({{63, "T3_B3"}}), AT::AdOn1},
        {"Table3_Plate", "Table3_SoupPlate", {"Table3_Corn"}, ST::Slot2WithSlot3Filled, levels({{53, "T3_B2"}}), AT::AdOn2},
        {"Table3_Plate", "Table3_SoupPlate", {"Table3_Chicken"}, ST::Slot3,
         levels({{43, "T3_B1"}, {53, "T3_B2"}, {63, "T3_B2"}}), AT::AdOn3},
        {"Table3_Plate", "Table3_PiePlate", {"Table3_Cream"}, ST::Slot1, levels({{49, "T3_D2"}}), AT::AdOn1},
        {"Table3_Plate", "Table3_PiePlate", {"Table3_PieMango"}, ST::Slot2, levels({{57, "T3_D3"}}), AT::AdOn2},
        {"Table3_Plate", "Table3_PiePlate", {"Table3_PieStrawberry"}, ST::Slot3, levels({{61, "T3_D4"}}), AT::AdOn3},
        {"Table3_Plate", "Table3_IceCreamPlate", {"Table3_Pista"}, ST::Slot1, levels({{51, "T3_C2"}, {55, "T3_A3"}}), AT::AdOn1},
        {"Table3_Plate", "Table3_IceCreamPlate", {"Table3_Mango"}, ST::Slot2, levels({{59, "T3_C3"}}), AT::AdOn2},
        {"Table3_Plate", "Table3_IceCreamPlate", {"Table3_Strawberry"}, ST::Slot2, levels({{65, "T3_C4"}}), AT::AdOn2},

        // Donut flavours and toppings and cake toppings go behind what is there; cake flavours in front.
        {"Table4_Plate", "Table4_DonutPlate",
         {"Table4_Strabery_Flavour", "Table4_MangoDonutFlavour", "Table4_ChoclateDonutFlavour"}, ST::Slot1,
         line(TL::Table4Donut), AT::AdOn1, SP::First},
        {"Table4_Plate", "Table4_DonutPlate", {"Table4_Coconut", "Table4_Sparkle", "Table4_RedSparkle"}, ST::Slot2,
         line(TL::Table4Donut), AT::AdOn2, SP::First},
        {"Table4_Plate", "Table4_CakePlate", {"Table4_CreamCake", "Table4_MangoCakeFlavour", "Table4_ChoclateCakeFlavour"},
         ST::Slot1, line(TL::Table4Cake), AT::AdOn1, SP::Last},
        {"Table4_Plate", "Table4_CakePlate", {"Table4_Strabery", "Table4_BerriesCake", "Table4_PineApple"}, ST::Slot2,
         line(TL::Table4Cake), AT::AdOn2, SP::First},

        // Eggs and chickens wait in holders; past the last noodle plate (index 2) they stay there.
        {"Table5_Plate", "Table5_NoodlesPlate", {"Table5_Egg"}, ST::Slot1, line(TL::Table5Noodles), AT::AdOn1, SP::Keep, {},
         false, 2},
        {"Table5_Plate", "Table5_NoodlesPlate", {"Table5_Corn"}, ST::Slot2, line(TL::Table5Noodles), AT::AdOn2},
        {"Table5_Plate", "Table5_NoodlesPlate", {"Table5_Chicken"}, ST::Slot3, line(TL::Table5Noodles), AT::AdOn3, SP::Keep,
         {}, false, 2},
        {"Table5_Plate", "Table5_TakoyakiPlate", {"Table5_GreenLever"}, ST::Slot1, line(TL::Table5Tokoyaki), AT::AdOn1},
        {"Table5_Plate", "Table5_TakoyakiPlate", {"Table5_RedSauce"}, ST::Slot2, line(TL::Table5Tokoyaki), AT::AdOn2},
        {"Table5_Plate", "Table5_TakoyakiPlate", {"Table5_GreenSauce"}, ST::Slot3, line(TL::Table5Tokoyaki), AT::AdOn3},
        {"Table5_Plate", "Table5_DangoPlate", {"Table5_Strabery"}, ST::Slot1, line(TL::Table5Dango), AT::AdOn1},
        {"Table5_Plate", "Table5_DangoPlate", {"Table5_BlackSeed"}, ST::Slot2, line(TL::Table5Dango), AT::AdOn2},
        {"Table5_Plate", "Table5_DangoPlate", {"Table5_MapleSyrup"}, ST::Slot3, line(TL::Table5Dango), AT::AdOn3},

        {"Table6_Plate", "table6_iceCups", {"Table6_PurpleFlavour"}, ST::Slot1, line(TL::Table6IceCup), AT::AdOn1, SP::Keep,
         "purple"},
        {"Table6_Plate", "table6_iceCups", {"Table6_RedFlavour"}, ST::Slot1, line(TL::Table6IceCup), AT::AdOn1, SP::Keep,
         "red"},
        // Fruit only once the syrup is in the cup.
        {"Table6_Plate", "table6_iceCups", {"Table6_Banana", "Table6_Berries", "Table6_Strabery"}, ST::Slot2WithSlot1Filled,
         line(TL::Table6IceCup), AT::AdOn2},
        {"Table6_Plate", "Table6_RicePlate", {"Table6_Crab"}, ST::Slot1, line(TL::Table6Rice), AT::AdOn1},
        {"Table6_Plate", "Table6_RicePlate", {"Table6_Mussels"}, ST::Slot2, line(TL::Table6Rice), AT::AdOn2},
        {"Table6_Plate", "Table6_RicePlate", {"Table6_Shrimps"}, ST::Slot3, line(TL::Table6Rice), AT::AdOn3},
        // Rice add-ons and lemons wait in holders; from the last rice plate (index 8) on they stay.
        {"Table6_Plate", "Table6_RicePlate", {"Table6_RiceAsAdon", "Table6_Lemon", "Table6_Chilli"}, ST::Slot4,
         line(TL::Table6Rice), AT::AdOn4, SP::Keep, {}, true, 8, true, {"Table6_RiceAsAdon", "Table6_Lemon"},
         riceStaysDebugLine},
        {"Table6_Plate", "Table6_CuttleFishPlate", {"Table6_RedSauce"}, ST::Slot1, line(TL::Table6CulterFish), AT::AdOn1},
        {"Table6_Plate", "Table6_CuttleFishPlate", {"Table6_WhiteSauce"}, ST::Slot2, line(TL::Table6CulterFish), AT::AdOn2},

        {"Table7_Plate", "Table7_IceCreamPlate",
         {"Table7_IceCream_Mango", "Table7_Item_IceCream_Strabery", "Table7_IceCream_Pista"}, ST::AtMostTwoCones,
         line(TL::Table7), AT::PlaceMainItem},
        {"Table7_Plate", "Table7_IceCreamPlate", {"Table7_IceCreamChocolate"}, ST::ChocolateOpen, line(TL::Table7),
         AT::PlaceMainItem},
        {"Table7_Plate", "Table7_IceCreamPlate", {"Table7_IceCreamWaffer"}, ST::WaferOpen, line(TL::Table7), AT::PlaceMainItem},
        {"Table7_Plate", "Table7_IceCreamPlate", {"Table7_IceCreamPineApple", "Table7_IceCreamBerries"}, ST::Slot1,
         line(TL::Table7), AT::AdOn1},
        {"Table7_Plate", "Table7_IceCreamPlate", {"Table7_IceCreamStrabery"}, ST::Slot2, line(TL::Table7), AT::AdOn2},
        {"Table7_Plate", "Table7_IceCreamPlate", {"Table7_IceCreamCandies"}, ST::Slot3, line(TL::Table7), AT::AdOn3},
        {"Table7_Plate", "Table7_WaferPlate", {"Table7_Flower_choco", "Table7_ChocolateWafer"}, ST::Slot1, line(TL::Table7),
         AT::AdOn1},
        {"Table7_Plate", "Table7_WaferPlate", {"Table7_Banana"}, ST::Slot2, line(TL::Table7), AT::AdOn2},
        {"Table7_Plate", "Table7_CakePlate", {"Table7_Cake"}, ST::MainOpen, line(TL::Table7), AT::PlaceMainItem},
        {"Table7_Plate", "Table7_CakePlate", {"Table7_Cake_IceCream"}, ST::Slot1, line(TL::Table7), AT::AdOn1},
        {"Table7_Plate", "Table7_CakePlate", {"Table7_Cake_Fruit"}, ST::Slot2, line(TL::Table7), AT::AdOn2},
        {"Table7_Plate", "Table7_CakePlate", {"Table7_Cake_Chocolate"}, ST::Slot3, line(TL::Table7), AT::AdOn3},
    };
    return rows;
}

// Pairs each holder class with the one product class it accepts. Several of these products are
// only parked here and also appear in the plate tables: gram, eggs, chickens, rice, lemons and
// cone ice creams as add-ons, pies and restaurant 3's ice creams as main items. Renaming such a
// class means changing it in both places.
const std::vector<HolderRow>& RoutingTables::holderRows() {
    static const std::vector<HolderRow> rows{
        {"Tabl1_JuiceHolder", "Table1_Juice"},
        {"Tabl1_CakeHolder", "Table1_Cake"},
        {"Table2_GulabJamunHolder", "Table2_GulabJamun"},
        {"Table2_JalebiHolder", "Table2_Jalebi"},
        {"Table2_GramHolder", "Table2_Gram"},
        {"Table3_Ice_Cream_CupHolder", "Table3_Ice_Cream"},
        {"Table3_JuiceHolder", "Table3_Juice"},
        {"Table3_PieHolder", "Table3_Pie"},
        {"Table4_CofeeHolder", "Table4_Cofee"},
        {"Table4_CookiesHolder", "Table4_Cookies"},
        {"Table5_EggHolder", "Table5_Egg"},
        {"Table5_JuiceHolder", "Table5_Juice"},
        {"Table5_ChickenHolder", "Table5_Chicken"},
        {"Table6_RiceHolder", "Table6_RiceAsAdon"},
        {"Table6_LemonHolder", "Table6_Lemon"},
        {"Table6_CoconutHolder", "Table6_Coconut"},
        {"Table7_IceCreamConeHolder", "Table7_Cake_IceCream"},
    };
    return rows;
}

// One name per restaurant. adAdOn takes the first group a plate belongs to and then reads only the
// rows with that same group string, so a new restaurant's add-on rows have no effect until its
// group is listed here.
const std::vector<std::string_view>& RoutingTables::addOnGroups() {
    static const std::vector<std::string_view> groups{"Table1_Plate", "Table2_Plate", "Table3_Plate", "Table4_Plate",
                                                      "Table5_Plate", "Table6_Plate", "Table7_Plate"};
    return groups;
}

// Asked after adAdOn has tried the plates, and spares these kinds from being destroyed. Eggs,
// chickens, rice and lemons are not listed because their rows' stop index keeps them instead, once
// the search reaches a closed plate at that position.
const std::vector<std::string_view>& RoutingTables::addOnsThatStay() {
    // Cone ice creams wait in their holders until a cake plate can take them.
    static const std::vector<std::string_view> kinds{"Table7_Cake_IceCream"};
    return kinds;
}

// Routing relies on base classes matching too: one plate must pass both its group, such as
// Table1_Plate, and its kind, such as Table1_OctopusPlate.
bool RoutingTables::isClass(const Component* c, std::string_view className) {
    return ComponentRegistry::get().isA(c, className);
}

// An object has a class when one of its live components does. The registry entry is looked up once
// and then tested against each component.
bool RoutingTables::isClass(const GameObject* o, std::string_view className) {
    if (!o) return false;
    const ComponentRegistry::Entry* e = ComponentRegistry::get().find(className);
    // A class name the registry does not know gives false, so a row with a misspelt name is
    // silently skipped.
    if (!e) return false;
    for (auto& c : o->components())
        if (!c->isDestroyed() && e->isA(c.get())) return true;
    return false;
}

// Finds the dish id for one level, empty when there is nothing to send. For the octopus steps,
// level 3 gives T1_A2 outright, level 1 gives T1_A1 only while its flag is 1, and level 2 is not
// listed and gives an empty id. A line, when set, takes precedence over the level list.
std::string RoutingTables::tutorialId(const TutorialSteps& def, int level) {
    if (def.line != TutorialLine::None) return lineTutorialId(def.line, level);
    for (const TutorialLevelId& step : def.levels) {
        if (step.level != level) continue;
        if (!step.flagKey.empty()) {
            // Without a GameEconomy the flag counts as 0, so a step with a key sends nothing.
            const int flag = GameEconomy::instance ? GameEconomy::instance->getPreffrenceValue(step.flagKey) : 0;
            // A failed flag ends the lookup; a later step for the same level would not be tried.
            if (flag != 1) return {};
        }
        return std::string(step.dishId);
    }
    return {};
}

// Looks a level up in one dish line's own list. Only an exact level matches: the donut line gives
// T4_A2 at level 87 and an empty id at 88, not the last id reached.
std::string RoutingTables::lineTutorialId(TutorialLine l, int level) {
    struct LevelId {
        int level;
        const char* id;
    };
    static const std::vector<LevelId> donut{{81, "T4_A1"}, {87, "T4_A2"}, {91, "T4_A3"}, {95, "T4_A4"},
                                            {99, "T4_A5"}, {102, "T4_A6"}, {106, "T4_A7"}};
    static const std::vector<LevelId> cake{{81, "T4_B1"}, {89, "T4_B2"}, {93, "T4_B3"}, {97, "T4_B4"},
                                           {100, "T4_B5"}, {104, "T4_B6"}, {108, "T4_B7"}};
    // Restaurant 5 counts the event's own levels.
    static const std::vector<LevelId> dango{{1, "T5_A1"}, {5, "T5_A2"}, {11, "T5_A3"}, {15, "T5_A4"}};
    static const std::vector<LevelId> noodles{{1, "T5_B1"}, {6, "T5_B2"}, {12, "T5_B3"}, {16, "T5_B4"}};
    static const std::vector<LevelId> takoyaki{{1, "T5_C1"}, {7, "T5_C2"}, {13, "T5_C3"}, {17, "T5_C4"}};
    // The id numbers do not rise with the levels: 129 gives T6_A5 and 135 gives T6_A3. Each id
    // belongs to its own pair, so the list must not be renumbered by position.
    static const std::vector<LevelId> rice{{121, "T6_A1"}, {123, "T6_A2"}, {129, "T6_A5"}, {135, "T6_A3"},
                                           {139, "T6_A6"}, {141, "T6_A4"}, {145, "T6_A7"}};
    static const std::vector<LevelId> cuttleFish{{121, "T6_B1"}, {125, "T6_B2"}, {131, "T6_B3"}};
    static const std::vector<LevelId> iceCup{{121, "T6_C1"}, {127, "T6_C2"}, {133, "T6_C3"}, {137, "T6_C4"}, {143, "T6_C5"}};
    // One list serves restaurant 7's wafer, ice cream and cake plates, so the id depends on the
    // level alone: at level 163 a placement on any of the three sends T7_B1.
    static const std::vector<LevelId> table7{{161, "T7_D1"}, {162, "T7_D13"}, {163, "T7_B1"}, {165, "T7_A1"},
                                             {167, "T7_D2"}, {168, "T7_B2"}, {170, "T7_A2"}, {172, "T7_D4"},
                                             {173, "T7_B3"}, {175, "T7_A3"}, {177, "T7_D3"}, {178, "T7_B4"},
                                             {180, "T7_A4"}, {182, "T7_D5"}, {184, "T7_D37"}};
    const std::vector<LevelId>* table = nullptr;
    // A new line needs its own case here, because the loop below reads through the table pointer
    // that the case sets.
    switch (l) {
    case TL::None: return {};
    case TL::Table4Donut: table = &donut; break;
    case TL::Table4Cake: table = &cake; break;
    case TL::Table5Dango: table = &dango; break;
    case TL::Table5Noodles: table = &noodles; break;
    case TL::Table5Tokoyaki: table = &takoyaki; break;
    case TL::Table6Rice: table = &rice; break;
    case TL::Table6CulterFish: table = &cuttleFish; break;
    case TL::Table6IceCup: table = &iceCup; break;
    case TL::Table7: table = &table7; break;
    }
    // The levels in a list are distinct, so the first match is the only one.
    for (const LevelId& e : *table)
        if (e.level == level) return e.id;
    return {};
}

// Gives 0 without a GameEconomy. No tutorial list here contains level 0, so no id is sent then.
int RoutingTables::currentLevel() { return GameEconomy::instance ? GameEconomy::instance->levelNumber : 0; }

// Looks for an item's holder in three steps: the holder the item names, if it really holds the
// item; then the table's manager, which asks its holders; last, the named holder even though it
// does not hold the item. Callers that are about to free the holder can confirm the result with
// holds, as discard does. A null table skips the second step.
ReadyToServeItemHolder* RoutingTables::holderOf(GameObject* item, Table* table) {
    if (!item) return nullptr;
    // Restaurant items that wait in holders name theirs in readyToserveItemHolder.
    ReadyToServeItemHolder* named = nullptr;
    // The field is read by name from each live component, and the first one that leads to a holder
    // ends the search. A component without the field, or whose reference is empty or of another
    // type, fails the cast and is passed over.
    for (auto& c : item->components()) {
        if (c->isDestroyed()) continue;
        if (auto* h = dynamic_cast<ReadyToServeItemHolder*>(RoutingFields::readRef(*c, "readyToserveItemHolder"))) {
            named = h;
            break;
        }
    }
    // The name alone is not enough: a stale reference must not hide the holder that the manager
    // can still find.
    if (named && named->holds(item)) return named;
    if (table && table->readyToServeItemHolderManager)
        if (auto* h = table->readyToServeItemHolderManager->holderOf(item)) return h;
    return named;
}

// With a null table only the holder the item names can be found and freed, since the manager is
// reached through the table.
void RoutingTables::discard(GameObject* item, Table* table) {
    if (!item) return;
    // Only a holder that really holds the item is freed: a tile's copy may carry a holder
    // reference from the scene without sitting in it.
    if (ReadyToServeItemHolder* h = holderOf(item, table); h && h->holds(item)) h->releaseItem();
    // Destroyed last, because the holder search reads the item's components and the holder
    // compares itself against the item.
    item->engine().destroy(item);
}

// The item only provides the way to the engine's log; with a null item the line is not written.
void RoutingTables::debugLine(GameObject* item, std::string_view line) {
    if (item) item->engine().platform().log(std::string(line));
}

} // namespace qf
