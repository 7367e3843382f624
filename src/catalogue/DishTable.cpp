/*
 * Holds the dish catalogue: each dish's id, its zero-based restaurant and the ordered keys it is
 * made of. build() joins the hand-written rows with restaurant 7's generated bowls, and entries()
 * runs it once and keeps the list until the program ends. From that list index() derives a map
 * from id to position and the position where each restaurant begins. The lookups answer from
 * these, so a dish is known by its position in entries(). That only works while the list stays
 * grouped by restaurant in ascending order.
 */
#include "catalogue/DishTable.h"

#include "state/GameConstants.h"

#include <array>
#include <map>

namespace qf {

namespace {

using K = GameConstants;

// A dish as written in the table below. The restaurant is not stored, because build() reads it
// from the id. The views refer to string literals and constants, so copying a row's keys copies no
// text.
struct Row {
    std::string_view id;
    std::vector<std::string_view> keys;
};

// Every dish except restaurant 7's bowls, which follow a rule (appendBowls).
std::vector<Row> writtenRows() {
    // New rows belong inside their restaurant's block, since index() finds the blocks in one
    // forward pass. Inserting a row shifts the position of every dish after it. Key order is
    // carried through to the entries exactly as written and follows no single pattern: T5_C6 puts
    // GreenLever before GreenSauce, while T5_C8 puts it last.
    return {
        // Restaurant 1
        {"T1_A1", {K::table1OctopusPlate, K::table1Octopus}},
        {"T1_A2", {K::table1OctopusPlate, K::table1OctopusSandwich, K::table1Octopus}},
        {"T1_A3", {K::table1OctopusPlate, K::table1OctopusSalad, K::table1OctopusSandwich, K::table1Octopus}},
        {"T1_A4", {K::table1OctopusPlate, K::table1OctopusFries, K::table1OctopusSandwich, K::table1Octopus}},
        {"T1_A5", {K::table1OctopusPlate, K::table1OctopusFries, K::table1OctopusSalad, K::table1OctopusSandwich, K::table1Octopus}},
        {"T1_B1", {K::table1CuttleFishPlate, K::table1CuttleFish}},
        {"T1_B2", {K::table1CuttleFishPlate, K::table1CuttleFishBread, K::table1CuttleFish}},
        {"T1_B3", {K::table1CuttleFishPlate, K::table1CuttleFishSalad, K::table1CuttleFishBread, K::table1CuttleFish}},
        {"T1_B4", {K::table1CuttleFishPlate, K::table1CuttleFishBread, K::table1CuttleFishSauce, K::table1CuttleFish}},
        {"T1_B5", {K::table1CuttleFishPlate, K::table1CuttleFishSalad, K::table1CuttleFishBread, K::table1CuttleFishSauce, K::table1CuttleFish}},
        {"T1_C1", {K::table1Cake}},
        {"T1_D1", {K::table1Juice}},
        // Restaurant 2
        {"T2_A1", {K::table2BreadPlate, K::table2Bread, K::table2Gram}},
        {"T2_A2", {K::table2BreadPlate, K::table2Bread, K::table2Gram, K::table2Chicken}},
        {"T2_A3", {K::table2BreadPlate, K::table2Bread, K::table2Gram, K::table2Chicken, K::table2BreadSalad}},
        {"T2_B1", {K::table2SamosaPlate, K::table2Samosa}},
        {"T2_B2", {K::table2SamosaPlate, K::table2Samosa, K::table2SamosaSalad}},
        {"T2_B3", {K::table2SamosaPlate, K::table2Samosa, K::table2Egg, K::table2SamosaSalad}},
        {"T2_C1", {K::table2GulabJamun}},
        {"T2_D1", {K::table2Jalebi}},
        // Restaurant 3
        {"T3_A1", {K::table3EmpanadaPlate, K::table3Empanada}},
        {"T3_A2", {K::table3EmpanadaPlate, K::table3GreenSauce, K::table3Empanada}},
        {"T3_A3", {K::table3EmpanadaPlate, K::table3RedSauce, K::table3Empanada}},
        {"T3_A4", {K::table3EmpanadaPlate, K::table3GreenSauce, K::table3RedSauce, K::table3Empanada}},
        {"T3_B1", {K::table3SoupPlate, K::table3Soup, K::table3Chicken}},
        {"T3_B2", {K::table3SoupPlate, K::table3Soup, K::table3Corn, K::table3Chicken}},
        {"T3_B3", {K::table3SoupPlate, K::table3Soup, K::table3Tomato, K::table3Chicken}},
        {"T3_C1", {K::table3IceCreamPlate, K::table3IceCream}},
        {"T3_C2", {K::table3IceCreamPlate, K::table3IceCream, K::table3Pista}},
        {"T3_C3", {K::table3IceCreamPlate, K::table3IceCream, K::table3Mango}},
        {"T3_C4", {K::table3IceCreamPlate, K::table3IceCream, K::table3Strawberry}},
        {"T3_D1", {K::table3PiePlate, K::table3Pie}},
        {"T3_D2", {K::table3PiePlate, K::table3Pie, K::table3Cream}},
        {"T3_D3", {K::table3PiePlate, K::table3Pie, K::table3PieMango}},
        {"T3_D4", {K::table3PiePlate, K::table3Pie, K::table3PieStrawberry}},
        {"T3_D5", {K::table3PiePlate, K::table3Pie, K::table3Cream, K::table3PieMango}},
        {"T3_D6", {K::table3PiePlate, K::table3Pie, K::table3Cream, K::table3PieStrawberry}},
        {"T3_D7", {K::table3PiePlate, K::table3Pie, K::table3PieMango, K::table3PieStrawberry}},
        {"T3_D8", {K::table3PiePlate, K::table3Pie, K::table3Cream, K::table3PieMango, K::table3PieStrawberry}},
        {"T3_E1", {K::table3Juice}},
        // Restaurant 4
        {"T4_A1", {K::table4DonutPlate, K::table4Donut}},
        {"T4_A2", {K::table4DonutPlate, K::table4ChoclateDonutFlavour, K::table4Donut}},
        {"T4_A3", {K::table4DonutPlate, K::table4MangoDonutFlavour, K::table4Donut}},
        {"T4_A4", {K::table4DonutPlate, K::table4StraberyDonutFlavour, K::table4Donut}},
        {"T4_A5", {K::table4DonutPlate, K::table4ChoclateDonutFlavour, K::table4Coconut, K::table4Donut}},
        {"T4_A6", {K::table4DonutPlate, K::table4ChoclateDonutFlavour, K::table4Sparkle, K::table4Donut}},
        {"T4_A7", {K::table4DonutPlate, K::table4ChoclateDonutFlavour, K::table4RedSparkle, K::table4Donut}},
        {"T4_A8", {K::table4DonutPlate, K::table4MangoDonutFlavour, K::table4Coconut, K::table4Donut}},
        {"T4_A9", {K::table4DonutPlate, K::table4MangoDonutFlavour, K::table4Sparkle, K::table4Donut}},
        {"T4_A10", {K::table4DonutPlate, K::table4MangoDonutFlavour, K::table4RedSparkle, K::table4Donut}},
        {"T4_A11", {K::table4DonutPlate, K::table4StraberyDonutFlavour, K::table4Coconut, K::table4Donut}},
        {"T4_A12", {K::table4DonutPlate, K::table4StraberyDonutFlavour, K::table4Sparkle, K::table4Donut}},
        {"T4_A13", {K::table4DonutPlate, K::table4StraberyDonutFlavour, K::table4RedSparkle, K::table4Donut}},
        {"T4_B1", {K::table4CakePlate, K::table4Cake}},
        {"T4_B2", {K::table4CakePlate, K::table4ChoclateCakeFlavour, K::table4Cake}},
        {"T4_B3", {K::table4CakePlate, K::table4MangoCakeFlavour, K::table4Cake}},
        {"T4_B4", {K::table4CakePlate, K::table4CreamCake, K::table4Cake}},
        {"T4_B5", {K::table4CakePlate, K::table4ChoclateCakeFlavour, K::table4BerriesCake, K::table4Cake}},
        {"T4_B6", {K::table4CakePlate, K::table4ChoclateCakeFlavour, K::table4Strabery, K::table4Cake}},
        {"T4_B7", {K::table4CakePlate, K::table4ChoclateCakeFlavour, K::table4PineApple, K::table4Cake}},
        {"T4_B8", {K::table4CakePlate, K::table4MangoCakeFlavour, K::table4BerriesCake, K::table4Cake}},
        {"T4_B9", {K::table4CakePlate, K::table4MangoCakeFlavour, K::table4Strabery, K::table4Cake}},
        {"T4_B10", {K::table4CakePlate, K::table4MangoCakeFlavour, K::table4PineApple, K::table4Cake}},
        {"T4_B11", {K::table4CakePlate, K::table4CreamCake, K::table4BerriesCake, K::table4Cake}},
        {"T4_B12", {K::table4CakePlate, K::table4CreamCake, K::table4Strabery, K::table4Cake}},
        {"T4_B13", {K::table4CakePlate, K::table4CreamCake, K::table4PineApple, K::table4Cake}},
        {"T4_C1", {K::table4Cookies}},
        {"T4_D1", {K::table4Cofee}},
        {"T4_E1", {K::table4Pestries}},
        // Restaurant 5
        {"T5_A1", {K::table5DangoPlate, K::table5Dango}},
        {"T5_A2", {K::table5DangoPlate, K::table5Dango, K::table5strabery}},
        {"T5_A3", {K::table5DangoPlate, K::table5Dango, K::table5BlackSeed}},
        {"T5_A4", {K::table5DangoPlate, K::table5Dango, K::table5MapleSyrup}},
        {"T5_A5", {K::table5DangoPlate, K::table5Dango, K::table5BlackSeed, K::table5strabery}},
        {"T5_A6", {K::table5DangoPlate, K::table5Dango, K::table5MapleSyrup, K::table5strabery}},
        {"T5_A7", {K::table5DangoPlate, K::table5Dango, K::table5MapleSyrup, K::table5BlackSeed}},
        {"T5_A8", {K::table5DangoPlate, K::table5Dango, K::table5MapleSyrup, K::table5BlackSeed, K::table5strabery}},
        {"T5_B1", {K::table5NoodlesPlate, K::table5Noodles}},
        {"T5_B2", {K::table5NoodlesPlate, K::table5Noodles, K::table5Egg}},
        {"T5_B3", {K::table5NoodlesPlate, K::table5Noodles, K::table5Corn}},
        {"T5_B4", {K::table5NoodlesPlate, K::table5Noodles, K::table5Chicken}},
        {"T5_B5", {K::table5NoodlesPlate, K::table5Noodles, K::table5Egg, K::table5Corn}},
        {"T5_B6", {K::table5NoodlesPlate, K::table5Noodles, K::table5Egg, K::table5Chicken}},
        {"T5_B7", {K::table5NoodlesPlate, K::table5Noodles, K::table5Corn, K::table5Chicken}},
        {"T5_B8", {K::table5NoodlesPlate, K::table5Noodles, K::table5Egg, K::table5Corn, K::table5Chicken}},
        {"T5_C1", {K::table5TakoyakiPlate, K::table5Takoyaki}},
        {"T5_C2", {K::table5TakoyakiPlate, K::table5Takoyaki, K::table5GreenLever}},
        {"T5_C3", {K::table5TakoyakiPlate, K::table5Takoyaki, K::table5RedSauce}},
        {"T5_C4", {K::table5TakoyakiPlate, K::table5Takoyaki, K::table5GreenSauce}},
        {"T5_C5", {K::table5TakoyakiPlate, K::table5Takoyaki, K::table5RedSauce, K::table5GreenLever}},
        {"T5_C6", {K::table5TakoyakiPlate, K::table5Takoyaki, K::table5GreenLever, K::table5GreenSauce}},
        {"T5_C7", {K::table5TakoyakiPlate, K::table5Takoyaki, K::table5GreenSauce, K::table5RedSauce}},
        {"T5_C8", {K::table5TakoyakiPlate, K::table5Takoyaki, K::table5GreenSauce, K::table5RedSauce, K::table5GreenLever}},
        {"T5_D1", {K::table5Juice}},
        // Restaurant 6
        {"T6_A1", {K::table6RicePlate, K::table6Rice1}},
        {"T6_A2", {K::table6RicePlate, K::table6Rice1, K::table6Crabs}},
        {"T6_A3", {K::table6RicePlate, K::table6Rice1, K::table6Mussels}},
        {"T6_A4", {K::table6RicePlate, K::table6Rice1, K::table6Shrimps}},
        {"T6_A5", {K::table6RicePlate, K::table6Rice1, K::table6RiceAdon}},
        {"T6_A6", {K::table6RicePlate, K::table6Rice1, K::table6Lemon}},
        {"T6_A7", {K::table6RicePlate, K::table6Rice1, K::table6Chilli}},
        {"T6_A8", {K::table6RicePlate, K::table6Rice1, K::table6Crabs, K::table6Mussels}},
        {"T6_A9", {K::table6RicePlate, K::table6Rice1, K::table6Crabs, K::table6Shrimps}},
        {"T6_A10", {K::table6RicePlate, K::table6Rice1, K::table6Crabs, K::table6RiceAdon}},
        {"T6_A11", {K::table6RicePlate, K::table6Rice1, K::table6Crabs, K::table6Lemon}},
        {"T6_A12", {K::table6RicePlate, K::table6Rice1, K::table6Crabs, K::table6Chilli}},
        {"T6_A13", {K::table6RicePlate, K::table6Rice1, K::table6Mussels, K::table6Shrimps}},
        {"T6_A14", {K::table6RicePlate, K::table6Rice1, K::table6Mussels, K::table6RiceAdon}},
        {"T6_A15", {K::table6RicePlate, K::table6Rice1, K::table6Mussels, K::table6Lemon}},
        {"T6_A16", {K::table6RicePlate, K::table6Rice1, K::table6Mussels, K::table6Chilli}},
        {"T6_A17", {K::table6RicePlate, K::table6Rice1, K::table6Shrimps, K::table6RiceAdon}},
        {"T6_A18", {K::table6RicePlate, K::table6Rice1, K::table6Shrimps, K::table6Lemon}},
        {"T6_A19", {K::table6RicePlate, K::table6Rice1, K::table6Shrimps, K::table6Chilli}},
        {"T6_A20", {K::table6RicePlate, K::table6Rice1, K::table6Crabs, K::table6Mussels, K::table6Shrimps}},
        {"T6_A21", {K::table6RicePlate, K::table6Rice1, K::table6Crabs, K::table6Mussels, K::table6RiceAdon}},
        {"T6_A22", {K::table6RicePlate, K::table6Rice1, K::table6Crabs, K::table6Mussels, K::table6Lemon}},
        {"T6_A23", {K::table6RicePlate, K::table6Rice1, K::table6Crabs, K::table6Mussels, K::table6Chilli}},
        {"T6_A24", {K::table6RicePlate, K::table6Rice1, K::table6Crabs, K::table6Shrimps, K::table6RiceAdon}},
        {"T6_A25", {K::table6RicePlate, K::table6Rice1, K::table6Crabs, K::table6Shrimps, K::table6Lemon}},
        {"T6_A26", {K::table6RicePlate, K::table6Rice1, K::table6Crabs, K::table6Shrimps, K::table6Chilli}},
        {"T6_A27", {K::table6RicePlate, K::table6Rice1, K::table6Mussels, K::table6Shrimps, K::table6RiceAdon}},
        {"T6_A28", {K::table6RicePlate, K::table6Rice1, K::table6Mussels, K::table6Shrimps, K::table6Lemon}},
        {"T6_A29", {K::table6RicePlate, K::table6Rice1, K::table6Mussels, K::table6Shrimps, K::table6Chilli}},
        {"T6_A30", {K::table6RicePlate, K::table6Rice1, K::table6Crabs, K::table6Mussels, K::table6Shrimps, K::table6RiceAdon}},
        {"T6_A31", {K::table6RicePlate, K::table6Rice1, K::table6Crabs, K::table6Mussels, K::table6Shrimps, K::table6Lemon}},
        {"T6_A32", {K::table6RicePlate, K::table6Rice1, K::table6Crabs, K::table6Mussels, K::table6Shrimps, K::table6Chilli}},
        {"T6_B1", {K::table6CuttleFishPlate, K::table6CuttleFish}},
        {"T6_B2", {K::table6CuttleFishPlate, K::table6RedSauce, K::table6CuttleFish}},
        {"T6_B3", {K::table6CuttleFishPlate, K::table6WhiteSauce, K::table6CuttleFish}},
        {"T6_B4", {K::table6CuttleFishPlate, K::table6RedSauce, K::table6WhiteSauce, K::table6CuttleFish}},
        {"T6_C1", {K::table6IceCup, K::table6Ice, K::table6RedFlavour}},
        {"T6_C2", {K::table6IceCup, K::table6Ice, K::table6PurpleFlavour}},
        {"T6_C3", {K::table6IceCup, K::table6Ice, K::table6RedFlavour, K::table6Banana}},
        {"T6_C4", {K::table6IceCup, K::table6Ice, K::table6RedFlavour, K::table6Berries}},
        {"T6_C5", {K::table6IceCup, K::table6Ice, K::table6RedFlavour, K::table6Strabery}},
        {"T6_C6", {K::table6IceCup, K::table6Ice, K::table6PurpleFlavour, K::table6Banana}},
        {"T6_C7", {K::table6IceCup, K::table6Ice, K::table6PurpleFlavour, K::table6Berries}},
        {"T6_C8", {K::table6IceCup, K::table6Ice, K::table6PurpleFlavour, K::table6Strabery}},
        {"T6_D1", {K::table6Coconut}},
        // Restaurant 7
        {"T7_A1", {K::table7WaferPlate, K::table7Wafers}},
        {"T7_A2", {K::table7WaferPlate, K::table7Wafers, K::table7FlowerChoco}},
        {"T7_A3", {K::table7WaferPlate, K::table7Wafers, K::table7Banana}},
        {"T7_A4", {K::table7WaferPlate, K::table7Wafers, K::table7ChocolateWafer}},
        {"T7_A5", {K::table7WaferPlate, K::table7Wafers, K::table7FlowerChoco, K::table7Banana}},
        {"T7_A6", {K::table7WaferPlate, K::table7Wafers, K::table7ChocolateWafer, K::table7Banana}},
        {"T7_B1", {K::table7CakePlate, K::table7Cake}},
        {"T7_B2", {K::table7CakePlate, K::table7Cake, K::table7CakeIceCream}},
        {"T7_B3", {K::table7CakePlate, K::table7Cake, K::table7CakeFruit}},
        {"T7_B4", {K::table7CakePlate, K::table7Cake, K::table7CakeChocolate}},
        {"T7_B5", {K::table7CakePlate, K::table7Cake, K::table7CakeFruit, K::table7CakeIceCream}},
        {"T7_B6", {K::table7CakePlate, K::table7Cake, K::table7CakeChocolate, K::table7CakeIceCream}},
        {"T7_B7", {K::table7CakePlate, K::table7Cake, K::table7CakeChocolate, K::table7CakeFruit}},
        {"T7_B8", {K::table7CakePlate, K::table7Cake, K::table7CakeChocolate, K::table7CakeFruit, K::table7CakeIceCream}},
        {"T7_C1", {K::table7MilkGlass}},
    };
}

// A bowl: container, wafer stick, three scoops, chocolate stick, toppings.
// Bowl n = 12 * (mix - 1) + set.
void appendBowls(std::vector<DishEntry>& out) {
    // Case carries meaning in these short names: capitals are scoops, small letters are toppings.
    // S is the strawberry scoop and s the strawberry topping, but P is the pista scoop and p the
    // pineapple topping. All share one type, so a slip of case still compiles and yields a
    // different bowl.
    constexpr std::string_view M = K::table7IceCream_Mango;
    constexpr std::string_view P = K::table7IceCream_Pista;
    constexpr std::string_view S = K::table7IceCream_Strabery;
    constexpr std::string_view c = K::table7IceCreamCandies;
    constexpr std::string_view s = K::table7IceCreamStrabery;
    constexpr std::string_view b = K::table7IceCreamBerries;
    constexpr std::string_view p = K::table7IceCreamPineApple;

    // All ten ways to pick three scoops from three flavours when order does not count. The flavour
    // that appears twice comes first. A mix's place here goes into the bowl's number, so
    // reordering the list would give existing ids other contents.
    static constexpr std::array<std::array<std::string_view, 3>, 10> mixes = {{
        {M, M, M}, {M, M, P}, {P, P, M}, {M, M, S}, {S, S, M},
        {P, P, P}, {P, P, S}, {S, S, P}, {S, S, S}, {M, P, S},
    }};
    // Of the sixteen possible combinations of four toppings, these are the twelve that do not put
    // berries and pineapple together. As with the mixes, the place in the list is part of the
    // bowl's number. The order inside a set is the order of the keys in the finished entry.
    static const std::array<std::vector<std::string_view>, 12> toppingSets = {{
        {}, {c}, {s}, {b}, {p}, {c, b}, {c, s}, {c, p}, {b, s}, {s, p}, {c, s, b}, {c, s, p},
    }};

    // Mix and set count from 1 to match the numbering formula, hence the - 1 wherever they index
    // the arrays. The set varies fastest, so bowls are appended in number order, from T7_D1 to
    // T7_D120.
    for (int mix = 1; mix <= 10; ++mix) {
        for (int set = 1; set <= 12; ++set) {
            DishEntry e;
            // Mix 1 with set 1 gives 1, mix 2 with set 1 gives 13, and mix 10 with set 12 gives 12
            // * 9 + 12 = 120. No two pairs share a number, because set never exceeds 12.
            e.id = "T7_D" + std::to_string(12 * (mix - 1) + set);
            // Zero-based, so it is one less than the 7 in the id, the same relation build()
            // applies to the written rows.
            e.restaurant = 6;
            e.keys = {K::table7IceCreamPlate, K::table7IceCreamWafers};
            for (auto scoop : mixes[mix - 1]) e.keys.push_back(scoop);
            e.keys.push_back(K::table7IceCreamChocolate);
            // A copy, so that the exception below can replace it without touching the shared
            // table. That exception is bowl 12 * 2 + 9 = 33: T7_D33 has scoops P, P, M and takes
            // s, b where set 9 otherwise gives b, s.
            auto toppings = toppingSets[set - 1];
            // The one bowl that was authored with its strawberry before the berries.
            if (mix == 3 && set == 9) toppings = {s, b};
            // Toppings come last. A plain bowl therefore ends at the chocolate stick with 6 keys,
            // and one with three toppings has 9. For set 1 the range is empty and nothing is
            // added.
            e.keys.insert(e.keys.end(), toppings.begin(), toppings.end());
            out.push_back(std::move(e));
        }
    }
}

// Makes the full list in its final order. Called once, from entries().
std::vector<DishEntry> build() {
    std::vector<DishEntry> out;
    // 154 written rows plus 120 bowls. This only saves reallocations: the list still grows
    // correctly if the table changes and the number does not.
    out.reserve(274);
    // The second character of the id is the restaurant's digit: T4_A10 has '4', and '4' - '1' is
    // 3. This relies on ids starting with one letter and a single digit from 1 up. The id is
    // copied into a string of its own, while the keys stay views.
    for (const Row& r : writtenRows()) out.push_back({std::string(r.id), r.id[1] - '1', r.keys});
    // Must follow the written rows. Those end with restaurant 7, so the bowls continue its block
    // instead of splitting another one.
    appendBowls(out);
    return out;
}

// Lookup data derived from entries(), holding positions rather than pointers.
struct Index {
    // The transparent comparator lets find() take a string_view without building a std::string for
    // each lookup.
    std::map<std::string, int, std::less<>> byId;
    // One slot more than there are restaurants: the last holds the end of the last block, so
    // endOf() can read the next start without a special case.
    std::array<int, DishTable::restaurantCount + 1> starts{};
};

// Built on the first lookup and then kept. A function-local static is initialised once even if
// several threads arrive together, and calling entries() inside it guarantees that the list exists
// first, whatever the order of static initialisation.
const Index& index() {
    static const Index idx = [] {
        Index i;
        const auto& all = DishTable::entries();
        // emplace() leaves an existing key alone, so if an id occurred twice, the first position
        // would win.
        for (int n = 0; n < static_cast<int>(all.size()); ++n) i.byId.emplace(all[n].id, n);
        // Entries are grouped by restaurant in order, so each start is the first entry of its group.
        int n = 0;
        // n is never reset, so one pass over the list serves all restaurants. Restaurant 0 starts
        // at 0. For r = 1 the scan skips the 12 dishes of restaurant 0 and stops at 12, and for r
        // = 2 it skips 8 more and stops at 20. The final round, one past the last restaurant, runs
        // on to the end of the list.
        for (int r = 0; r <= DishTable::restaurantCount; ++r) {
            while (n < static_cast<int>(all.size()) && all[n].restaurant < r) ++n;
            // A restaurant without dishes would get the same start as the one after it, which
            // makes its range empty.
            i.starts[r] = n;
        }
        return i;
    }();
    return idx;
}

} // namespace

// The list is const and never rebuilt, so references to entries, and positions in it, hold for the
// rest of the run.
const std::vector<DishEntry>& DishTable::entries() {
    static const std::vector<DishEntry> all = build();
    return all;
}

// Exact, case-sensitive match on the whole id: T1_A1 gives 0 and T2_A1 gives 12. An unknown or
// empty id gives -1, which callers must check before using the result as a position.
int DishTable::indexOf(std::string_view dishId) {
    const auto& byId = index().byId;
    auto it = byId.find(dishId);
    return it == byId.end() ? -1 : it->second;
}

// First position of a restaurant's block, meant to be paired with endOf(). The argument is
// zero-based: restaurant 2 is index 1, whose block begins at 12.
int DishTable::firstOf(int restaurantIndex) {
    // An index out of range gives 0 here and in endOf(), so a loop from one to the other runs zero
    // times. The 0 by itself does not tell a bad index from the first restaurant.
    if (restaurantIndex < 0 || restaurantIndex >= restaurantCount) return 0;
    return index().starts[restaurantIndex];
}

// One past the restaurant's last dish. For index 1 that is 20, so its dishes are positions 12 to
// 19 and the difference, 8, is their count.
int DishTable::endOf(int restaurantIndex) {
    if (restaurantIndex < 0 || restaurantIndex >= restaurantCount) return 0;
    // Stays within the array for the last restaurant because of the extra slot in starts.
    return index().starts[restaurantIndex + 1];
}

// Compares the restaurant stored in the entry, so no range check on the index is needed: one that
// matches no restaurant simply gives false. T3_A1 belongs to index 2, not 3.
bool isDishOfRestaurant(int restaurantIndex, std::string_view dishId) {
    int n = DishTable::indexOf(dishId);
    // The test for n comes first, since an unknown id gives -1 and must not reach the subscript.
    return n >= 0 && DishTable::entries()[n].restaurant == restaurantIndex;
}

} // namespace qf
