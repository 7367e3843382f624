// The seven step machines driven through the overlay: one table per machine, a row per chain.
#include "tutorial/OverlayFixture.h"

#include "state/GameConstants.h"
#include "tutorial/StepMachines.h"
#include "tutorial/TutorialCommands.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <sstream>

namespace qf::test {
namespace {

using GC = GameConstants;

// Joins flag tags with no separator, in the order given, so key(Choc, Coco) and key(Coco, Choc)
// are two different flags. Each part is turned into a std::string first, so strings, views and
// literals mix freely. At least one argument is needed, because a fold over + has no value for an
// empty pack.
template <class... P>
std::string key(P... parts) {
    return (std::string(parts) + ...);
}

// What one send of an id should cause: the preference key that goes from 0 to 1, the exact bar
// text, and the index in objectsForTutorial that the hand should point at.
struct Send {
    std::string key;
    std::string text;
    int target;
};
// One chain with its sends in playing order. The list must not be empty, because runMachine reads
// sends.back() after the loop.
struct Row {
    std::string id;
    std::vector<Send> sends;
};

// Sends the row's id once per step and once more, each on a fresh save: per send the text, the
// target and the one key stored; the extra send stores nothing, plays nothing, changes nothing.
void runMachine(int gpNumber, const std::vector<Row>& rows, const StepMachine& machine) {
    std::set<std::string> ids;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        ids.insert(row.id);
        // A new harness for each row keeps the flags of one chain from marking steps of another as
        // played.
        OverlayHarness h;
        Tutorial* t = h.buildOverlay();
        h.step();
        // The overlay picks its machine by this number, so the caller must pass the number that
        // belongs to the machine argument, such as 0 with stepMachine(0).
        h.economy->gpNumber = gpNumber;
        for (size_t i = 0; i < row.sends.size(); ++i) {
            const Send& s = row.sends[i];
            SCOPED_TRACE("send " + std::to_string(i + 1) + " " + s.key);
            // Catches a key that an earlier send of the same chain has already stored. As an
            // ASSERT in a void helper it returns from runMachine at once, so the remaining rows
            // and the id comparison are skipped.
            ASSERT_EQ(h.prefs().getInt(s.key, 0), 0);
            // Empties the pending count, so that the count after the send covers this send alone.
            h.prefs().commit();
            // The id stays the same for the whole row; the stored flags decide which step it
            // shows, as TwoCountsAsPlayed demonstrates by setting one in advance.
            t->sendIDForTutorial(row.id);
            EXPECT_EQ(h.prefs().getInt(s.key, 0), 1);
            EXPECT_EQ(h.prefs().pendingWrites(), 1u);
            EXPECT_EQ(h.takePlayed(), std::vector<std::string>{"item-throw"});
            EXPECT_EQ(t->textOfCharecter->text, s.text);
            EXPECT_EQ(t->handTarget(), t->objectsForTutorial[s.target].get());
            // buildOverlay creates each target with this switched off, so true here means that a
            // send turned it on.
            EXPECT_TRUE(t->objectsForTutorial[s.target]->getComponent<Image>()->raycastTarget);
            h.step();
        }
        // Thirty frames pass on the shown overlay before the position is read. No frame runs
        // between that reading and the check below, so the check sees what the extra send itself
        // does to the bar.
        h.stepSeconds(0.5);
        h.prefs().commit();
        const Vec2 barAt = t->dialogueBar->transform().position();
        t->sendIDForTutorial(row.id);
        EXPECT_EQ(h.prefs().pendingWrites(), 0u);
        EXPECT_TRUE(h.takePlayed().empty());
        EXPECT_EQ(t->textOfCharecter->text, row.sends.back().text);
        EXPECT_EQ(t->handTarget(), t->objectsForTutorial[row.sends.back().target].get());
        EXPECT_TRUE(near(t->dialogueBar->transform().position(), barAt));
    }
    // Every id the machine knows has its row.
    std::set<std::string> known;
    for (const StepChain& c : machine.chains) known.insert(std::string(c.id));
    // Comparing sets works in both directions: a chain added to the machine without a row fails,
    // and so does a row whose id the machine lacks.
    EXPECT_EQ(ids, known);
}

// A plain chain such as T1_A1 stores bare tags. A variant adds the tag of its extra item to the
// shared steps, so T1_A2 stores Steak + Sandwich, SteakStove + Sandwich, Sandwich and OctopusPlate
// + Sandwich. That gives each variant its own flags, and a player who has seen T1_A1 still gets
// T1_A2 from its first step.
TEST(StepMachines, Restaurant1) {
    const std::string Steak(GC::table1SteakToturial), SteakStove(GC::table1SteakStoveToturial),
        OctopusPlate(GC::table1OctopusPlateToturial), Sandwich(GC::table1OctopusSandwichToturial),
        OctopusSalad(GC::table1OctopusSaladToturial), Fries(GC::table1OctopusFriesToturial),
        Tikka(GC::table1TikkaToturial), TikkaStove(GC::table1TikkaStoveToturial),
        TikkaPlate(GC::table1CuttleFishPlateToturial), Bread(GC::table1CuttleFishBreadToturial),
        TikkaSalad(GC::table1CuttleFishSaladToturial), Sauce(GC::table1CuttleFishSauceToturial);
    // Texts are compared letter for letter, capitals and full stops included. T1_B2 shows "Tap On
    // Bread" with a capital O and no full stop, while T1_A2 shows "Tap on Salad." with a small o
    // and a stop.
    const std::string raw = "Tap on Octupus.", cooked = "Tap on Cooked Octupus.", plate = "Tap on Plate.";
    const std::string fish = "Tap on Cuttle Fish.", cookedFish = "Tap on Cooked Cuttle Fish.";
    // With two extra items, one has a bare tag and the other a joined one. T1_A3 stores
    // OctopusSalad at target 11 and then OctopusSalad + Sandwich at target 9, because the bare
    // Sandwich tag already belongs to T1_A2. The three side target rows share target 13 but have a
    // key each.
    const std::vector<Row> rows = {
        {"T1_A1", {{Steak, raw, 0}, {SteakStove, cooked, 1}, {OctopusPlate, plate, 2}}},
        {"T1_A2",
         {{key(Steak, Sandwich), raw, 0}, {key(SteakStove, Sandwich), cooked, 1}, {Sandwich, "Tap on Salad.", 9},
          {key(OctopusPlate, Sandwich), plate, 2}}},
        {"T1_A3",
         {{key(Steak, OctopusSalad), raw, 0}, {key(SteakStove, OctopusSalad), cooked, 1}, {OctopusSalad, "Tap on Salad.", 11},
          {key(OctopusSalad, Sandwich), "Tap on Salad.", 9}, {key(OctopusPlate, OctopusSalad), plate, 2}}},
        {"T1_A4",
         {{key(Steak, Fries), raw, 0}, {key(SteakStove, Fries), cooked, 1}, {Fries, "Tap On Fries", 14},
          {key(Sandwich, Fries), "Tap on Salad.", 9}, {key(OctopusPlate, Fries), plate, 2}}},
        {"T1_B1", {{Tikka, fish, 3}, {TikkaStove, cookedFish, 4}, {TikkaPlate, plate, 5}}},
        {"T1_B2",
         {{key(Tikka, Bread), fish, 3}, {key(TikkaStove, Bread), cookedFish, 4}, {Bread, "Tap On Bread", 10},
          {key(TikkaPlate, Bread), plate, 5}}},
        {"T1_B3",
         {{key(Tikka, TikkaSalad), fish, 3}, {key(TikkaStove, TikkaSalad), cookedFish, 4}, {TikkaSalad, "Tap on Salad.", 12},
          {key(Bread, TikkaSalad), "Tap On Bread", 10}, {key(TikkaPlate, TikkaSalad), plate, 5}}},
        {"T1_B4",
         {{key(Tikka, Sauce), fish, 3}, {key(TikkaStove, Sauce), cookedFish, 4}, {Sauce, "Tap on Sauce.", 15},
          {key(Bread, Sauce), "Tap On Bread", 10}, {key(TikkaPlate, Sauce), plate, 5}}},
        {"T1_C1", {{"isCakeClickTutorialPlayed", "Tap on Cake.", 6}}},
        {"T1_C1_Click", {{"isCakePlateTutorialPlayed", "Tap on Cake.", 7}}},
        {"T1_D1", {{"isTable1TutorialPlayed", "Tap on Juice.", 8}}},
        {"UseForSidetutprial1", {{"RunTutorialForSideTarget_1", "No Customer should get ANGRY!", 13}}},
        {"UseForSidetutprial2", {{"RunTutorialForSideTarget_2", "No Item should BURN!", 13}}},
        {"UseForSidetutprial3", {{"RunTutorialForSideTarget_3", "Don't DISPOSE any item!", 13}}},
    };
    // The side target rows write their ids out in full, so this ties those literals to the prefix
    // constant.
    EXPECT_EQ(key(GC::sideTargetTutorial, "2"), "UseForSidetutprial2");
    runMachine(0, rows, *stepMachine(0));
}

// T2_A1 has five steps, at targets 0, 1, 12, 14 and 2. T2_A2 puts one item before the plate and
// T2_A3 two, which makes six and seven sends. Each bare tag is used by one row, and longer chains
// extend it with their own item.
TEST(StepMachines, Restaurant2) {
    // Some names differ from the constant behind them: Octopus holds a table2Bread tag and Lobster
    // a table2Samosa tag. Look at the initialiser before using a name in a new key.
    const std::string Octopus(GC::table2BreadToturial), OctopusStove(GC::table2BreadStoveToturial),
        GramMaker(GC::table2GramMakerToturial), Gram(GC::table2GramToturial), OctopusPlate(GC::table2BreadPlateToturial),
        Cucumber(GC::table2BreadChickenToturial), Onion(GC::table2BreadSaladToturial), Lobster(GC::table2SamosaToturial),
        LobsterStove(GC::table2SamosaStoveToturial), LobsterPlate(GC::table2SamosaPlateToturial),
        Pasta(GC::table2SamosaSaladToturial), Egg(GC::table2BreadEggToturial);
    const std::string raw = "Tap on Octopus.", cooked = "Tap on Cooked Octopus.", plate = "Tap on Plate.",
                      machine = "Tap on Machine.", lobster = "Tap on Lobster.", cookedLobster = "Tap on Cooked Lobster.";
    // T2_B3 has two egg steps, at targets 16 and 17. The first uses the bare Egg tag and the
    // second a key written out as a literal, so each is marked as played by its own send.
    const std::vector<Row> rows = {
        {"T2_A1", {{Octopus, raw, 0}, {OctopusStove, cooked, 1}, {GramMaker, machine, 12}, {Gram, cooked, 14}, {OctopusPlate, plate, 2}}},
        {"T2_A2",
         {{key(Octopus, Cucumber), raw, 0}, {key(OctopusStove, Cucumber), cooked, 1}, {key(GramMaker, Cucumber), machine, 12},
          {key(Gram, Cucumber), cooked, 14}, {Cucumber, "Tap on Cucumber", 10}, {key(OctopusPlate, Cucumber), plate, 2}}},
        {"T2_A3",
         {{key(Octopus, Onion), raw, 0}, {key(OctopusStove, Onion), cooked, 1}, {key(GramMaker, Onion), machine, 12},
          {key(Gram, Onion), cooked, 14}, {key(Cucumber, Onion), "Tap on Cucumber", 10}, {Onion, "Tap on Lemons", 11},
          {key(OctopusPlate, Onion), plate, 2}}},
        {"T2_B1", {{Lobster, lobster, 3}, {LobsterStove, cookedLobster, 4}, {LobsterPlate, plate, 5}}},
        {"T2_B2",
         {{key(Lobster, Pasta), lobster, 3}, {key(LobsterStove, Pasta), cookedLobster, 4}, {Pasta, "Tap on Sauce.", 13},
          {key(LobsterPlate, Pasta), plate, 5}}},
        {"T2_B3",
         {{key(Lobster, Egg), lobster, 3}, {key(LobsterStove, Egg), cookedLobster, 4}, {key(Pasta, Egg), "Tap on Sauce.", 13},
          {Egg, "Tap On Egg", 16}, {"isTable2LobsterSauceTutorialPlayedEggStove", "Tap On Egg", 17},
          {key(LobsterPlate, Egg), plate, 5}}},
        {"T2_C1", {{"isTable2VegiMakerClickedTutorialPlayed", machine, 6}}},
        {"T2_C1_Click", {{"table2VegiCupClickedTutorialPlayed", "Tap on Salad Cup", 7}}},
        {"T2_D1", {{"isTable2DrinkTutorialPlayed", "Tap on Juice.", 8}}},
        {"T2_D1_Click", {{"table2JalebiClickedTutorialPlayed", "Tap on Salad Cup", 15}}},
    };
    runMachine(1, rows, *stepMachine(1));
}

// Chains T3_C2 to T3_C4 and T3_D2 to T3_D4 have one shape and come from the topped helper; the
// others are written out because their step count or texts differ.
TEST(StepMachines, Restaurant3) {
    const std::string Empanada(GC::table3EmpanadaToturial), EmpanadaStove(GC::table3EmpanadaStoveToturial),
        EmpanadaPlate(GC::table3EmpanadaPlateToturial), Green(GC::table3EmpanadaGreenSauceToturial),
        Red(GC::table3EmpanadaRedSauceToturial), Soop(GC::table3SoopClickToturial),
        CookedSoop(GC::table3CookedSoopClickToturial), Chicken(GC::table3ChickenClickToturial),
        Bowl(GC::table3SoopBowlClickToturial), Corn(GC::table3CornClickToturial), Tomato(GC::table3TomatoClickToturial),
        Ice("table3IceCreamClickedTutorialPlayed"), IceStove(GC::table3IceCreamStoveToturial),
        IcePlate(GC::table3IceCreamPlateToturial), Pista(GC::table3IceCreamPistaClickedToturial),
        IceMango(GC::table3IceCreamMangoClickedToturial), IceStraw(GC::table3IceCreamStrawberryClickedToturial),
        Pie(GC::table3PieToturial), PieStove(GC::table3PieStoveToturial), PiePlate(GC::table3PiePlateToturial),
        Cream(GC::table3PieCreamClickedToturial), PieMango(GC::table3PieMangoClickedToturial),
        PieStraw(GC::table3PieStrawberryClickedToturial);
    const std::string emp = "Tap on Empanada.", fried = "Tap on Fried Empanada", plate = "Tap on Plate.",
                      cup = "Tap on Salad Cup", soup = "Tap on Soup", bowl = "Tap on Soop Bowl";
    // Builds a four-step chain: first, stove, topping, last. The topping's tag is the suffix on
    // the three shared steps and stands alone as the key of its own step. T3_C2 passes Pista with
    // tTop 14, so the hand goes to targets 11, 12, 14 and 13.
    auto topped = [&](const std::string& first, const std::string& stove, const std::string& last, int t1, int t2, int tLast,
                      const std::string& topping, const std::string& text, int tTop) {
        return std::vector<Send>{{key(first, topping), cup, t1}, {key(stove, topping), cup, t2}, {topping, text, tTop},
                                 {key(last, topping), plate, tLast}};
    };
    // The soup rows vary in their steps. T3_B1 and T3_B2 include the chicken at target 5, while
    // T3_B3 goes from target 6 straight to the tomatoes at target 23.
    const std::vector<Row> rows = {
        {"T3_A1", {{Empanada, emp, 0}, {EmpanadaStove, fried, 1}, {EmpanadaPlate, plate, 2}}},
        {"T3_A2",
         {{key(Empanada, Green), emp, 0}, {key(EmpanadaStove, Green), fried, 1}, {Green, "Tap on Green Sauce", 15},
          {key(EmpanadaPlate, Green), plate, 2}}},
        {"T3_A3",
         {{key(Empanada, Red), emp, 0}, {key(EmpanadaStove, Red), fried, 1}, {Red, "Tap on Red Sauce", 18},
          {key(EmpanadaPlate, Red), plate, 2}}},
        {"T3_B1", {{Soop, bowl, 4}, {CookedSoop, soup, 6}, {Chicken, "Tap on Chicken", 5}, {Bowl, soup, 7}}},
        {"T3_B2",
         {{key(Soop, Corn), bowl, 4}, {key(CookedSoop, Corn), soup, 6}, {key(Chicken, Corn), "Tap on Chicken", 5},
          {Corn, "Tap on Corn", 17}, {key(Bowl, Corn), soup, 7}}},
        {"T3_B3",
         {{key(Soop, Tomato), bowl, 4}, {key(CookedSoop, Tomato), soup, 6}, {Tomato, "Tap on Tomatoes", 23},
          {key(Bowl, Tomato), soup, 7}}},
        {"T3_C1", {{Ice, cup, 11}, {IceStove, cup, 12}, {IcePlate, plate, 13}}},
        {"T3_C2", topped(Ice, IceStove, IcePlate, 11, 12, 13, Pista, "Tap on Pista", 14)},
        {"T3_C3", topped(Ice, IceStove, IcePlate, 11, 12, 13, IceMango, "Tap on Mango", 21)},
        {"T3_C4", topped(Ice, IceStove, IcePlate, 11, 12, 13, IceStraw, "Tap on Strawberries", 22)},
        {"T3_D1", {{Pie, cup, 8}, {PieStove, cup, 9}, {PiePlate, plate, 10}}},
        {"T3_D2", topped(Pie, PieStove, PiePlate, 8, 9, 10, Cream, "Tap on Cream", 16)},
        {"T3_D3", topped(Pie, PieStove, PiePlate, 8, 9, 10, PieMango, "Tap on Mango", 19)},
        {"T3_D4", topped(Pie, PieStove, PiePlate, 8, 9, 10, PieStraw, "Tap on Strawberries", 20)},
        {"T3_E1", {{"isTable3DrinkTutorialPlayed", "Tap on Juice.", 3}}},
    };
    runMachine(2, rows, *stepMachine(2));
}

// Chains with one add-on come from donut1 and cake1. Those with two are listed in full, because
// each add-on key names both items with its own tag first: in T4_A5 the step at target 3 stores
// Choc + Coco and the step at target 6 stores Coco + Choc.
TEST(StepMachines, Restaurant4) {
    const std::string D(GC::table4DonutClickToturial), DS(GC::table4DonutStoveToturial), DP(GC::table4DonutPlateToturial),
        Choc(GC::table4DonutChocklateClickToturial), DMango(GC::table4DonutMangoClickToturial),
        DStraw(GC::table4DonutStraberyClickToturial), Coco(GC::table4DonutCoconutClickToturial),
        Spark(GC::table4DonutSparkleClickToturial), Red(GC::table4DonutRedSparkleClickToturial),
        C(GC::table4CakeClickToturial), CS(GC::table4CakeStoveToturial), CP(GC::table4CakePlateToturial),
        CChoc(GC::table4CakeChocolaetClickToturial), CMango(GC::table4CakeMangoClickToturial),
        Cream(GC::table4CakeCreamClickToturial), Berries(GC::table4CakeBerriesClickToturial),
        CStraw(GC::table4CakeStraberyClickToturial), Pine(GC::table4CakePineAppleClickToturial);
    // The addon text serves several targets, so in those rows the target index is what tells one
    // add-on step from another.
    const std::string chicken = "Tap On Chicken", stove = "Tap On Stove", plate = "Tap on Plate.", addon = "Tap On Addon",
                      cake = "Tap on Cake.";
    // The tag f is both the suffix on the shared steps and the bare key of the add-on step.
    // donut1(Choc, 3) gives the keys D + Choc, DS + Choc, Choc and DP + Choc with targets 0, 1, 3
    // and 2.
    auto donut1 = [&](const std::string& f, int t) {
        return std::vector<Send>{{key(D, f), chicken, 0}, {key(DS, f), stove, 1}, {f, addon, t}, {key(DP, f), plate, 2}};
    };
    auto cake1 = [&](const std::string& f, const std::string& text, int t) {
        return std::vector<Send>{{key(C, f), cake, 9}, {key(CS, f), stove, 10}, {f, text, t}, {key(CP, f), plate, 11}};
    };
    // The order of tags in the plate key is fixed per chain: T4_A5 ends with DP + Coco + Choc,
    // T4_A6 with DP + Choc + Spark. Each order is a different stored string, so bringing them all
    // to one order here would make rows fail.
    const std::vector<Row> rows = {
        {"T4_A1", {{D, chicken, 0}, {DS, stove, 1}, {DP, plate, 2}}},
        {"T4_A2", donut1(Choc, 3)},
        {"T4_A3", donut1(DMango, 4)},
        {"T4_A4", donut1(DStraw, 5)},
        {"T4_A5",
         {{key(D, Choc, Coco), chicken, 0}, {key(DS, Choc, Coco), stove, 1}, {key(Choc, Coco), addon, 3},
          {key(Coco, Choc), "Tap On Cucumber", 6}, {key(DP, Coco, Choc), plate, 2}}},
        {"T4_A6",
         {{key(D, Choc, Spark), chicken, 0}, {key(DS, Choc, Spark), stove, 1}, {key(Choc, Spark), addon, 3},
          {key(Spark, Choc), "Tap On Capsicum", 7}, {key(DP, Choc, Spark), plate, 2}}},
        {"T4_A7",
         {{key(D, Choc, Red), chicken, 0}, {key(DS, Choc, Red), stove, 1}, {key(Choc, Red), addon, 3},
          {key(Red, Choc), "Tap On Tomatoes", 8}, {key(DP, Choc, Red), plate, 2}}},
        {"T4_A8",
         {{key(D, DMango, Coco), chicken, 0}, {key(DS, DMango, Coco), stove, 1}, {key(DMango, Coco), addon, 4},
          {key(Coco, DMango), "Tap On Cucumber", 6}, {key(DP, DMango, Coco), plate, 2}}},
        {"T4_B1", {{C, cake, 9}, {CS, stove, 10}, {CP, plate, 11}}},
        {"T4_B2", cake1(CChoc, addon, 12)},
        {"T4_B3", cake1(CMango, addon, 13)},
        {"T4_B4", cake1(Cream, addon, 14)},
        {"T4_B5",
         {{key(C, CChoc, Berries), cake, 9}, {key(CS, CChoc, Berries), stove, 10}, {key(CChoc, Berries), addon, 12},
          {key(Berries, CChoc), "Tap On Fries", 15}, {key(CP, Berries, CChoc), plate, 11}}},
        {"T4_B6",
         {{key(C, CChoc, CStraw), cake, 9}, {key(CS, CChoc, CStraw), stove, 10}, {key(CChoc, CStraw), addon, 12},
          {key(CStraw, CChoc), "Tap on Strawberries", 16}, {key(CP, CChoc, CStraw), plate, 11}}},
        {"T4_B7",
         {{key(C, CChoc, Pine), cake, 9}, {key(CS, CChoc, Pine), stove, 10}, {key(CChoc, Pine), addon, 12},
          {key(Pine, CChoc), "Tap On Eggs", 17}, {key(CP, CChoc, Pine), plate, 11}}},
        {"T4_B8",
         {{key(C, CMango, Berries), cake, 9}, {key(CS, CMango, Berries), stove, 10}, {key(CMango, Berries), addon, 13},
          {key(Berries, CMango), "Tap On Fries", 15}, {key(CP, CMango, Berries), plate, 11}}},
        {"T4_C1", {{"isTable4CookiesTutorialPlayed", "Tap On Pizza", 18}}},
        {"T4_C1_CLICK", {{"isTable4CookiesTutorialPlayedClick", "Tap On Pizza", 21}}},
        {"T4_D1", {{"isTable4CofeeTutorialPlayed", "Tap On Soup", 19}}},
        {"T4_E1", {{"isTable4PestriesClickedTutorialPlayed", "Tap On Fruitss", 20}}},
    };
    runMachine(3, rows, *stepMachine(3));
}

// Three groups of eight chains share one layout, so the line helper builds them all; T5_D1 is the
// one row written out by hand.
TEST(StepMachines, EventRestaurant) {
    const std::string Dango(GC::table5DangoClickToturial), DangoStove(GC::table5DangoStoveClickToturial),
        DangoPlate(GC::table5DangoPlateClickToturial), Strab(GC::table5StraberyClickToturial),
        Black(GC::table5BlackSeedClickToturial), Maple(GC::table5MapleSyrupClickToturial),
        Noodles(GC::table5NoodlesClickToturial), NoodlesStove(GC::table5NoodlesStoveClickToturial),
        NoodlesPlate(GC::table5NoodlesPlateClickToturial), Egg(GC::table5EggClickToturial),
        EggPlate(GC::table5EggPlateClickToturial), Corn(GC::table5CornClickToturial), Chicken(GC::table5ChickenClickToturial),
        ChickenStove(GC::table5ChickenStoveClickToturial), ChickenPlate(GC::table5ChickenPlateClickToturial),
        Tako(GC::table5TakoyakiClickToturial), TakoStove(GC::table5TakoyakiStoveClickToturial),
        TakoPlate(GC::table5TakoyakiPlateClickToturial), Laver(GC::table5GreenLaverClickToturial),
        RedS(GC::table5RedSauceClickToturial), GreenS(GC::table5GreenSauceClickToturial);
    const std::string plate = "Tap on Plate.";
    // Text and target of each add-on are stored once with a blank key. An entry must go through
    // the as helper, which supplies the key, before it can stand in a row.
    const Send strab{"", "Tap On Strabery", 9}, black{"", "Tap On Black Seed", 10}, maple{"", "Tap On Maple Syrup", 11},
        egg{"", "Tap On Egg", 12}, corn{"", "Tap On Corn", 13}, chicken{"", "Tap On Chicken", 14},
        laver{"", "Tap On Green Laver", 15}, red{"", "Tap On Red Sauce", 16}, green{"", "Tap on Green Sauce", 17};
    // Takes the hint by value and returns a new Send, so the shared hints stay unchanged and can
    // be used again with other keys.
    auto as = [](Send hint, std::string k) { return Send{std::move(k), hint.text, hint.target}; };
    // main tag + X, stove tag + X, the add-on steps, plate tag + X.
    auto line = [&](int line, const std::string& x, std::vector<Send> addOns) {
        const std::string mains[3][3] = {{Dango, DangoStove, DangoPlate}, {Noodles, NoodlesStove, NoodlesPlate},
                                         {Tako, TakoStove, TakoPlate}};
        const char* raw[3] = {"Tap On Dango", "Tap On Noodles", "Tap On Takoyaki"};
        const char* fryer[3] = {"Tap On Dango Fryer", "Tap On Noodles Fryer", "Tap On Takoyaki Fryer"};
        std::vector<Send> out = {{mains[line][0] + x, raw[line], 3 * line}, {mains[line][1] + x, fryer[line], 3 * line + 1}};
        // The add-ons go between the fryer and the plate, because sends must stand in playing
        // order. T5_A5 therefore becomes targets 0, 1, 9, 10 and 2.
        out.insert(out.end(), addOns.begin(), addOns.end());
        out.push_back({mains[line][2] + x, plate, 3 * line + 2});
        return out;
    };
    // Egg and chicken have more steps when they are the only add-on: T5_B2 continues with EggPlate
    // at target 20, and T5_B4 with ChickenStove at 21 and ChickenPlate at 22. In T5_B5 to T5_B8
    // each add-on takes a single step.
    const std::vector<Row> rows = {
        {"T5_A1", line(0, "", {})},
        {"T5_A2", line(0, Strab, {as(strab, Strab)})},
        {"T5_A3", line(0, Black, {as(black, Black)})},
        {"T5_A4", line(0, Maple, {as(maple, Maple)})},
        {"T5_A5", line(0, key(Strab, Black), {as(strab, key(Strab, Black)), as(black, key(Black, Strab))})},
        {"T5_A6", line(0, key(Strab, Maple), {as(strab, key(Strab, Maple)), as(maple, key(Maple, Strab))})},
        {"T5_A7", line(0, key(Black, Maple), {as(black, key(Black, Maple)), as(maple, key(Maple, Black))})},
        {"T5_A8",
         line(0, key(Strab, Black, Maple),
              {as(strab, key(Strab, Black, Maple)), as(black, key(Maple, Black, Strab)), as(maple, key(Black, Strab, Maple))})},
        {"T5_B1", line(1, "", {})},
        {"T5_B2", line(1, Egg, {as(egg, Egg), {EggPlate, "Tap On Egg", 20}})},
        {"T5_B3", line(1, Corn, {as(corn, Corn)})},
        {"T5_B4",
         line(1, Chicken, {as(chicken, Chicken), {ChickenStove, "Tap On Chicken", 21}, {ChickenPlate, "Tap On Chicken", 22}})},
        {"T5_B5", line(1, key(Egg, Corn), {as(egg, key(Egg, Corn)), as(corn, key(Corn, Egg))})},
        {"T5_B6", line(1, key(Egg, Chicken), {as(egg, key(Egg, Chicken)), as(chicken, key(Chicken, Egg))})},
        {"T5_B7", line(1, key(Corn, Chicken), {as(corn, key(Corn, Chicken)), as(chicken, key(Chicken, Corn))})},
        {"T5_B8",
         line(1, key(Egg, Corn, Chicken),
              {as(egg, key(Egg, Corn, Chicken)), as(corn, key(Corn, Egg, Chicken)), as(chicken, key(Chicken, Egg, Corn))})},
        {"T5_C1", line(2, "", {})},
        {"T5_C2", line(2, Laver, {as(laver, Laver)})},
        {"T5_C3", line(2, RedS, {as(red, RedS)})},
        {"T5_C4", line(2, GreenS, {as(green, GreenS)})},
        {"T5_C5", line(2, key(Laver, RedS), {as(laver, key(Laver, RedS)), as(red, key(RedS, Laver))})},
        {"T5_C6", line(2, key(Laver, GreenS), {as(laver, key(Laver, GreenS)), as(green, key(GreenS, Laver))})},
        {"T5_C7", line(2, key(RedS, GreenS), {as(red, key(RedS, GreenS)), as(green, key(GreenS, RedS))})},
        {"T5_C8",
         line(2, key(Laver, RedS, GreenS),
              {as(laver, key(Laver, RedS, GreenS)), as(red, key(RedS, Laver, GreenS)), as(green, key(GreenS, Laver, RedS))})},
        {"T5_D1", {{"isTable4CofeeTutorialPlayed", "Tap on Juice.", 19}}},
    };
    // Row 1 is T5_A2. The rows take their tags from GameConstants, so this literal is what notices
    // a changed spelling in either constant. The index depends on the row order above.
    EXPECT_EQ(rows[1].sends[0].key, "table5DangoClickToturialPlayedtable5StraberyClickTolturialPlayed");
    runMachine(4, rows, *stepMachine(4));
}

// Chains that do not fit a helper are written out. T6_C2 is one: its Purple step at target 21
// stands in the place of the Red step at target 10, so it has three sends where fruitCup gives
// four.
TEST(StepMachines, Restaurant6) {
    const std::string Rice(GC::table6RiceClickToturial), RiceStove(GC::table6RiceStoveClickToturial),
        RicePlate(GC::table6RicePlateClickToturial), Crabs(GC::table6CrabsClickToturial),
        Mussels(GC::table6MusselsClickToturial), Shrimps(GC::table6ShrimpsClickToturial),
        AdonMaker(GC::table6RiceAdonMakerClickToturial), AdonPlace(GC::table6RiceAdonPlaceClickToturial),
        LemonMaker(GC::table6LemonMakerClickToturial), LemonPlace(GC::table6LemonPlacementClickToturial),
        Chilli(GC::table6ChilliClickToturial), Fish(GC::table6CulterFishClickToturial),
        FishStove(GC::table6CulterFishStoveClickToturial), FishPlate(GC::table6CulterFishPlateClickToturial),
        RedSauce(GC::table6RedSauceClickToturial), WhiteSauce(GC::table6whiteSauceClickToturial),
        Block(GC::table6IceBlockClickToturial), IceBowl(GC::table6IceBowlClickToturial), Red(GC::table6RedFlavorClickToturial),
        Purple(GC::table6PurpleFlavorClickToturial), Banana(GC::table6BananaFlavorClickToturial),
        Berries(GC::table6BerriesFlavorClickToturial), Straw(GC::table6StrawberriesFlavorClickToturial);
    const std::string rice = "Tap on Rice", cooked = "Tap on Coocked Rice", plate = "Tap on Plate", bowl = "Tap on Bowl",
                      block = "Tap on Ice Block";
    // The suffix x goes on the three fixed steps, and addOns brings the middle steps with finished
    // keys. An empty x with no add-ons gives the plain chain T6_A1. T6_A5 passes two add-ons, so
    // its targets run 0, 1, 14, 15, 2.
    auto riceDish = [&](const std::string& x, std::vector<Send> addOns) {
        std::vector<Send> out = {{key(Rice, x), rice, 0}, {key(RiceStove, x), cooked, 1}};
        out.insert(out.end(), addOns.begin(), addOns.end());
        out.push_back({key(RicePlate, x), plate, 2});
        return out;
    };
    // Takes exactly one middle step, whose key is x itself, so it cannot build the plain chain
    // T6_B1, which has no such step.
    auto fishDish = [&](const std::string& x, const std::string& text, int t) {
        return std::vector<Send>{{key(Fish, x), "Tap on Fish", 3}, {key(FishStove, x), "Tap on Fried Fish", 4}, {x, text, t},
                                 {key(FishPlate, x), plate, 5}};
    };
    // The Red step stays in each of these chains with the fruit's tag added, ahead of the fruit's
    // own step. Banana with target 22 gives 6, 10, 22 and 7.
    auto fruitCup = [&](const std::string& f, const std::string& text, int t) {
        return std::vector<Send>{{key(Block, f), block, 6}, {key(Red, f), bowl, 10}, {f, text, t}, {key(IceBowl, f), bowl, 7}};
    };
    const std::vector<Row> rows = {
        {"T6_A1", riceDish("", {})},
        {"T6_A2", riceDish(Crabs, {{Crabs, "Tap on Crabs", 11}})},
        {"T6_A3", riceDish(Mussels, {{Mussels, "Tab on Mussels", 12}})},
        {"T6_A4", riceDish(Shrimps, {{Shrimps, "Tab on Shrimps", 13}})},
        {"T6_A5", riceDish(AdonMaker, {{AdonMaker, "Tap On Stove", 14}, {AdonPlace, "Tab on Fried Rice", 15}})},
        {"T6_A6", riceDish(LemonMaker, {{LemonMaker, "Tab on Lemon", 16}, {LemonPlace, "Tab on Lemon", 17}})},
        {"T6_A7", riceDish(Chilli, {{Chilli, "Tab on Chillies", 18}})},
        {"T6_B1", {{Fish, "Tap on Fish", 3}, {FishStove, "Tap on Fried Fish", 4}, {FishPlate, plate, 5}}},
        {"T6_B2", fishDish(RedSauce, "Tab on Red Sauce", 19)},
        {"T6_B3", fishDish(WhiteSauce, "Tab on White Sauce", 20)},
        {"T6_C1", {{Block, block, 6}, {Red, bowl, 10}, {IceBowl, bowl, 7}}},
        {"T6_C2", {{key(Block, Purple), block, 6}, {Purple, bowl, 21}, {key(IceBowl, Purple), bowl, 7}}},
        {"T6_C3", fruitCup(Banana, "Tab on Banana", 22)},
        {"T6_C4", fruitCup(Berries, "Tab on Berries", 23)},
        {"T6_C5", fruitCup(Straw, "Tab on Strawberries", 24)},
        {"T6_D1", {{"table6CoconutCutterClickTutorialPlayed", "Tap on Coconut Cutter", 8}}},
        {"T6_D1_CLICK", {{"table6CoconutClickTutorialPlayed", "Tap on Coconut", 9}}},
    };
    runMachine(5, rows, *stepMachine(5));
}

// Each step but the one in T7_C1 takes its text and target from a shared hint; the rows supply the
// keys.
TEST(StepMachines, Restaurant7) {
    const std::string Wafer(GC::table7WaferClickToturial), Oven(GC::table7WaferOvenClickToturial),
        WPlate(GC::table7WaferPlateClickToturial), Flower(GC::table7ChocolateFlowerClickToturial),
        Banana(GC::table7BananaWaferClickToturial), WChoc(GC::table7ChocolateWaferClickToturial),
        Machine(GC::table7CakeMachineClickToturial), IceMachine(GC::table7IceCreamAdonMachineClickToturial),
        IceCake(GC::table7IceCreamCakeClickToturial), Fruit(GC::table7FruitCakeClickToturial),
        ChocCake(GC::table7ChocolateCakeClickToturial), CPlate(GC::table7CakePlateClickToturial),
        Mango(GC::table7IceCreamMangoClickToturial), Pista(GC::table7IceCreamPistaClickToturial),
        StrawScoop(GC::table7IceCreamStrawberruyClickToturial), WStick(GC::table7WafreIceCreamClickToturial),
        CStick(GC::table7ChocolateIceCreamClickToturial), Candies(GC::table7CandiesIceCreamClickToturial),
        StrawTop(GC::table7StraberyIcecreamClickToturial), Berries(GC::table7BerriesIceCreamClickToturial),
        Pine(GC::table7PineAppleIceCramClickToturial), Bowl(GC::table7IceCreamPlateClickToturial);
    // Equal texts can belong to different targets, hence the separate entries: wchoc, cstick and
    // cakeChoc all say "Tap on Chocolate" but point at 6, 8 and 20.
    const Send wafer{"", "Tap on Wafer", 1}, oven{"", "Tap On Wafer Oven", 2}, wplate{"", "Tap on Wafer Plate", 3},
        flower{"", "Tap on Chocolate Flower", 4}, banana{"", "Tap on Banana Slices", 5}, wchoc{"", "Tap on Chocolate", 6},
        scoop{"", "Tap On Icecream", 7}, cstick{"", "Tap on Chocolate", 8}, wstick{"", "Tap on Wafer", 9},
        candies{"", "Tap on Candies", 10}, berries{"", "Tap on Berries", 11}, strawTop{"", "Tap on Strawberries", 12},
        pine{"", "Tap on PineApple", 13}, bowl{"", "Tap on IceCream Plate", 14}, machine{"", "Tap on Cake Machine", 15},
        cplate{"", "Tap on Cake Plate", 16}, cakeIce{"", "Tap On Icecream", 17}, iceMachine{"", "Tap on IceCream Machine", 18},
        cakeFruit{"", "Tap on Berries", 19}, cakeChoc{"", "Tap on Chocolate", 20}, pista{"", "Tap on Pista", 21},
        strawScoop{"", "Tap On Icecream", 22};
    auto as = [](Send hint, std::string k) { return Send{std::move(k), hint.text, hint.target}; };
    // Opens with two scoops that look the same to the player, so only the key tells them apart;
    // the second adds 2ndCone after the chain's suffix. Nothing is added after middle, so the
    // caller must bring the rest of the chain, the bowl step included.
    auto bowlOf = [&](const std::string& end, std::vector<Send> middle) {
        std::vector<Send> out = {as(scoop, Mango + end), as(scoop, Mango + end + "2ndCone")};
        out.insert(out.end(), middle.begin(), middle.end());
        return out;
    };
    // The bowl chains append a short code such as D2 or D13 to the shared steps, while the item
    // special to a chain keeps its bare tag, like Candies in T7_D2. T7_D1 to T7_D5 take a third
    // Mango scoop marked 3rdCone; T7_D13 and T7_D37 take Pista and StrawScoop there.
    const std::vector<Row> rows = {
        {"T7_A1", {as(wafer, Wafer), as(oven, Oven), as(wplate, WPlate)}},
        {"T7_A2", {as(wafer, Wafer + Flower), as(oven, Oven + Flower), as(flower, Flower), as(wplate, WPlate + Flower)}},
        {"T7_A3", {as(wafer, Wafer + Banana), as(oven, Oven + Banana), as(banana, Banana), as(wplate, WPlate + Banana)}},
        {"T7_A4", {as(wafer, Wafer + WChoc), as(oven, Oven + WChoc), as(wchoc, WChoc), as(wplate, WPlate + WChoc)}},
        {"T7_A5",
         {as(wafer, key(Wafer, Flower, Banana)), as(oven, key(Oven, Flower, Banana)), as(flower, key(Flower, Banana)),
          as(banana, key(Banana, Flower)), as(wplate, key(WPlate, Flower, Banana))}},
        {"T7_A6",
         {as(wafer, key(Wafer, WChoc, Banana)), as(oven, key(Oven, WChoc, Banana)), as(wchoc, key(WChoc, Banana)),
          as(banana, key(Banana, WChoc)), as(wplate, key(WPlate, WChoc, Banana))}},
        {"T7_C1", {{"table7MilkClickTolturialPlayed", "Tap on Milk Glass", 0}}},
        {"T7_B1", {as(machine, Machine), as(cplate, CPlate)}},
        {"T7_B2",
         {as(machine, Machine + IceMachine), as(iceMachine, IceMachine), as(cakeIce, IceCake), as(cplate, CPlate + IceMachine)}},
        {"T7_B3", {as(machine, Machine + Fruit), as(cakeFruit, Fruit), as(cplate, CPlate + Fruit)}},
        {"T7_B4", {as(machine, Machine + ChocCake), as(cakeChoc, ChocCake), as(cplate, CPlate + ChocCake)}},
        {"T7_B5",
         {as(machine, key(Machine, IceCake, Fruit)), as(iceMachine, key(IceMachine, Fruit)), as(cakeIce, key(IceCake, Fruit)),
          as(cakeFruit, key(Fruit, IceMachine)), as(cplate, key(CPlate, IceMachine, Fruit))}},
        {"T7_B6",
         {as(machine, key(Machine, IceCake, ChocCake)), as(iceMachine, key(IceMachine, ChocCake)),
          as(cakeIce, key(IceCake, ChocCake)), as(cakeChoc, key(ChocCake, IceCake)), as(cplate, key(CPlate, IceCake, ChocCake))}},
        {"T7_B8",
         {as(machine, key(Machine, Fruit, ChocCake)), as(cakeIce, key(Fruit, ChocCake)), as(cakeChoc, key(ChocCake, Fruit)),
          as(cplate, key(CPlate, IceMachine, ChocCake))}},
        {"T7_B9",
         {as(machine, Machine + "last"), as(cakeIce, IceCake + "last"), as(cakeChoc, ChocCake + "last"),
          as(cakeFruit, Fruit + "last"), as(cplate, CPlate + "last")}},
        {"T7_D1", bowlOf("", {as(scoop, Mango + "3rdCone"), as(wstick, WStick), as(cstick, CStick), as(bowl, Bowl)})},
        {"T7_D2",
         bowlOf("D2", {as(scoop, Mango + "D23rdCone"), as(wstick, WStick + "D2"), as(candies, Candies), as(cstick, CStick + "D2"),
                       as(bowl, Bowl + "D2")})},
        {"T7_D3",
         bowlOf("D3", {as(scoop, Mango + "D33rdCone"), as(wstick, WStick + "D3"), as(cstick, CStick + "D3"),
                       as(strawTop, StrawTop), as(bowl, Bowl + "D3")})},
        {"T7_D4",
         bowlOf("D4", {as(scoop, Mango + "D43rdCone"), as(wstick, WStick + "D4"), as(cstick, CStick + "D4"), as(berries, Berries),
                       as(bowl, Bowl + "D4")})},
        {"T7_D5",
         bowlOf("D5", {as(scoop, Mango + "D53rdCone"), as(wstick, WStick + "D5"), as(cstick, CStick + "D5"), as(pine, Pine),
                       as(bowl, Bowl + "D5")})},
        {"T7_D13",
         bowlOf("D13", {as(pista, Pista), as(wstick, WStick + "D13"), as(cstick, CStick + "D13"), as(bowl, Bowl + "D13")})},
        {"T7_D37",
         bowlOf("D37", {as(strawScoop, StrawScoop), as(wstick, WStick + "D37"), as(cstick, CStick + "D37"),
                        as(bowl, Bowl + "D37")})},
    };
    // Row 16 is T7_D2 and its second send is the second scoop. The end of the key reads as D2
    // followed by 2ndCone, not as D22. A row inserted further up shifts the index and makes this
    // line fail.
    EXPECT_EQ(rows[16].sends[1].key, "table7IceCream_MangoClickTolturialPlayedD22ndCone");
    runMachine(6, rows, *stepMachine(6));
}

// Keys unique within a machine, the coffee flag the only one two machines share, every text and
// target in range.
TEST(StepMachines, TablesAreConsistent) {
    ASSERT_EQ(stepMachines().size(), 7u);
    // Indexed by restaurantIndex, which must lie between 0 and 6. These numbers must change
    // together with the chain tables.
    const int chainCounts[7] = {14, 10, 15, 20, 25, 17, 22};
    // Collects over all machines, unlike keys and ids below, which start empty for each machine.
    std::map<std::string, std::set<int>> machinesOfKey;
    for (const StepMachine& m : stepMachines()) {
        SCOPED_TRACE(std::string(m.name));
        EXPECT_EQ(static_cast<int>(m.chains.size()), chainCounts[m.restaurantIndex]);
        // Compares addresses, so the lookup has to return the very element of stepMachines(), and
        // m has to stay a reference: the address of a copy would not match.
        EXPECT_EQ(stepMachine(m.restaurantIndex), &m);
        std::set<std::string> keys, ids;
        for (const StepChain& c : m.chains) {
            EXPECT_TRUE(ids.insert(std::string(c.id)).second) << c.id;
            EXPECT_FALSE(c.steps.empty()) << c.id;
            for (const TutorialStep& s : c.steps) {
                const std::string k = s.playedFlagKey();
                // With a repeated key one send would mark two steps as played, and the later one
                // would not be shown.
                EXPECT_TRUE(keys.insert(k).second) << c.id << " repeats " << k;
                machinesOfKey[k].insert(m.restaurantIndex);
                EXPECT_GE(s.text, 0) << c.id;
                // The text is an index into the table the step names, so the size is the first
                // value out of range.
                EXPECT_LT(s.text, stepTextTableSize(s.table)) << c.id;
                EXPECT_FALSE(s.shownText().empty()) << c.id;
                EXPECT_GE(s.target, 0) << c.id;
                EXPECT_LT(s.target, m.targetCount) << c.id;
            }
        }
    }
    std::vector<std::string> shared;
    for (const auto& [k, ms] : machinesOfKey)
        if (ms.size() > 1) shared.push_back(k);
    // Fails both when another key becomes shared and when the coffee flag stops being shared.
    EXPECT_EQ(shared, std::vector<std::string>{"isTable4CofeeTutorialPlayed"});
    EXPECT_EQ(stepMachine(7), nullptr);
    EXPECT_EQ(stepMachine(-1), nullptr);
}

// ---- Played flags

TEST_F(OverlayFixture, TwoCountsAsPlayed) {
    economy->gpNumber = 1;
    prefs().setInt(GC::table2GramToturial, 2); // the gram's tap acts once this way
    // Three sends reach the GramMaker step. On a fresh save the fourth would show Gram at target
    // 14, but it finds that flag at 2 and goes on to the plate at target 2.
    for (int i = 0; i < 3; ++i) overlay->sendIDForTutorial("T2_A1");
    EXPECT_EQ(barText(), "Tap on Machine.");
    overlay->sendIDForTutorial("T2_A1");
    EXPECT_EQ(barText(), "Tap on Plate.");
    EXPECT_EQ(overlay->handTarget(), target(2));
    // The skipped step's flag keeps its 2; a send must not bring it back to 1.
    EXPECT_EQ(prefs().getInt(GC::table2GramToturial), 2);
}

TEST(PlayedFlags, CoffeeAndEventJuiceAreOneFlagEitherWay) {
    for (bool eventFirst : {true, false}) {
        SCOPED_TRACE(eventFirst ? "T5_D1 first" : "T4_D1 first");
        OverlayHarness h;
        Tutorial* t = h.buildOverlay();
        h.step();
        // Machine 4 knows T5_D1 and machine 3 knows T4_D1, so the number changes along with the id
        // before each send.
        h.economy->gpNumber = eventFirst ? 4 : 3;
        t->sendIDForTutorial(eventFirst ? "T5_D1" : "T4_D1");
        EXPECT_EQ(h.takePlayed().size(), 1u);
        // Hides the bar, so that the inactive bar checked at the end shows the second send did not
        // open the overlay again.
        t->offTutorial();
        h.economy->gpNumber = eventFirst ? 3 : 4;
        h.prefs().commit();
        t->sendIDForTutorial(eventFirst ? "T4_D1" : "T5_D1");
        EXPECT_TRUE(h.takePlayed().empty());
        EXPECT_EQ(h.prefs().pendingWrites(), 0u);
        EXPECT_FALSE(t->dialogueBar->activeSelf());
    }
}

TEST_F(OverlayFixture, SideTargetHintShowsOncePerNumberOnlyInRestaurant1) {
    const std::string flag1 = std::string(GC::runtutorialForSideTarget) + "1";
    for (int gp : {1, 2, 3, 4, 5, 6}) {
        economy->gpNumber = gp;
        overlay->sendIDForTutorial("UseForSidetutprial1");
    }
    // Asking for the key is stricter than reading its value: it would notice even a stored 0.
    EXPECT_FALSE(prefs().hasKey(flag1));
    EXPECT_TRUE(takePlayed().empty());

    economy->gpNumber = 0;
    overlay->sendIDForTutorial("UseForSidetutprial1");
    EXPECT_EQ(barText(), "No Customer should get ANGRY!");
    EXPECT_EQ(overlay->handTarget(), target(13));
    EXPECT_EQ(prefs().getInt(flag1), 1);
    overlay->offTutorial();
    overlay->sendIDForTutorial("UseForSidetutprial1");
    EXPECT_FALSE(bar()->activeSelf());
    overlay->sendIDForTutorial("UseForSidetutprial3"); // each number has its own flag
    EXPECT_EQ(barText(), "Don't DISPOSE any item!");
    // One sound for hint 1 and one for hint 3. The repeated send of hint 1 adds none, and the
    // earlier takePlayed call had cleared the record.
    EXPECT_EQ(takePlayed().size(), 2u);
}

TEST_F(OverlayFixture, VariantChainsStartAtTheirOwnFirstStep) {
    // doneSends has to equal the number of steps in the done chain, so that it is finished before
    // next is sent: T7_D1 has two scoops plus four further steps, which makes 6.
    struct Case {
        int gp;
        const char* done;
        int doneSends;
        const char* next;
        const char* text;
        int target;
    };
    // Each pair opens with the same hint under a different key. After T5_A2 the stored key is
    // Dango + Strab, while T5_A5 looks for Dango + Strab + Black, so it starts at target 0 again.
    const Case cases[] = {
        {0, "T1_A1", 3, "T1_A3", "Tap on Octupus.", 0}, {1, "T2_A2", 6, "T2_A3", "Tap on Octopus.", 0},
        {2, "T3_C1", 3, "T3_C2", "Tap on Salad Cup", 11}, {3, "T4_A2", 4, "T4_A5", "Tap On Chicken", 0},
        {4, "T5_A2", 4, "T5_A5", "Tap On Dango", 0},      {5, "T6_C1", 3, "T6_C3", "Tap on Ice Block", 6},
        {6, "T7_D1", 6, "T7_D2", "Tap On Icecream", 7},
    };
    // One overlay and one save serve all seven cases, which works because each case uses another
    // machine and these chains have no key in common.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        economy->gpNumber = c.gp;
        for (int i = 0; i < c.doneSends; ++i) overlay->sendIDForTutorial(c.done);
        overlay->sendIDForTutorial(c.next);
        EXPECT_EQ(barText(), c.text);
        EXPECT_EQ(overlay->handTarget(), target(c.target));
    }
}


