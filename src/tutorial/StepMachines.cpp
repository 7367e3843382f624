/*
 * Holds the tutorial scripts of seven restaurants as compile-time tables and answers lookups on
 * them. Key parts and hints are combined into steps, steps into dish chains with a text id, and
 * chains into one machine per restaurant. A caller picks a machine by restaurant index and a chain
 * by id, then asks a step for the text to show and for the key of its played flag. That key is the
 * step's parts joined in order, so part order and spelling decide which steps share a flag. The
 * tables are constant and need no set-up, and failed lookups give null or an empty text.
 */
#include "tutorial/StepMachines.h"

#include "state/GameConstants.h"

namespace qf {

namespace {

using GC = GameConstants;
using sv = std::string_view;

// Short names for the four text tables, so that a hint fits on one line. A text number means
// nothing without its table: text 2 of TX and text 2 of SIDE are different entries. L6 appears
// only in r6, T7 only in r7 and SIDE only in r1, while TX serves restaurants 1 to 6.
constexpr StepTextTable TX = StepTextTable::tutorialText;
constexpr StepTextTable L6 = StepTextTable::tutorialLevel6Text;
constexpr StepTextTable T7 = StepTextTable::tutorialTextTable7;
constexpr StepTextTable SIDE = StepTextTable::sideTargetText;

// Builds a step key from one to four parts, in the order given. Parts may be constants or string
// literals; they are held as views, not copied, which is fine here because literals and static
// constants last as long as the program.
template <class... P>
constexpr std::array<sv, 4> k(P... parts) {
    // Four is the width of the key array, enough for a cooking stage plus three add-ons. A fifth
    // part stops the build here with a clear condition, and so does a call with no parts, which
    // would give a step an empty flag key.
    static_assert(sizeof...(P) >= 1 && sizeof...(P) <= 4);
    // Slots that are not filled become empty views, so k("a", "b") holds "a", "b" and two empty
    // parts. Joining the parts later adds nothing for the empty ones, so short keys need no stored
    // length.
    return {sv(parts)...};
}

// A hint is a text and the target it is shown on; most machines reuse a few of them.
struct Hint {
    // Kept in the hint rather than once per restaurant, because a restaurant can mix tables: r6
    // takes its texts from L6 except for riceAdonMaker, which uses TX.
    StepTextTable table;
    // Zero-based index into the table above. It is not checked at build time; an index outside the
    // table makes shownText return an empty view.
    int text;
    // Numbered afresh within each restaurant, unlike the texts: target 0 occurs in all seven
    // namespaces with hints of their own. Several hints may share a text and still differ by
    // target.
    int target;
};

// Joins a key and a hint into a step and sets the last member to false. A step that needs true
// there has to be written out as a braced list, as the side-target steps and one cucumber step of
// restaurant 2 are.
constexpr TutorialStep s(std::array<sv, 4> key, Hint h) { return {key, h.table, h.text, h.target, false}; }

// ---------------------------------------------------------------- Restaurant 1
// Where a step points at an add-on, its text names that add-on; the texts of the target table
// otherwise.
namespace r1 {
// The names of aliases, constants and hints do not agree on the food: Steak is paired with
// octopusRaw, and TikkaPlate takes its value from a CuttleFish constant. Only the value of the
// constant reaches the flag key, so renaming an alias is harmless, while pointing it at another
// constant changes the keys of the steps that use it.
constexpr sv Steak = GC::table1SteakToturial;
constexpr sv SteakStove = GC::table1SteakStoveToturial;
constexpr sv OctopusPlate = GC::table1OctopusPlateToturial;
constexpr sv Sandwich = GC::table1OctopusSandwichToturial;
constexpr sv OctopusSalad = GC::table1OctopusSaladToturial;
constexpr sv Fries = GC::table1OctopusFriesToturial;
constexpr sv Tikka = GC::table1TikkaToturial;
constexpr sv TikkaStove = GC::table1TikkaStoveToturial;
constexpr sv TikkaPlate = GC::table1CuttleFishPlateToturial;
constexpr sv Bread = GC::table1CuttleFishBreadToturial;
constexpr sv TikkaSalad = GC::table1CuttleFishSaladToturial;
constexpr sv TikkaSauce = GC::table1CuttleFishSauceToturial;

// The order inside the braces is table, text, target. The plate hints octopusPlate and tikkaPlate
// both show text 2 but point at targets 2 and 5, so one wording serves two places.
constexpr Hint octopusRaw{TX, 0, 0}, octopusCooked{TX, 1, 1}, octopusPlate{TX, 2, 2};
constexpr Hint tikkaRaw{TX, 3, 3}, tikkaCooked{TX, 4, 4}, tikkaPlate{TX, 2, 5};
// Sandwich and octopusSalad share text 7 and differ in target, 9 against 11; tikkaSalad below uses
// the same text at target 12. Editing that one text therefore changes three hints of this
// restaurant.
constexpr Hint sandwich{TX, 7, 9}, octopusSalad{TX, 7, 11}, fries{TX, 45, 14};
constexpr Hint bread{TX, 46, 10}, tikkaSalad{TX, 7, 12}, tikkaSauce{TX, 8, 15};

// The plain dish: raw food, stove, plate. The first step works out as key {Steak, "", "", ""},
// table TX, text 0, target 0 and false, so its flag key is the Steak constant alone.
constexpr TutorialStep A1[] = {s(k(Steak), octopusRaw), s(k(SteakStove), octopusCooked), s(k(OctopusPlate), octopusPlate)};
// The same three stages with Sandwich added to their keys, plus a step for the add-on itself. The
// extra part gives the stages flags separate from those of A1: a played flag for Steak says
// nothing about Steak followed by Sandwich, although both steps show the same hint.
constexpr TutorialStep A2[] = {s(k(Steak, Sandwich), octopusRaw), s(k(SteakStove, Sandwich), octopusCooked),
                               s(k(Sandwich), sandwich), s(k(OctopusPlate, Sandwich), octopusPlate)};
// Here the salad step comes before the sandwich step, and the sandwich key leads with
// OctopusSalad. In A4 the sandwich key starts with Sandwich instead. The two orders join to
// different texts, so bringing them into line would change a flag key.
constexpr TutorialStep A3[] = {s(k(Steak, OctopusSalad), octopusRaw), s(k(SteakStove, OctopusSalad), octopusCooked),
                               s(k(OctopusSalad), octopusSalad), s(k(OctopusSalad, Sandwich), sandwich),
                               s(k(OctopusPlate, OctopusSalad), octopusPlate)};
constexpr TutorialStep A4[] = {s(k(Steak, Fries), octopusRaw), s(k(SteakStove, Fries), octopusCooked), s(k(Fries), fries),
                               s(k(Sandwich, Fries), sandwich), s(k(OctopusPlate, Fries), octopusPlate)};
// The second dish follows the pattern of the A chains with its own raw, stove and plate hints at
// targets 3, 4 and 5. B2 to B4 again append the dish's newest add-on to the stage keys.
constexpr TutorialStep B1[] = {s(k(Tikka), tikkaRaw), s(k(TikkaStove), tikkaCooked), s(k(TikkaPlate), tikkaPlate)};
constexpr TutorialStep B2[] = {s(k(Tikka, Bread), tikkaRaw), s(k(TikkaStove, Bread), tikkaCooked), s(k(Bread), bread),
                               s(k(TikkaPlate, Bread), tikkaPlate)};
// The add-on that gives the chain its name has a key of its own, while the bread step carries the
// salad as its second part. That keeps this bread step apart from the one in B2, whose key is
// Bread alone.
constexpr TutorialStep B3[] = {s(k(Tikka, TikkaSalad), tikkaRaw), s(k(TikkaStove, TikkaSalad), tikkaCooked),
                               s(k(TikkaSalad), tikkaSalad), s(k(Bread, TikkaSalad), bread),
                               s(k(TikkaPlate, TikkaSalad), tikkaPlate)};
constexpr TutorialStep B4[] = {s(k(Tikka, TikkaSauce), tikkaRaw), s(k(TikkaStove, TikkaSauce), tikkaCooked),
                               s(k(TikkaSauce), tikkaSauce), s(k(Bread, TikkaSauce), bread),
                               s(k(TikkaPlate, TikkaSauce), tikkaPlate)};
// The cake is split into two chains of one step each, so either can be looked up without the
// other. Both show text 5, first at target 6 and then, in C1Click, at target 7, and their flags
// come from different constants.
constexpr TutorialStep C1[] = {s(k(GC::cakeToturial), {TX, 5, 6})};
constexpr TutorialStep C1Click[] = {s(k(GC::cakePlateToturial), {TX, 5, 7})};
constexpr TutorialStep D1[] = {s(k(GC::table1DrinkToturial), {TX, 6, 8})};
// One hint per side-target number, kept in the store directly.
constexpr TutorialStep Side1[] = {{k(GC::runtutorialForSideTarget, "1"), SIDE, 1, 13, true}};
// Written as a braced list because s would set the last member to false. The number is used twice
// and has to agree: as the digit joined to the flag key, and as the index into the side-target
// texts. The target stays 13 for all three side-target steps.
constexpr TutorialStep Side2[] = {{k(GC::runtutorialForSideTarget, "2"), SIDE, 2, 13, true}};
constexpr TutorialStep Side3[] = {{k(GC::runtutorialForSideTarget, "3"), SIDE, 3, 13, true}};

// Maps the ids that callers pass to find onto the step arrays. Ids are compared character by
// character, so the spelling used here, including that of the side-target ids, must be the same as
// the caller's. Arrays of one to five steps fit the same member, so a chain can grow without any
// other change in this table.
constexpr StepChain chains[] = {
    {"T1_A1", A1}, {"T1_A2", A2}, {"T1_A3", A3}, {"T1_A4", A4}, {"T1_B1", B1}, {"T1_B2", B2}, {"T1_B3", B3},
    {"T1_B4", B4}, {"T1_C1", C1}, {"T1_C1_Click", C1Click}, {"T1_D1", D1},
    {"UseForSidetutprial1", Side1}, {"UseForSidetutprial2", Side2}, {"UseForSidetutprial3", Side3},
};
} // namespace r1

// ---------------------------------------------------------------- Restaurant 2
namespace r2 {
// As in restaurant 1, the aliases follow the hints and not the constants: Octopus comes from a
// Bread constant, Lobster from a Samosa one, Cucumber from BreadChicken and Pasta from
// SamosaSalad. Look at the right-hand side when tracing a stored flag.
constexpr sv Octopus = GC::table2BreadToturial;
constexpr sv OctopusStove = GC::table2BreadStoveToturial;
constexpr sv GramMaker = GC::table2GramMakerToturial;
constexpr sv Gram = GC::table2GramToturial;
constexpr sv OctopusPlate = GC::table2BreadPlateToturial;
constexpr sv Cucumber = GC::table2BreadChickenToturial;
constexpr sv Onion = GC::table2BreadSaladToturial;
constexpr sv Lobster = GC::table2SamosaToturial;
constexpr sv LobsterStove = GC::table2SamosaStoveToturial;
constexpr sv LobsterPlate = GC::table2SamosaPlateToturial;
constexpr sv Pasta = GC::table2SamosaSaladToturial;
constexpr sv Egg = GC::table2BreadEggToturial;

// Text 10 serves both octopusCooked at target 1 and gram at target 14. Text numbers run across
// restaurants too: text 2, used for the plate here, is also the plate text of restaurants 1, 3, 4
// and 5.
constexpr Hint octopusRaw{TX, 9, 0}, octopusCooked{TX, 10, 1}, octopusPlate{TX, 2, 2};
constexpr Hint gramMaker{TX, 13, 12}, gram{TX, 10, 14}, cucumber{TX, 15, 10}, onion{TX, 17, 11};
constexpr Hint lobsterRaw{TX, 11, 3}, lobsterCooked{TX, 12, 4}, lobsterPlate{TX, 2, 5};
// The two egg hints carry the same text 58 and differ only in target, 16 and 17. They lead the
// player through two places in a row in chain B3.
constexpr Hint pasta{TX, 8, 13}, egg{TX, 58, 16}, eggOnStove{TX, 58, 17};

// The plain dish already has five steps, because the gram maker and the gram come between the
// stove and the plate. The longer A chains keep these two steps and add their own part to the
// keys.
constexpr TutorialStep A1[] = {s(k(Octopus), octopusRaw), s(k(OctopusStove), octopusCooked), s(k(GramMaker), gramMaker),
                               s(k(Gram), gram), s(k(OctopusPlate), octopusPlate)};
// The cucumber step is spelled out so that its last member is true; s would make it false. Its
// table, text and target are still taken from the cucumber hint, so a change to the hint reaches
// this step as well. The cucumber step in A3 goes through s and has false.
constexpr TutorialStep A2[] = {s(k(Octopus, Cucumber), octopusRaw),
                               s(k(OctopusStove, Cucumber), octopusCooked),
                               s(k(GramMaker, Cucumber), gramMaker),
                               s(k(Gram, Cucumber), gram),
                               {k(Cucumber), cucumber.table, cucumber.text, cucumber.target, true},
                               s(k(OctopusPlate, Cucumber), octopusPlate)};
// Both add-ons get a step, but the stage keys carry just the newest one, Onion. The cucumber step
// needs Onion as a second part, since Cucumber alone is already the key of the step in A2.
constexpr TutorialStep A3[] = {s(k(Octopus, Onion), octopusRaw),  s(k(OctopusStove, Onion), octopusCooked),
                               s(k(GramMaker, Onion), gramMaker), s(k(Gram, Onion), gram),
                               s(k(Cucumber, Onion), cucumber),   s(k(Onion), onion),
                               s(k(OctopusPlate, Onion), octopusPlate)};
constexpr TutorialStep B1[] = {s(k(Lobster), lobsterRaw), s(k(LobsterStove), lobsterCooked), s(k(LobsterPlate), lobsterPlate)};
constexpr TutorialStep B2[] = {s(k(Lobster, Pasta), lobsterRaw), s(k(LobsterStove, Pasta), lobsterCooked), s(k(Pasta), pasta),
                               s(k(LobsterPlate, Pasta), lobsterPlate)};
// The egg takes two steps. The second key joins the literal "EggStove" to the Egg constant, which
// gives it a flag of its own; with Egg alone both steps would have one key, and marking the first
// as played would mark the second too.
constexpr TutorialStep B3[] = {s(k(Lobster, Egg), lobsterRaw), s(k(LobsterStove, Egg), lobsterCooked),
                               s(k(Pasta, Egg), pasta),        s(k(Egg), egg),
                               s(k(Egg, "EggStove"), eggOnStove), s(k(LobsterPlate, Egg), lobsterPlate)};
// The four chains from here to D1Click have one step each. The Click chains have separate ids,
// constants and targets, so showing the first hint of a pair does not mark the second: C1 points
// at target 6 and C1Click at target 7.
constexpr TutorialStep C1[] = {s(k(GC::table2VegiMakerClickedToturial), {TX, 13, 6})};
constexpr TutorialStep C1Click[] = {s(k(GC::table2GulabJamunClickedToturial), {TX, 14, 7})};
constexpr TutorialStep D1[] = {s(k(GC::table2DrinkToturial), {TX, 6, 8})};
constexpr TutorialStep D1Click[] = {s(k(GC::table2JalebiClickedToturial), {TX, 14, 15})};

// The order of the rows does not matter to find, because the ids differ. The ending is written
// _Click here and in restaurant 1 but _CLICK in restaurants 4 and 6, and the comparison is
// case-sensitive.
constexpr StepChain chains[] = {
    {"T2_A1", A1}, {"T2_A2", A2}, {"T2_A3", A3}, {"T2_B1", B1}, {"T2_B2", B2},
    {"T2_B3", B3}, {"T2_C1", C1}, {"T2_C1_Click", C1Click}, {"T2_D1", D1}, {"T2_D1_Click", D1Click},
};
} // namespace r2

// ---------------------------------------------------------------- Restaurant 3
namespace r3 {
// Mango and strawberry each have two aliases, one for the ice cream and one for the pie, bound to
// different constants. The prefix matters: using IceMango in a pie chain would build a different
// flag key.
constexpr sv Empanada = GC::table3EmpanadaToturial;
constexpr sv EmpanadaStove = GC::table3EmpanadaStoveToturial;
constexpr sv EmpanadaPlate = GC::table3EmpanadaPlateToturial;
constexpr sv GreenSauce = GC::table3EmpanadaGreenSauceToturial;
constexpr sv RedSauce = GC::table3EmpanadaRedSauceToturial;
constexpr sv Soop = GC::table3SoopClickToturial;
constexpr sv CookedSoop = GC::table3CookedSoopClickToturial;
constexpr sv Chicken = GC::table3ChickenClickToturial;
constexpr sv SoopBowl = GC::table3SoopBowlClickToturial;
constexpr sv Corn = GC::table3CornClickToturial;
constexpr sv Tomato = GC::table3TomatoClickToturial;
constexpr sv IceCream = GC::table3IceCreamToturial;
constexpr sv IceCreamStove = GC::table3IceCreamStoveToturial;
constexpr sv IceCreamPlate = GC::table3IceCreamPlateToturial;
constexpr sv Pista = GC::table3IceCreamPistaClickedToturial;
constexpr sv IceMango = GC::table3IceCreamMangoClickedToturial;
constexpr sv IceStrawberry = GC::table3IceCreamStrawberryClickedToturial;
constexpr sv Pie = GC::table3PieToturial;
constexpr sv PieStove = GC::table3PieStoveToturial;
constexpr sv PiePlate = GC::table3PiePlateToturial;
constexpr sv Cream = GC::table3PieCreamClickedToturial;
constexpr sv PieMango = GC::table3PieMangoClickedToturial;
constexpr sv PieStrawberry = GC::table3PieStrawberryClickedToturial;

constexpr Hint empanadaRaw{TX, 18, 0}, empanadaFried{TX, 19, 1}, empanadaPlate{TX, 2, 2};
constexpr Hint greenSauce{TX, 24, 15}, redSauce{TX, 25, 18};
// The cooked soup and the bowl share text 23 at targets 6 and 7. Their steps keep separate flags,
// since flags come from the key and not from the hint.
constexpr Hint soup{TX, 21, 4}, cookedSoup{TX, 23, 6}, chicken{TX, 22, 5}, soupBowl{TX, 23, 7};
constexpr Hint corn{TX, 26, 17}, tomato{TX, 27, 23};
// Text 14 is shown at four targets in this restaurant: 11 and 12 for the ice cream, 8 and 9 for
// the pie below. The mango hints share text 29 and the strawberry hints text 30 in the same way,
// each pair with two targets.
constexpr Hint iceCream{TX, 14, 11}, iceCreamOnStove{TX, 14, 12}, iceCreamPlate{TX, 2, 13};
constexpr Hint pista{TX, 28, 14}, iceMango{TX, 29, 21}, iceStrawberry{TX, 30, 22};
constexpr Hint pieCup{TX, 14, 8}, pieOnStove{TX, 14, 9}, piePlate{TX, 2, 10};
constexpr Hint cream{TX, 31, 16}, pieMango{TX, 29, 19}, pieStrawberry{TX, 30, 20};

constexpr TutorialStep A1[] = {s(k(Empanada), empanadaRaw), s(k(EmpanadaStove), empanadaFried), s(k(EmpanadaPlate), empanadaPlate)};
// The sauce part separates this chain's stage flags from those of A1 and A3. A3 is a variant with
// the red sauce in place of the green one, not a continuation of A2, so neither chain contains the
// other's sauce step.
constexpr TutorialStep A2[] = {s(k(Empanada, GreenSauce), empanadaRaw), s(k(EmpanadaStove, GreenSauce), empanadaFried),
                               s(k(GreenSauce), greenSauce), s(k(EmpanadaPlate, GreenSauce), empanadaPlate)};
constexpr TutorialStep A3[] = {s(k(Empanada, RedSauce), empanadaRaw), s(k(EmpanadaStove, RedSauce), empanadaFried),
                               s(k(RedSauce), redSauce), s(k(EmpanadaPlate, RedSauce), empanadaPlate)};
// Chicken belongs to the basic soup here and is not an add-on: B1 has the chicken step with a bare
// key, and B2 repeats it with Corn appended.
constexpr TutorialStep B1[] = {s(k(Soop), soup), s(k(CookedSoop), cookedSoup), s(k(Chicken), chicken), s(k(SoopBowl), soupBowl)};
constexpr TutorialStep B2[] = {s(k(Soop, Corn), soup), s(k(CookedSoop, Corn), cookedSoup), s(k(Chicken, Corn), chicken),
                               s(k(Corn), corn), s(k(SoopBowl, Corn), soupBowl)};
// No chicken step in the tomato soup.
constexpr TutorialStep B3[] = {s(k(Soop, Tomato), soup), s(k(CookedSoop, Tomato), cookedSoup), s(k(Tomato), tomato),
                               s(k(SoopBowl, Tomato), soupBowl)};
// Three stages without a topping. C2, C3 and C4 each insert one topping step before the plate and
// append that topping to the keys of the three stages, so the four chains have no flag key parts
// in common as a whole.
constexpr TutorialStep C1[] = {s(k(IceCream), iceCream), s(k(IceCreamStove), iceCreamOnStove), s(k(IceCreamPlate), iceCreamPlate)};
constexpr TutorialStep C2[] = {s(k(IceCream, Pista), iceCream), s(k(IceCreamStove, Pista), iceCreamOnStove), s(k(Pista), pista),
                               s(k(IceCreamPlate, Pista), iceCreamPlate)};
constexpr TutorialStep C3[] = {s(k(IceCream, IceMango), iceCream), s(k(IceCreamStove, IceMango), iceCreamOnStove),
                               s(k(IceMango), iceMango), s(k(IceCreamPlate, IceMango), iceCreamPlate)};
constexpr TutorialStep C4[] = {s(k(IceCream, IceStrawberry), iceCream), s(k(IceCreamStove, IceStrawberry), iceCreamOnStove),
                               s(k(IceStrawberry), iceStrawberry), s(k(IceCreamPlate, IceStrawberry), iceCreamPlate)};
// Same shape as the ice cream chains. The cream, mango and strawberry pies are alternatives with
// one topping each, so their chains have four steps and two-part stage keys.
constexpr TutorialStep D1[] = {s(k(Pie), pieCup), s(k(PieStove), pieOnStove), s(k(PiePlate), piePlate)};
constexpr TutorialStep D2[] = {s(k(Pie, Cream), pieCup), s(k(PieStove, Cream), pieOnStove), s(k(Cream), cream),
                               s(k(PiePlate, Cream), piePlate)};
constexpr TutorialStep D3[] = {s(k(Pie, PieMango), pieCup), s(k(PieStove, PieMango), pieOnStove), s(k(PieMango), pieMango),
                               s(k(PiePlate, PieMango), piePlate)};
constexpr TutorialStep D4[] = {s(k(Pie, PieStrawberry), pieCup), s(k(PieStove, PieStrawberry), pieOnStove),
                               s(k(PieStrawberry), pieStrawberry), s(k(PiePlate, PieStrawberry), piePlate)};
constexpr TutorialStep E1[] = {s(k(GC::table3DrinkToturial), {TX, 6, 3})};

// The letter groups run from A to E, with the drink under E. In restaurants 1 and 2 the drink is
// D1, so an id cannot be carried over from one restaurant to another by changing the digit after
// the T.
constexpr StepChain chains[] = {
    {"T3_A1", A1}, {"T3_A2", A2}, {"T3_A3", A3}, {"T3_B1", B1}, {"T3_B2", B2}, {"T3_B3", B3}, {"T3_C1", C1}, {"T3_C2", C2},
    {"T3_C3", C3}, {"T3_C4", C4}, {"T3_D1", D1}, {"T3_D2", D2}, {"T3_D3", D3}, {"T3_D4", D4}, {"T3_E1", E1},
};
} // namespace r3

// ---------------------------------------------------------------- Restaurant 4
// The order of the joined parts is part of a key, and it differs between steps of one chain.
namespace r4 {
// The misspelled names are bound to constants whose values end up in flag keys. Chocklate belongs
// to the donut and Chocolaet to the cake; they are two constants, and swapping them would produce
// other keys.
constexpr sv Donut = GC::table4DonutClickToturial;
constexpr sv DonutStove = GC::table4DonutStoveToturial;
constexpr sv DonutPlate = GC::table4DonutPlateToturial;
constexpr sv Chocklate = GC::table4DonutChocklateClickToturial;
constexpr sv DonutMango = GC::table4DonutMangoClickToturial;
constexpr sv DonutStrabery = GC::table4DonutStraberyClickToturial;
constexpr sv Coconut = GC::table4DonutCoconutClickToturial;
constexpr sv Sparkle = GC::table4DonutSparkleClickToturial;
constexpr sv RedSparkle = GC::table4DonutRedSparkleClickToturial;
constexpr sv Cake = GC::table4CakeClickToturial;
constexpr sv CakeStove = GC::table4CakeStoveToturial;
constexpr sv CakePlate = GC::table4CakePlateToturial;
constexpr sv Chocolaet = GC::table4CakeChocolaetClickToturial;
constexpr sv CakeMango = GC::table4CakeMangoClickToturial;
constexpr sv Cream = GC::table4CakeCreamClickToturial;
constexpr sv Berries = GC::table4CakeBerriesClickToturial;
constexpr sv CakeStrabery = GC::table4CakeStraberyClickToturial;
constexpr sv PineApple = GC::table4CakePineAppleClickToturial;

// The hints for one stage come from a shared pool of texts: cakeRaw reuses text 5, which
// restaurant 1 shows for its cake, and cakeStrabery reuses text 30 from restaurant 3. A rewording
// in the text table shows up in those restaurants too.
constexpr Hint donutRaw{TX, 32, 0}, donutFryer{TX, 33, 1}, donutPlate{TX, 2, 2};
constexpr Hint chocklate{TX, 34, 3}, donutMango{TX, 35, 4}, donutStrabery{TX, 36, 5};
constexpr Hint coconut{TX, 37, 6}, sparkle{TX, 38, 7}, redSparkle{TX, 39, 8};
constexpr Hint cakeRaw{TX, 5, 9}, cakeOven{TX, 41, 10}, cakePlate{TX, 2, 11};
constexpr Hint chocolaet{TX, 42, 12}, cakeMango{TX, 43, 13}, cream{TX, 44, 14};
constexpr Hint berries{TX, 45, 15}, cakeStrabery{TX, 30, 16}, pineApple{TX, 47, 17};

constexpr TutorialStep A1[] = {s(k(Donut), donutRaw), s(k(DonutStove), donutFryer), s(k(DonutPlate), donutPlate)};
// A2 to A4 have one topping each, so the topping step can use the topping's constant alone as its
// key. From A5 on there are two toppings and a bare key no longer tells the dishes apart.
constexpr TutorialStep A2[] = {s(k(Donut, Chocklate), donutRaw), s(k(DonutStove, Chocklate), donutFryer),
                               s(k(Chocklate), chocklate), s(k(DonutPlate, Chocklate), donutPlate)};
constexpr TutorialStep A3[] = {s(k(Donut, DonutMango), donutRaw), s(k(DonutStove, DonutMango), donutFryer),
                               s(k(DonutMango), donutMango), s(k(DonutPlate, DonutMango), donutPlate)};
constexpr TutorialStep A4[] = {s(k(Donut, DonutStrabery), donutRaw), s(k(DonutStove, DonutStrabery), donutFryer),
                               s(k(DonutStrabery), donutStrabery), s(k(DonutPlate, DonutStrabery), donutPlate)};
// The two topping steps hold the same two parts in opposite order, each led by the topping it
// points at. With one fixed order they would join to the same key and share a flag. The plate key
// here puts Coconut before Chocklate, whereas A6 to A8 keep the order of their raw step.
constexpr TutorialStep A5[] = {s(k(Donut, Chocklate, Coconut), donutRaw), s(k(DonutStove, Chocklate, Coconut), donutFryer),
                               s(k(Chocklate, Coconut), chocklate), s(k(Coconut, Chocklate), coconut),
                               s(k(DonutPlate, Coconut, Chocklate), donutPlate)};
constexpr TutorialStep A6[] = {s(k(Donut, Chocklate, Sparkle), donutRaw), s(k(DonutStove, Chocklate, Sparkle), donutFryer),
                               s(k(Chocklate, Sparkle), chocklate), s(k(Sparkle, Chocklate), sparkle),
                               s(k(DonutPlate, Chocklate, Sparkle), donutPlate)};
constexpr TutorialStep A7[] = {s(k(Donut, Chocklate, RedSparkle), donutRaw), s(k(DonutStove, Chocklate, RedSparkle), donutFryer),
                               s(k(Chocklate, RedSparkle), chocklate), s(k(RedSparkle, Chocklate), redSparkle),
                               s(k(DonutPlate, Chocklate, RedSparkle), donutPlate)};
// Mango replaces chocolate as the first topping. The coconut step is the same hint as in A5, but
// its second part is DonutMango, so having played it in A5 does not count here.
constexpr TutorialStep A8[] = {s(k(Donut, DonutMango, Coconut), donutRaw), s(k(DonutStove, DonutMango, Coconut), donutFryer),
                               s(k(DonutMango, Coconut), donutMango), s(k(Coconut, DonutMango), coconut),
                               s(k(DonutPlate, DonutMango, Coconut), donutPlate)};
constexpr TutorialStep B1[] = {s(k(Cake), cakeRaw), s(k(CakeStove), cakeOven), s(k(CakePlate), cakePlate)};
constexpr TutorialStep B2[] = {s(k(Cake, Chocolaet), cakeRaw), s(k(CakeStove, Chocolaet), cakeOven), s(k(Chocolaet), chocolaet),
                               s(k(CakePlate, Chocolaet), cakePlate)};
constexpr TutorialStep B3[] = {s(k(Cake, CakeMango), cakeRaw), s(k(CakeStove, CakeMango), cakeOven), s(k(CakeMango), cakeMango),
                               s(k(CakePlate, CakeMango), cakePlate)};
constexpr TutorialStep B4[] = {s(k(Cake, Cream), cakeRaw), s(k(CakeStove, Cream), cakeOven), s(k(Cream), cream),
                               s(k(CakePlate, Cream), cakePlate)};
// As in A5, the plate key reverses the two toppings of the raw and stove keys: Berries comes
// before Chocolaet. B6 to B8 do not do this, so their pattern cannot be copied onto this chain
// without changing its flag.
constexpr TutorialStep B5[] = {s(k(Cake, Chocolaet, Berries), cakeRaw), s(k(CakeStove, Chocolaet, Berries), cakeOven),
                               s(k(Chocolaet, Berries), chocolaet), s(k(Berries, Chocolaet), berries),
                               s(k(CakePlate, Berries, Chocolaet), cakePlate)};
constexpr TutorialStep B6[] = {s(k(Cake, Chocolaet, CakeStrabery), cakeRaw), s(k(CakeStove, Chocolaet, CakeStrabery), cakeOven),
                               s(k(Chocolaet, CakeStrabery), chocolaet), s(k(CakeStrabery, Chocolaet), cakeStrabery),
                               s(k(CakePlate, Chocolaet, CakeStrabery), cakePlate)};
constexpr TutorialStep B7[] = {s(k(Cake, Chocolaet, PineApple), cakeRaw), s(k(CakeStove, Chocolaet, PineApple), cakeOven),
                               s(k(Chocolaet, PineApple), chocolaet), s(k(PineApple, Chocolaet), pineApple),
                               s(k(CakePlate, Chocolaet, PineApple), cakePlate)};
constexpr TutorialStep B8[] = {s(k(Cake, CakeMango, Berries), cakeRaw), s(k(CakeStove, CakeMango, Berries), cakeOven),
                               s(k(CakeMango, Berries), cakeMango), s(k(Berries, CakeMango), berries),
                               s(k(CakePlate, CakeMango, Berries), cakePlate)};
constexpr TutorialStep C1[] = {s(k(GC::table4CookiesTutorial), {TX, 48, 18})};
// The literal "Click" separates this step from C1, which uses the same constant and the same text
// 48. The target differs as well, 21 against 18.
constexpr TutorialStep C1Click[] = {s(k(GC::table4CookiesTutorial, "Click"), {TX, 48, 21})};
// Shares its flag with the event restaurant's juice step.
constexpr TutorialStep D1[] = {s(k(GC::table4CofeeTutorial), {TX, 49, 19})};
constexpr TutorialStep E1[] = {s(k(GC::table4PestriesClickedToturial), {TX, 50, 20})};

// The click chain ends in _CLICK in capitals. A lookup for "T4_C1_Click" finds nothing and returns
// null.
constexpr StepChain chains[] = {
    {"T4_A1", A1}, {"T4_A2", A2}, {"T4_A3", A3}, {"T4_A4", A4}, {"T4_A5", A5}, {"T4_A6", A6}, {"T4_A7", A7},
    {"T4_A8", A8}, {"T4_B1", B1}, {"T4_B2", B2}, {"T4_B3", B3}, {"T4_B4", B4}, {"T4_B5", B5}, {"T4_B6", B6},
    {"T4_B7", B7}, {"T4_B8", B8}, {"T4_C1", C1}, {"T4_C1_CLICK", C1Click}, {"T4_D1", D1}, {"T4_E1", E1},
};
} // namespace r4

// ---------------------------------------------------------------- The event restaurant
namespace r5 {
// Stage and add-on constants for three dishes: dango in the A chains, noodles in B and takoyaki in
// C. EggPlate, ChickenStove and ChickenPlate are extra places for a topping, used in B2 and B4
// alone.
constexpr sv Dango = GC::table5DangoClickToturial;
constexpr sv DangoStove = GC::table5DangoStoveClickToturial;
constexpr sv DangoPlate = GC::table5DangoPlateClickToturial;
constexpr sv Strabery = GC::table5StraberyClickToturial;
constexpr sv BlackSeed = GC::table5BlackSeedClickToturial;
constexpr sv MapleSyrup = GC::table5MapleSyrupClickToturial;
constexpr sv Noodles = GC::table5NoodlesClickToturial;
constexpr sv NoodlesStove = GC::table5NoodlesStoveClickToturial;
constexpr sv NoodlesPlate = GC::table5NoodlesPlateClickToturial;
constexpr sv Egg = GC::table5EggClickToturial;
constexpr sv EggPlate = GC::table5EggPlateClickToturial;
constexpr sv Corn = GC::table5CornClickToturial;
constexpr sv Chicken = GC::table5ChickenClickToturial;
constexpr sv ChickenStove = GC::table5ChickenStoveClickToturial;
constexpr sv ChickenPlate = GC::table5ChickenPlateClickToturial;
constexpr sv Takoyaki = GC::table5TakoyakiClickToturial;
constexpr sv TakoyakiStove = GC::table5TakoyakiStoveClickToturial;
constexpr sv TakoyakiPlate = GC::table5TakoyakiPlateClickToturial;
constexpr sv GreenLaver = GC::table5GreenLaverClickToturial;
constexpr sv RedSauce = GC::table5RedSauceClickToturial;
constexpr sv GreenSauce = GC::table5GreenSauceClickToturial;

constexpr Hint dangoRaw{TX, 51, 0}, dangoFryer{TX, 52, 1}, dangoPlate{TX, 2, 2};
constexpr Hint noodlesRaw{TX, 56, 3}, noodlesFryer{TX, 57, 4}, noodlesPlate{TX, 2, 5};
constexpr Hint takoyakiRaw{TX, 61, 6}, takoyakiFryer{TX, 62, 7}, takoyakiPlate{TX, 2, 8};
constexpr Hint strabery{TX, 53, 9}, blackSeed{TX, 54, 10}, mapleSyrup{TX, 55, 11};
constexpr Hint egg{TX, 58, 12}, corn{TX, 59, 13}, chicken{TX, 60, 14};
constexpr Hint greenLaver{TX, 63, 15}, redSauce{TX, 64, 16}, greenSauce{TX, 65, 17};
// Second and third places for toppings that are prepared first. The egg keeps text 58 and moves
// from target 12 to 20; the chicken keeps text 60 and goes from 14 to 21 and then 22.
constexpr Hint eggInHolder{TX, 58, 20}, chickenInSteamer{TX, 60, 21}, chickenInHolder{TX, 60, 22};

constexpr TutorialStep A1[] = {s(k(Dango), dangoRaw), s(k(DangoStove), dangoFryer), s(k(DangoPlate), dangoPlate)};
// A2 to A4 take one topping each and A5 to A7 pair them up. A pair's stage keys list both toppings
// in one order, and its two topping steps use the two possible orders, so the five steps have five
// different sequences of parts.
constexpr TutorialStep A2[] = {s(k(Dango, Strabery), dangoRaw), s(k(DangoStove, Strabery), dangoFryer), s(k(Strabery), strabery),
                               s(k(DangoPlate, Strabery), dangoPlate)};
constexpr TutorialStep A3[] = {s(k(Dango, BlackSeed), dangoRaw), s(k(DangoStove, BlackSeed), dangoFryer),
                               s(k(BlackSeed), blackSeed), s(k(DangoPlate, BlackSeed), dangoPlate)};
constexpr TutorialStep A4[] = {s(k(Dango, MapleSyrup), dangoRaw), s(k(DangoStove, MapleSyrup), dangoFryer),
                               s(k(MapleSyrup), mapleSyrup), s(k(DangoPlate, MapleSyrup), dangoPlate)};
constexpr TutorialStep A5[] = {s(k(Dango, Strabery, BlackSeed), dangoRaw), s(k(DangoStove, Strabery, BlackSeed), dangoFryer),
                               s(k(Strabery, BlackSeed), strabery), s(k(BlackSeed, Strabery), blackSeed),
                               s(k(DangoPlate, Strabery, BlackSeed), dangoPlate)};
constexpr TutorialStep A6[] = {s(k(Dango, Strabery, MapleSyrup), dangoRaw), s(k(DangoStove, Strabery, MapleSyrup), dangoFryer),
                               s(k(Strabery, MapleSyrup), strabery), s(k(MapleSyrup, Strabery), mapleSyrup),
                               s(k(DangoPlate, Strabery, MapleSyrup), dangoPlate)};
constexpr TutorialStep A7[] = {s(k(Dango, BlackSeed, MapleSyrup), dangoRaw), s(k(DangoStove, BlackSeed, MapleSyrup), dangoFryer),
                               s(k(BlackSeed, MapleSyrup), blackSeed), s(k(MapleSyrup, BlackSeed), mapleSyrup),
                               s(k(DangoPlate, BlackSeed, MapleSyrup), dangoPlate)};
constexpr TutorialStep A8[] = {s(k(Dango, Strabery, BlackSeed, MapleSyrup), dangoRaw),
                               s(k(DangoStove, Strabery, BlackSeed, MapleSyrup), dangoFryer),
                               s(k(Strabery, BlackSeed, MapleSyrup), strabery),
                               s(k(MapleSyrup, BlackSeed, Strabery), blackSeed),
                               s(k(BlackSeed, Strabery, MapleSyrup), mapleSyrup),
                               s(k(DangoPlate, Strabery, BlackSeed, MapleSyrup), dangoPlate)};
constexpr TutorialStep B1[] = {s(k(Noodles), noodlesRaw), s(k(NoodlesStove), noodlesFryer), s(k(NoodlesPlate), noodlesPlate)};
// The egg needs two steps, picking it and then its holder. The holder's key is EggPlate alone,
// without the dish, and B5, B6 and B8 have no holder step.
constexpr TutorialStep B2[] = {s(k(Noodles, Egg), noodlesRaw), s(k(NoodlesStove, Egg), noodlesFryer), s(k(Egg), egg),
                               s(k(EggPlate), eggInHolder), s(k(NoodlesPlate, Egg), noodlesPlate)};
constexpr TutorialStep B3[] = {s(k(Noodles, Corn), noodlesRaw), s(k(NoodlesStove, Corn), noodlesFryer), s(k(Corn), corn),
                               s(k(NoodlesPlate, Corn), noodlesPlate)};
// The longest of the single-topping chains, with six steps: the chicken passes through the steamer
// and the holder before the noodles reach the plate. B6, B7 and B8 go from picking the chicken
// straight to the plate.
constexpr TutorialStep B4[] = {s(k(Noodles, Chicken), noodlesRaw), s(k(NoodlesStove, Chicken), noodlesFryer),
                               s(k(Chicken), chicken),           s(k(ChickenStove), chickenInSteamer),
                               s(k(ChickenPlate), chickenInHolder), s(k(NoodlesPlate, Chicken), noodlesPlate)};
constexpr TutorialStep B5[] = {s(k(Noodles, Egg, Corn), noodlesRaw), s(k(NoodlesStove, Egg, Corn), noodlesFryer),
                               s(k(Egg, Corn), egg), s(k(Corn, Egg), corn), s(k(NoodlesPlate, Egg, Corn), noodlesPlate)};
constexpr TutorialStep B6[] = {s(k(Noodles, Egg, Chicken), noodlesRaw), s(k(NoodlesStove, Egg, Chicken), noodlesFryer),
                               s(k(Egg, Chicken), egg), s(k(Chicken, Egg), chicken),
                               s(k(NoodlesPlate, Egg, Chicken), noodlesPlate)};
constexpr TutorialStep B7[] = {s(k(Noodles, Corn, Chicken), noodlesRaw), s(k(NoodlesStove, Corn, Chicken), noodlesFryer),
                               s(k(Corn, Chicken), corn), s(k(Chicken, Corn), chicken),
                               s(k(NoodlesPlate, Corn, Chicken), noodlesPlate)};
// All four key slots are in use in the raw, stove and plate steps. Each topping step starts with
// its own topping and lists the other two in the order Egg, Corn, Chicken: corn gives {Corn, Egg,
// Chicken}. That leading part is what keeps the three flags distinct.
constexpr TutorialStep B8[] = {s(k(Noodles, Egg, Corn, Chicken), noodlesRaw), s(k(NoodlesStove, Egg, Corn, Chicken), noodlesFryer),
                               s(k(Egg, Corn, Chicken), egg),       s(k(Corn, Egg, Chicken), corn),
                               s(k(Chicken, Egg, Corn), chicken),   s(k(NoodlesPlate, Egg, Corn, Chicken), noodlesPlate)};
constexpr TutorialStep C1[] = {s(k(Takoyaki), takoyakiRaw), s(k(TakoyakiStove), takoyakiFryer), s(k(TakoyakiPlate), takoyakiPlate)};
constexpr TutorialStep C2[] = {s(k(Takoyaki, GreenLaver), takoyakiRaw), s(k(TakoyakiStove, GreenLaver), takoyakiFryer),
                               s(k(GreenLaver), greenLaver), s(k(TakoyakiPlate, GreenLaver), takoyakiPlate)};
constexpr TutorialStep C3[] = {s(k(Takoyaki, RedSauce), takoyakiRaw), s(k(TakoyakiStove, RedSauce), takoyakiFryer),
                               s(k(RedSauce), redSauce), s(k(TakoyakiPlate, RedSauce), takoyakiPlate)};
constexpr TutorialStep C4[] = {s(k(Takoyaki, GreenSauce), takoyakiRaw), s(k(TakoyakiStove, GreenSauce), takoyakiFryer),
                               s(k(GreenSauce), greenSauce), s(k(TakoyakiPlate, GreenSauce), takoyakiPlate)};
// Two of the three toppings, with the same mirrored keys as the paired dango chains: {GreenLaver,
// RedSauce} for the first and {RedSauce, GreenLaver} for the second.
constexpr TutorialStep C5[] = {s(k(Takoyaki, GreenLaver, RedSauce), takoyakiRaw),
                               s(k(TakoyakiStove, GreenLaver, RedSauce), takoyakiFryer),
                               s(k(GreenLaver, RedSauce), greenLaver), s(k(RedSauce, GreenLaver), redSauce),
                               s(k(TakoyakiPlate, GreenLaver, RedSauce), takoyakiPlate)};
constexpr TutorialStep C6[] = {s(k(Takoyaki, GreenLaver, GreenSauce), takoyakiRaw),
                               s(k(TakoyakiStove, GreenLaver, GreenSauce), takoyakiFryer),
                               s(k(GreenLaver, GreenSauce), greenLaver), s(k(GreenSauce, GreenLaver), greenSauce),
                               s(k(TakoyakiPlate, GreenLaver, GreenSauce), takoyakiPlate)};
constexpr TutorialStep C7[] = {s(k(Takoyaki, RedSauce, GreenSauce), takoyakiRaw),
                               s(k(TakoyakiStove, RedSauce, GreenSauce), takoyakiFryer),
                               s(k(RedSauce, GreenSauce), redSauce), s(k(GreenSauce, RedSauce), greenSauce),
                               s(k(TakoyakiPlate, RedSauce, GreenSauce), takoyakiPlate)};
// The full set of toppings, keyed like B8: the step's own topping first and the rest in the order
// GreenLaver, RedSauce, GreenSauce. A fourth topping could not be added to the stage keys, because
// k accepts four parts at most.
constexpr TutorialStep C8[] = {s(k(Takoyaki, GreenLaver, RedSauce, GreenSauce), takoyakiRaw),
                               s(k(TakoyakiStove, GreenLaver, RedSauce, GreenSauce), takoyakiFryer),
                               s(k(GreenLaver, RedSauce, GreenSauce), greenLaver),
                               s(k(RedSauce, GreenLaver, GreenSauce), redSauce),
                               s(k(GreenSauce, GreenLaver, RedSauce), greenSauce),
                               s(k(TakoyakiPlate, GreenLaver, RedSauce, GreenSauce), takoyakiPlate)};
// Shares its flag with restaurant 4's coffee step.
constexpr TutorialStep D1[] = {s(k(GC::table5JuiceTutorial), {TX, 6, 19})};

// Twenty-five chains: eight for each dish and the drink. The ids start with T5 although the
// machine table below stores this restaurant under the name tableEvent1Tutorial.
constexpr StepChain chains[] = {
    {"T5_A1", A1}, {"T5_A2", A2}, {"T5_A3", A3}, {"T5_A4", A4}, {"T5_A5", A5}, {"T5_A6", A6}, {"T5_A7", A7},
    {"T5_A8", A8}, {"T5_B1", B1}, {"T5_B2", B2}, {"T5_B3", B3}, {"T5_B4", B4}, {"T5_B5", B5}, {"T5_B6", B6},
    {"T5_B7", B7}, {"T5_B8", B8}, {"T5_C1", C1}, {"T5_C2", C2}, {"T5_C3", C3}, {"T5_C4", C4}, {"T5_C5", C5},
    {"T5_C6", C6}, {"T5_C7", C7}, {"T5_C8", C8}, {"T5_D1", D1},
};
} // namespace r5

// ---------------------------------------------------------------- Restaurant 6
namespace r6 {
// Some add-ons have two constants, a maker and a place where the result is laid: RiceAdonMaker
// with RiceAdonPlace, and LemonMaker with LemonPlacement. The maker's constant is the one appended
// to the stage keys.
constexpr sv Rice = GC::table6RiceClickToturial;
constexpr sv RiceStove = GC::table6RiceStoveClickToturial;
constexpr sv RicePlate = GC::table6RicePlateClickToturial;
constexpr sv Crabs = GC::table6CrabsClickToturial;
constexpr sv Mussels = GC::table6MusselsClickToturial;
constexpr sv Shrimps = GC::table6ShrimpsClickToturial;
constexpr sv RiceAdonMaker = GC::table6RiceAdonMakerClickToturial;
constexpr sv RiceAdonPlace = GC::table6RiceAdonPlaceClickToturial;
constexpr sv LemonMaker = GC::table6LemonMakerClickToturial;
constexpr sv LemonPlacement = GC::table6LemonPlacementClickToturial;
constexpr sv Chilli = GC::table6ChilliClickToturial;
constexpr sv CulterFish = GC::table6CulterFishClickToturial;
constexpr sv CulterFishStove = GC::table6CulterFishStoveClickToturial;
constexpr sv CulterFishPlate = GC::table6CulterFishPlateClickToturial;
constexpr sv RedSauce = GC::table6RedSauceClickToturial;
constexpr sv WhiteSauce = GC::table6whiteSauceClickToturial;
constexpr sv IceBlock = GC::table6IceBlockClickToturial;
constexpr sv IceBowl = GC::table6IceBowlClickToturial;
constexpr sv RedFlavor = GC::table6RedFlavorClickToturial;
constexpr sv PurpleFlavor = GC::table6PurpleFlavorClickToturial;
constexpr sv Banana = GC::table6BananaFlavorClickToturial;
constexpr sv Berries = GC::table6BerriesFlavorClickToturial;
constexpr sv Strawberries = GC::table6StrawberriesFlavorClickToturial;

constexpr Hint riceRaw{L6, 0, 0}, riceCooked{L6, 1, 1}, ricePlate{L6, 2, 2};
constexpr Hint fishRaw{L6, 3, 3}, fishFried{L6, 4, 4}, fishPlate{L6, 2, 5};
// The cup and both syrups show text 6 and are told apart by target: 7, 10 and 21.
constexpr Hint iceBlock{L6, 5, 6}, cup{L6, 6, 7}, redSyrup{L6, 6, 10}, purpleSyrup{L6, 6, 21};
constexpr Hint crabs{L6, 9, 11}, mussels{L6, 10, 12}, shrimps{L6, 11, 13};
// The one hint of this restaurant taken from TX. Replacing TX with L6 would make text 33 an index
// into a different table. The lemon maker and the lemon share text 13 at targets 16 and 17.
constexpr Hint riceAdonMaker{TX, 33, 14}, friedRice{L6, 12, 15}, lemonMaker{L6, 13, 16}, lemon{L6, 13, 17};
constexpr Hint chillies{L6, 14, 18}, redSauce{L6, 15, 19}, whiteSauce{L6, 16, 20};
constexpr Hint banana{L6, 17, 22}, berries{L6, 18, 23}, strawberries{L6, 19, 24};

constexpr TutorialStep A1[] = {s(k(Rice), riceRaw), s(k(RiceStove), riceCooked), s(k(RicePlate), ricePlate)};
constexpr TutorialStep A2[] = {s(k(Rice, Crabs), riceRaw), s(k(RiceStove, Crabs), riceCooked), s(k(Crabs), crabs),
                               s(k(RicePlate, Crabs), ricePlate)};
constexpr TutorialStep A3[] = {s(k(Rice, Mussels), riceRaw), s(k(RiceStove, Mussels), riceCooked), s(k(Mussels), mussels),
                               s(k(RicePlate, Mussels), ricePlate)};
constexpr TutorialStep A4[] = {s(k(Rice, Shrimps), riceRaw), s(k(RiceStove, Shrimps), riceCooked), s(k(Shrimps), shrimps),
                               s(k(RicePlate, Shrimps), ricePlate)};
// Making the add-on takes two steps, the maker at target 14 and then the finished rice at target
// 15. Their keys are bare constants, which works because no other chain here has a step keyed with
// either constant alone.
constexpr TutorialStep A5[] = {s(k(Rice, RiceAdonMaker), riceRaw), s(k(RiceStove, RiceAdonMaker), riceCooked),
                               s(k(RiceAdonMaker), riceAdonMaker), s(k(RiceAdonPlace), friedRice),
                               s(k(RicePlate, RiceAdonMaker), ricePlate)};
// Built like A5: the stages carry LemonMaker, and the lemon itself is a separate step with the key
// LemonPlacement.
constexpr TutorialStep A6[] = {s(k(Rice, LemonMaker), riceRaw), s(k(RiceStove, LemonMaker), riceCooked),
                               s(k(LemonMaker), lemonMaker), s(k(LemonPlacement), lemon), s(k(RicePlate, LemonMaker), ricePlate)};
constexpr TutorialStep A7[] = {s(k(Rice, Chilli), riceRaw), s(k(RiceStove, Chilli), riceCooked), s(k(Chilli), chillies),
                               s(k(RicePlate, Chilli), ricePlate)};
constexpr TutorialStep B1[] = {s(k(CulterFish), fishRaw), s(k(CulterFishStove), fishFried), s(k(CulterFishPlate), fishPlate)};
constexpr TutorialStep B2[] = {s(k(CulterFish, RedSauce), fishRaw), s(k(CulterFishStove, RedSauce), fishFried),
                               s(k(RedSauce), redSauce), s(k(CulterFishPlate, RedSauce), fishPlate)};
constexpr TutorialStep B3[] = {s(k(CulterFish, WhiteSauce), fishRaw), s(k(CulterFishStove, WhiteSauce), fishFried),
                               s(k(WhiteSauce), whiteSauce), s(k(CulterFishPlate, WhiteSauce), fishPlate)};
// A cup's ice comes from the ice maker, so its chain has no cooking step.
constexpr TutorialStep C1[] = {s(k(IceBlock), iceBlock), s(k(RedFlavor), redSyrup), s(k(IceBowl), cup)};
// The purple syrup takes the place of the red one, so PurpleFlavor both marks the chain and keys
// the syrup step. C3 to C5 go back to red and need the fruit as a second part there, since
// RedFlavor alone belongs to C1.
constexpr TutorialStep C2[] = {s(k(IceBlock, PurpleFlavor), iceBlock), s(k(PurpleFlavor), purpleSyrup),
                               s(k(IceBowl, PurpleFlavor), cup)};
constexpr TutorialStep C3[] = {s(k(IceBlock, Banana), iceBlock), s(k(RedFlavor, Banana), redSyrup), s(k(Banana), banana),
                               s(k(IceBowl, Banana), cup)};
constexpr TutorialStep C4[] = {s(k(IceBlock, Berries), iceBlock), s(k(RedFlavor, Berries), redSyrup), s(k(Berries), berries),
                               s(k(IceBowl, Berries), cup)};
constexpr TutorialStep C5[] = {s(k(IceBlock, Strawberries), iceBlock), s(k(RedFlavor, Strawberries), redSyrup),
                               s(k(Strawberries), strawberries), s(k(IceBowl, Strawberries), cup)};
// The cutter and the coconut are two chains with a constant and a hint each, at targets 8 and 9,
// so the second hint can still be unplayed after the first has been shown.
constexpr TutorialStep D1[] = {s(k(GC::table6CocoutCutterClickToturial), {L6, 7, 8})};
constexpr TutorialStep D1Click[] = {s(k(GC::table6CoconutClickToturial), {L6, 8, 9})};

constexpr StepChain chains[] = {
    {"T6_A1", A1}, {"T6_A2", A2}, {"T6_A3", A3}, {"T6_A4", A4}, {"T6_A5", A5}, {"T6_A6", A6},
    {"T6_A7", A7}, {"T6_B1", B1}, {"T6_B2", B2}, {"T6_B3", B3}, {"T6_C1", C1}, {"T6_C2", C2},
    {"T6_C3", C3}, {"T6_C4", C4}, {"T6_C5", C5}, {"T6_D1", D1}, {"T6_D1_CLICK", D1Click},
};
} // namespace r6

// ---------------------------------------------------------------- Restaurant 7
namespace r7 {
// The spellings of the constants vary within one group, for example IceCreamStrawberruy and
// PineAppleIceCram, and they must be used as they stand. IceCreamAdonMachine and IceCreamCake are
// separate constants too, and the cake chains mix them in their keys.
constexpr sv Milk = GC::table7MilkClickToturial;
constexpr sv Wafer = GC::table7WaferClickToturial;
constexpr sv WaferOven = GC::table7WaferOvenClickToturial;
constexpr sv WaferPlate = GC::table7WaferPlateClickToturial;
constexpr sv ChocolateFlower = GC::table7ChocolateFlowerClickToturial;
constexpr sv BananaWafer = GC::table7BananaWaferClickToturial;
constexpr sv ChocolateWafer = GC::table7ChocolateWaferClickToturial;
constexpr sv CakeMachine = GC::table7CakeMachineClickToturial;
constexpr sv IceCreamAdonMachine = GC::table7IceCreamAdonMachineClickToturial;
constexpr sv IceCreamCake = GC::table7IceCreamCakeClickToturial;
constexpr sv FruitCake = GC::table7FruitCakeClickToturial;
constexpr sv ChocolateCake = GC::table7ChocolateCakeClickToturial;
constexpr sv CakePlate = GC::table7CakePlateClickToturial;
constexpr sv IceCreamMango = GC::table7IceCreamMangoClickToturial;
constexpr sv IceCreamPista = GC::table7IceCreamPistaClickToturial;
constexpr sv IceCreamStrawberruy = GC::table7IceCreamStrawberruyClickToturial;
constexpr sv WafreIceCream = GC::table7WafreIceCreamClickToturial;
constexpr sv ChocolateIceCream = GC::table7ChocolateIceCreamClickToturial;
constexpr sv CandiesIceCream = GC::table7CandiesIceCreamClickToturial;
constexpr sv StraberyIcecream = GC::table7StraberyIcecreamClickToturial;
constexpr sv BerriesIceCream = GC::table7BerriesIceCreamClickToturial;
constexpr sv PineAppleIceCram = GC::table7PineAppleIceCramClickToturial;
constexpr sv IceCreamPlate = GC::table7IceCreamPlateClickToturial;

// All hints of this restaurant read from T7, so its text numbers start at 0 again and have no
// relation to the TX numbers above.
constexpr Hint milkGlass{T7, 0, 0}, waferRaw{T7, 1, 1}, waferOven{T7, 2, 2}, waferPlate{T7, 3, 3};
constexpr Hint chocolateFlower{T7, 4, 4}, bananaSlices{T7, 5, 5}, waferChocolate{T7, 6, 6};
// One text often covers several targets here. Text 7 is the scoop at target 7, the cake's ice
// cream at 17 and the strawberry scoop at 22; text 6 is the chocolate at targets 6, 8 and 20.
constexpr Hint scoop{T7, 7, 7}, chocolateStick{T7, 6, 8}, waferStick{T7, 1, 9};
constexpr Hint candies{T7, 17, 10}, berries{T7, 9, 11}, strawberryTopping{T7, 10, 12}, pineapple{T7, 11, 13};
constexpr Hint bowl{T7, 15, 14}, cakeMachine{T7, 12, 15}, cakePlate{T7, 13, 16}, cakeIceCream{T7, 7, 17};
constexpr Hint iceCreamMachine{T7, 14, 18}, cakeFruit{T7, 9, 19}, cakeChocolate{T7, 6, 20};
constexpr Hint pistaScoop{T7, 16, 21}, strawberryScoop{T7, 7, 22};

constexpr TutorialStep A1[] = {s(k(Wafer), waferRaw), s(k(WaferOven), waferOven), s(k(WaferPlate), waferPlate)};
constexpr TutorialStep A2[] = {s(k(Wafer, ChocolateFlower), waferRaw), s(k(WaferOven, ChocolateFlower), waferOven),
                               s(k(ChocolateFlower), chocolateFlower), s(k(WaferPlate, ChocolateFlower), waferPlate)};
constexpr TutorialStep A3[] = {s(k(Wafer, BananaWafer), waferRaw), s(k(WaferOven, BananaWafer), waferOven),
                               s(k(BananaWafer), bananaSlices), s(k(WaferPlate, BananaWafer), waferPlate)};
constexpr TutorialStep A4[] = {s(k(Wafer, ChocolateWafer), waferRaw), s(k(WaferOven, ChocolateWafer), waferOven),
                               s(k(ChocolateWafer), waferChocolate), s(k(WaferPlate, ChocolateWafer), waferPlate)};
// Two toppings on one wafer, with mirrored keys for the topping steps as in restaurant 4. The
// banana step is keyed {BananaWafer, ChocolateFlower} here and {BananaWafer, ChocolateWafer} in
// A6, so the two combinations keep separate flags.
constexpr TutorialStep A5[] = {s(k(Wafer, ChocolateFlower, BananaWafer), waferRaw),
                               s(k(WaferOven, ChocolateFlower, BananaWafer), waferOven),
                               s(k(ChocolateFlower, BananaWafer), chocolateFlower),
                               s(k(BananaWafer, ChocolateFlower), bananaSlices),
                               s(k(WaferPlate, ChocolateFlower, BananaWafer), waferPlate)};
constexpr TutorialStep A6[] = {s(k(Wafer, ChocolateWafer, BananaWafer), waferRaw),
                               s(k(WaferOven, ChocolateWafer, BananaWafer), waferOven),
                               s(k(ChocolateWafer, BananaWafer), waferChocolate),
                               s(k(BananaWafer, ChocolateWafer), bananaSlices),
                               s(k(WaferPlate, ChocolateWafer, BananaWafer), waferPlate)};
constexpr TutorialStep C1[] = {s(k(Milk), milkGlass)};
// The cake has no raw and oven stages; the machine step stands for both. C1 sits before the B
// chains in the code and in the chain table, which makes no difference to a lookup by id.
constexpr TutorialStep B1[] = {s(k(CakeMachine), cakeMachine), s(k(CakePlate), cakePlate)};
// The ice cream needs its own machine before it reaches the cake, hence two steps between cake
// machine and plate. The outer keys are marked with IceCreamAdonMachine, not IceCreamCake.
constexpr TutorialStep B2[] = {s(k(CakeMachine, IceCreamAdonMachine), cakeMachine), s(k(IceCreamAdonMachine), iceCreamMachine),
                               s(k(IceCreamCake), cakeIceCream), s(k(CakePlate, IceCreamAdonMachine), cakePlate)};
constexpr TutorialStep B3[] = {s(k(CakeMachine, FruitCake), cakeMachine), s(k(FruitCake), cakeFruit),
                               s(k(CakePlate, FruitCake), cakePlate)};
constexpr TutorialStep B4[] = {s(k(CakeMachine, ChocolateCake), cakeMachine), s(k(ChocolateCake), cakeChocolate),
                               s(k(CakePlate, ChocolateCake), cakePlate)};
// The fruit step points at the cake's fruit, as in the fruit cake.
constexpr TutorialStep B5[] = {s(k(CakeMachine, IceCreamCake, FruitCake), cakeMachine),
                               s(k(IceCreamAdonMachine, FruitCake), iceCreamMachine),
                               s(k(IceCreamCake, FruitCake), cakeIceCream),
                               s(k(FruitCake, IceCreamAdonMachine), cakeFruit),
                               s(k(CakePlate, IceCreamAdonMachine, FruitCake), cakePlate)};
// Compared with B5, the second topping's key and the plate key use IceCreamCake where B5 uses
// IceCreamAdonMachine. The cake machine key uses IceCreamCake in both chains. These differences
// are part of the stored keys, so making the chains uniform would rename flags.
constexpr TutorialStep B6[] = {s(k(CakeMachine, IceCreamCake, ChocolateCake), cakeMachine),
                               s(k(IceCreamAdonMachine, ChocolateCake), iceCreamMachine),
                               s(k(IceCreamCake, ChocolateCake), cakeIceCream),
                               s(k(ChocolateCake, IceCreamCake), cakeChocolate),
                               s(k(CakePlate, IceCreamCake, ChocolateCake), cakePlate)};
constexpr TutorialStep B8[] = {s(k(CakeMachine, FruitCake, ChocolateCake), cakeMachine),
                               s(k(FruitCake, ChocolateCake), cakeIceCream),
                               s(k(ChocolateCake, FruitCake), cakeChocolate),
                               s(k(CakePlate, IceCreamAdonMachine, ChocolateCake), cakePlate)};
// The literal "last" marks the five steps of this chain in place of a list of toppings: the cake
// machine's key is CakeMachine followed by "last", apart from the bare key in B1. There is no ice
// cream machine step, unlike in B5 and B6.
constexpr TutorialStep B9[] = {s(k(CakeMachine, "last"), cakeMachine), s(k(IceCreamCake, "last"), cakeIceCream),
                               s(k(ChocolateCake, "last"), cakeChocolate), s(k(FruitCake, "last"), cakeFruit),
                               s(k(CakePlate, "last"), cakePlate)};
// Three scoops come from the same place, so three steps share one hint and one constant. The
// endings "2ndCone" and "3rdCone" give the repeats their own flags; without them the first scoop
// would mark all three as played.
constexpr TutorialStep D1[] = {s(k(IceCreamMango), scoop),           s(k(IceCreamMango, "2ndCone"), scoop),
                               s(k(IceCreamMango, "3rdCone"), scoop), s(k(WafreIceCream), waferStick),
                               s(k(ChocolateIceCream), chocolateStick), s(k(IceCreamPlate), bowl)};
// The chain's name goes in front of the repeat ending: "D2" and "2ndCone" make "D22ndCone".
// Without "D2" the scoops, wafer, chocolate and bowl would share their flags with D1. The candies
// step needs no ending, because no other chain uses that constant.
constexpr TutorialStep D2[] = {s(k(IceCreamMango, "D2"), scoop),           s(k(IceCreamMango, "D22ndCone"), scoop),
                               s(k(IceCreamMango, "D23rdCone"), scoop),    s(k(WafreIceCream, "D2"), waferStick),
                               s(k(CandiesIceCream), candies),             s(k(ChocolateIceCream, "D2"), chocolateStick),
                               s(k(IceCreamPlate, "D2"), bowl)};
constexpr TutorialStep D3[] = {s(k(IceCreamMango, "D3"), scoop),               s(k(IceCreamMango, "D32ndCone"), scoop),
                               s(k(IceCreamMango, "D33rdCone"), scoop),        s(k(WafreIceCream, "D3"), waferStick),
                               s(k(ChocolateIceCream, "D3"), chocolateStick),  s(k(StraberyIcecream), strawberryTopping),
                               s(k(IceCreamPlate, "D3"), bowl)};
constexpr TutorialStep D4[] = {s(k(IceCreamMango, "D4"), scoop),              s(k(IceCreamMango, "D42ndCone"), scoop),
                               s(k(IceCreamMango, "D43rdCone"), scoop),       s(k(WafreIceCream, "D4"), waferStick),
                               s(k(ChocolateIceCream, "D4"), chocolateStick), s(k(BerriesIceCream), berries),
                               s(k(IceCreamPlate, "D4"), bowl)};
constexpr TutorialStep D5[] = {s(k(IceCreamMango, "D5"), scoop),              s(k(IceCreamMango, "D52ndCone"), scoop),
                               s(k(IceCreamMango, "D53rdCone"), scoop),       s(k(WafreIceCream, "D5"), waferStick),
                               s(k(ChocolateIceCream, "D5"), chocolateStick), s(k(PineAppleIceCram), pineapple),
                               s(k(IceCreamPlate, "D5"), bowl)};
// Two mango scoops and a third of pista, which has a target of its own, 21. The ending
// "D132ndCone" reads as "D13" plus "2ndCone". The pista constant occurs nowhere else, so its key
// stays bare.
constexpr TutorialStep D13[] = {s(k(IceCreamMango, "D13"), scoop),             s(k(IceCreamMango, "D132ndCone"), scoop),
                                s(k(IceCreamPista), pistaScoop),               s(k(WafreIceCream, "D13"), waferStick),
                                s(k(ChocolateIceCream, "D13"), chocolateStick), s(k(IceCreamPlate, "D13"), bowl)};
// The same build as D13 with strawberry as the third scoop, at target 22.
constexpr TutorialStep D37[] = {s(k(IceCreamMango, "D37"), scoop),             s(k(IceCreamMango, "D372ndCone"), scoop),
                                s(k(IceCreamStrawberruy), strawberryScoop),    s(k(WafreIceCream, "D37"), waferStick),
                                s(k(ChocolateIceCream, "D37"), chocolateStick), s(k(IceCreamPlate, "D37"), bowl)};

// The numbering has gaps: the B ids go from T7_B6 to T7_B8, and the D ids jump from T7_D5 to
// T7_D13 and T7_D37. A caller that counts through the numbers gets null for those in between.
constexpr StepChain chains[] = {
    {"T7_A1", A1}, {"T7_A2", A2}, {"T7_A3", A3}, {"T7_A4", A4}, {"T7_A5", A5}, {"T7_A6", A6},
    {"T7_C1", C1}, {"T7_B1", B1}, {"T7_B2", B2}, {"T7_B3", B3}, {"T7_B4", B4}, {"T7_B5", B5},
    {"T7_B6", B6}, {"T7_B8", B8}, {"T7_B9", B9}, {"T7_D1", D1}, {"T7_D2", D2}, {"T7_D3", D3},
    {"T7_D4", D4}, {"T7_D5", D5}, {"T7_D13", D13}, {"T7_D37", D37},
};
} // namespace r7

// The first number of a row must equal its position, because stepMachine indexes the array
// directly and does not search for it. That puts the event restaurant at 4 and restaurant 6 at 5.
// The third number is one more than the highest target used in the namespace: 15 gives 16 in r1,
// and 17 gives 18 in r2, although r2 skips target 9. A step with a higher target would break that
// relation.
constexpr StepMachine machines[] = {
    {0, "table1Tutorial", 16, r1::chains},      {1, "table2Tutorial", 18, r2::chains},
    {2, "table3Tutorial", 24, r3::chains},      {3, "table4Tutorial", 22, r4::chains},
    {4, "tableEvent1Tutorial", 23, r5::chains}, {5, "table6Tutorial", 25, r6::chains},
    {6, "table7Tutorial", 23, r7::chains},
};

} // namespace

// Joins the parts in order with nothing between them, so the boundaries are lost: the parts "D1"
// and "3" would give the same key as "D13". Two steps whose parts join to the same text have the
// same flag, whichever chain or restaurant they belong to.
std::string TutorialStep::playedFlagKey() const {
    std::string out;
    // Runs over all four slots; the unused ones are empty views and add nothing, so a two-part key
    // ends after its second part.
    for (sv part : key) out += part;
    return out;
}

// Looks up the step's text in the table it names. An empty result stands for an index or a table
// that does not exist, so callers need no range check of their own.
std::string_view TutorialStep::shownText() const {
    // Has to come before the switch, which indexes without checks. The negative test is needed
    // because the index is a signed int. A table value outside the enumeration has size 0, so any
    // index is turned away here as well.
    if (text < 0 || text >= stepTextTableSize(table)) return {};
    switch (table) {
    case StepTextTable::tutorialText: return GC::tutorialText[text];
    case StepTextTable::tutorialLevel6Text: return GC::tutorialLevel6Text[text];
    case StepTextTable::tutorialTextTable7: return GC::tutorialTextTable7[text];
    case StepTextTable::sideTargetText: return GC::sideTargetText[text];
    }
    // Not reached for the four tables, as each case returns; it gives the function a result on the
    // path after the switch.
    return {};
}

// Searches the machine's chains from the front for an exact, case-sensitive match and returns the
// first. The result points at the table entry and not at a copy, so for the machines defined above
// it stays valid for the whole run.
const StepChain* StepMachine::find(std::string_view id) const {
    for (const StepChain& c : chains)
        if (c.id == id) return &c;
    // Null is the normal answer for an unknown id, so callers have to test the result before
    // reading its steps.
    return nullptr;
}

// Gives a view of the static table, so nothing is copied and the view does not expire. The rows
// come in restaurant index order, 0 to 6.
std::span<const StepMachine> stepMachines() { return machines; }

// Takes the zero-based index, not the number in a restaurant's name: 0 gives r1 and 6 gives r7,
// while -1 and 7 give null.
const StepMachine* stepMachine(int restaurantIndex) {
    // The cast makes both sides int. The upper limit follows the array, so a new row at the end
    // becomes reachable without a change here.
    if (restaurantIndex < 0 || restaurantIndex >= static_cast<int>(std::size(machines))) return nullptr;
    return &machines[restaurantIndex];
}

// Gives the table's name as text, spelled like the enumerator and the GameConstants member. A
// renamed table needs its string changed by hand, since nothing ties the two together.
std::string_view stepTextTableName(StepTextTable table) {
    switch (table) {
    case StepTextTable::tutorialText: return "tutorialText";
    case StepTextTable::tutorialLevel6Text: return "tutorialLevel6Text";
    case StepTextTable::tutorialTextTable7: return "tutorialTextTable7";
    case StepTextTable::sideTargetText: return "sideTargetText";
    }
    return "";
}

// Reads the sizes from the tables themselves, so shownText's range check keeps up when texts are
// added or removed. The result is an int to match the signed text index it is compared with.
int stepTextTableSize(StepTextTable table) {
    switch (table) {
    case StepTextTable::tutorialText: return static_cast<int>(GC::tutorialText.size());
    case StepTextTable::tutorialLevel6Text: return static_cast<int>(GC::tutorialLevel6Text.size());
    case StepTextTable::tutorialTextTable7: return static_cast<int>(GC::tutorialTextTable7.size());
    case StepTextTable::sideTargetText: return static_cast<int>(GC::sideTargetText.size());
    }
    // Zero for an unknown table value leaves no valid index, and shownText relies on this to
    // return an empty text.
    return 0;
}

} // namespace qf