// ---- The review dump

TEST(TutorialDump, OneLinePerStepWithItsKeyTextAndTarget) {
    std::ostringstream out;
    EXPECT_EQ(dumpTutorials(out), 0);
    std::istringstream in(out.str());
    size_t steps = 0;
    for (const StepMachine& m : stepMachines())
        for (const StepChain& c : m.chains) steps += c.steps.size();
    std::vector<nlohmann::json> lines;
    std::string first;
    // The parser throws on a line that is not valid JSON, and gtest reports that as a failure. The
    // first line is also kept as raw text for the exact comparison further down.
    for (std::string line; std::getline(in, line);) {
        if (first.empty()) first = line;
        lines.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(lines.size(), steps);
    // Compared as text because the order of the fields counts here. A parsed nlohmann::json object
    // sorts its keys, so comparing parsed values would not notice a changed order.
    EXPECT_EQ(first, R"({"restaurant":0,"id":"T1_A1","step":1,"key":"table1SteakTutorialPlayed",)"
                                    R"("table":"tutorialText","index":0,"text":"Tap on Octupus.","target":0})");
    // Returns a copy of the first line with this id and step, with steps counted from 1, or a null
    // value when none matches.
    auto find = [&](const std::string& id, int step) {
        for (const auto& l : lines)
            if (l["id"] == id && l["step"] == step) return l;
        return nlohmann::json();
    };
    // The side target hints have a table of their own, so the dump must name sideTargetText here
    // but tutorialText for T6_A5.
    const auto side = find("UseForSidetutprial2", 1);
    EXPECT_EQ(side["table"], "sideTargetText");
    EXPECT_EQ(side["text"], "No Item should BURN!");
    const auto bowl = find("T7_D2", 2);
    EXPECT_EQ(bowl["restaurant"], 6);
    EXPECT_EQ(bowl["key"], "table7IceCream_MangoClickTolturialPlayedD22ndCone");
    EXPECT_EQ(find("T6_A5", 3)["text"], "Tap On Stove");
    EXPECT_EQ(find("T6_A5", 3)["table"], "tutorialText");
}

} // namespace
} // namespace qf::test
