// Static key table: preference keys, item keys, stage and played-flag keys, texts.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qf {

// Every text here is what installed games already store or compare: never respell one.
struct GameConstants {
    // ---- Item keys: identifiers carried by kitchen items and dish lists.
    // Restaurant 1
    static constexpr std::string_view table1OctopusPlate = "TABLE1_STEAK_PLATE";
    // In this restaurant the stored text says STEAK where the name says Octopus and TIKKA where it
    // says CuttleFish. The pairing holds for the plates as for the two dishes below, so a value
    // read from a dish list has to be matched through the constant and not by its words.
    static constexpr std::string_view table1CuttleFishPlate = "TABLE1_TIKKA_PLATE";
    static constexpr std::string_view table1Octopus = "TABLE1_STEAK";
    static constexpr std::string_view table1CuttleFish = "TABLE1_TIKKA";
    // The text names one ingredient where the identifier names the dish it goes on. This salad is
    // CUCUMBER here but LETTUCE in its upgrade key, so neither text can be built from the other by
    // swapping the prefix.
    static constexpr std::string_view table1OctopusSalad = "TABLE1_CUCUMBER";
    static constexpr std::string_view table1OctopusFries = "TABLE1_OCTOPUS_FRIES";
    static constexpr std::string_view table1CuttleFishSalad = "TABLE1_TOMATO";
    static constexpr std::string_view table1CuttleFishBread = "TABLE1_CUTTLE_FISH_BREAD";
    // Restaurants 3, 5 and 6 also have a RED_SAUCE, and only the prefix keeps the four item keys
    // apart. A comparison has to cover the whole text, TABLE1_ included.
    static constexpr std::string_view table1CuttleFishSauce = "TABLE1_RED_SAUCE";
    // The sandwich is named in this text, but its upgrade key says SAUCE_BROWN and its tutorial
    // flag says SauceBrown. Following it through the tables means following the identifiers
    // upgradeTable1OctopusSandwich and table1OctopusSandwichToturial.
    static constexpr std::string_view table1OctopusSandwich = "TABLE1_OCTOPUS_SANDWICH";
    static constexpr std::string_view table1Juice = "TABLE1_JUICE";
    static constexpr std::string_view table1Cake = "TABLE1_CAKE";
    // Restaurant 2
    static constexpr std::string_view table2Chicken = "TABLE2_CUCUMBER";
    // The text tells only the salad. The bread it belongs to is OCTOPUS in the texts of this
    // restaurant and the samosa is LOBSTER, and the two words run on through the stove, plate and
    // tutorial keys, for example UNLOCK_TABLE_2_OCTOPUS_STOVE_ for the bread stoves.
    static constexpr std::string_view table2BreadSalad = "TABLE2_ONION";
    static constexpr std::string_view table2SauceWhite = "TABLE2_WHITE_SAUCE";
    static constexpr std::string_view table2SamosaSalad = "TABLE2_PASTA";
    static constexpr std::string_view table2Samosa = "TABLE2_LOBSTER";
    // OCTOPUS is the bread's text here, while in restaurant 1 the octopus itself is stored as
    // STEAK. A search of the item keys for OCTOPUS therefore finds the bread and its plate here
    // and the fries and sandwich there, but not restaurant 1's octopus.
    static constexpr std::string_view table2Bread = "TABLE2_OCTOPUS";
    // Gulab jamun is a vegi cup in the stored data. The wording returns in the maker's upgrade key
    // as VEGI_CUP_MAKER_ and in its tutorial flag as VegiCup, with letter case and underscores
    // differing between the tables.
    static constexpr std::string_view table2GulabJamun = "TABLE2_VEGI_CUP";
    static constexpr std::string_view table2Jalebi = "TABLE2_JALEBI";
    static constexpr std::string_view table2Juice = "TABLE2_JUICE";
    // Both plate keys of this restaurant end in PALTE, while those of the other restaurants end in
    // PLATE. A test on the ending _PLATE passes over these two.
    static constexpr std::string_view table2BreadPlate = "TABLE2_OCTOPUS_PALTE";
    static constexpr std::string_view table2SamosaPlate = "TABLE2_LOBSTER_PALTE";
    static constexpr std::string_view table2Egg = "TABLE2_EGG";
    static constexpr std::string_view table2Gram = "TABLE2_GRAM";
    // Restaurant 3
    static constexpr std::string_view table3Juice = "TABLE3_JUICE";
    // Each item text of this restaurant is its identifier in upper case with underscores:
    // table3IceCreamPlate gives TABLE3_ICE_CREAM_PLATE. The rule breaks in restaurants 1, 2, 5, 6
    // and 7, so keys must not be generated from names.
    static constexpr std::string_view table3Soup = "TABLE3_SOUP";
    static constexpr std::string_view table3Empanada = "TABLE3_EMPANADA";
    static constexpr std::string_view table3GreenSauce = "TABLE3_GREEN_SAUCE";
    static constexpr std::string_view table3RedSauce = "TABLE3_RED_SAUCE";
    static constexpr std::string_view table3Chicken = "TABLE3_CHICKEN";
    static constexpr std::string_view table3Corn = "TABLE3_CORN";
    static constexpr std::string_view table3Tomato = "TABLE3_TOMATO";
    static constexpr std::string_view table3Pie = "TABLE3_PIE";
    // This text is also the beginning of TABLE3_ICE_CREAM_PLATE, just as TABLE3_PIE begins
    // TABLE3_PIE_PLATE, TABLE3_PIE_MANGO and TABLE3_PIE_STRAWBERRY. Items have to be compared
    // whole, since a starts-with test for the pie would also accept its plate and both fruit keys.
    static constexpr std::string_view table3IceCream = "TABLE3_ICE_CREAM";
    static constexpr std::string_view table3IceCreamPlate = "TABLE3_ICE_CREAM_PLATE";
    static constexpr std::string_view table3Pista = "TABLE3_PISTA";
    static constexpr std::string_view table3Mango = "TABLE3_MANGO";
    static constexpr std::string_view table3Strawberry = "TABLE3_STRAWBERRY";
    static constexpr std::string_view table3SoupPlate = "TABLE3_SOUP_PLATE";
    static constexpr std::string_view table3EmpanadaPlate = "TABLE3_EMPANADA_PLATE";
    static constexpr std::string_view table3PiePlate = "TABLE3_PIE_PLATE";
    static constexpr std::string_view table3Cream = "TABLE3_CREAM";
    // Mango and strawberry each have two item keys in this restaurant, one with PIE and one
    // without. The upgrade and price tables keep the same split, so UPGRADE_TABLE_3_MANGO_ and
    // UPGRADE_TABLE_3_PIE_MANGO_ are separate stages. Passing one where the other is meant still
    // compiles, as both are plain string_view.
    static constexpr std::string_view table3PieMango = "TABLE3_PIE_MANGO";
    static constexpr std::string_view table3PieStrawberry = "TABLE3_PIE_STRAWBERRY";
    // Restaurant 4
    static constexpr std::string_view table4Cofee = "TABLE4_COFEE";
    static constexpr std::string_view table4Pestries = "TABLE4_PESTRIES";
    static constexpr std::string_view table4PineApple = "TABLE4_PINE_APPLE";
    // The item keys of restaurants 4 to 7 spell the fruit STRABERY, while restaurant 3 has
    // STRAWBERRY. A search across restaurants has to try both.
    static constexpr std::string_view table4Strabery = "TABLE4_STRABERY";
    // A flavour has one key for each dish: MANGO_CAKE_FLAVOUR and MANGO_DONUT_FLAVOUR are
    // different items, and so are the two chocolate ones. With one shared key, the flavour of a
    // cake could not be told from that of a donut.
    static constexpr std::string_view table4MangoCakeFlavour = "TABLE4_MANGO_CAKE_FLAVOUR";
    static constexpr std::string_view table4ChoclateCakeFlavour = "TABLE4_CHOCLATE_CAKE_FLAVOUR";
    static constexpr std::string_view table4CreamCake = "TABLE4_CREAM_CAKE";
    static constexpr std::string_view table4BerriesCake = "TABLE4_BERRIES_CAKE";
    static constexpr std::string_view table4StraberyDonutFlavour = "TABLE4_STRABERY_DONUT_FLAVOUR";
    static constexpr std::string_view table4MangoDonutFlavour = "TABLE4_MANGO_DONUT_FLAVOUR";
    static constexpr std::string_view table4ChoclateDonutFlavour = "TABLE4_CHOCLATE_DONUT_FLAVOUR";
    static constexpr std::string_view table4Coconut = "TABLE4_COCONUT";
    // SPARKLE without a colour and RED_SPARKLE are two items. A substring search for SPARKLE finds
    // both, while comparing the whole text does not.
    static constexpr std::string_view table4Sparkle = "TABLE4_SPARKLE";
    static constexpr std::string_view table4RedSparkle = "TABLE4_RED_SPARKLE";
    static constexpr std::string_view table4Donut = "TABLE4_DONUT";
    static constexpr std::string_view table4Cookies = "TABLE4_COOKIES";
    static constexpr std::string_view table4CakePlate = "TABLE4_CAKE_PLATE";
    static constexpr std::string_view table4DonutPlate = "TABLE4_DONUT_PLATE";
    static constexpr std::string_view table4Cake = "TABLE4_CAKE";
    // Restaurant 5
    static constexpr std::string_view table5Noodles = "TABLE5_NOODLES";
    static constexpr std::string_view table5Takoyaki = "TABLE5_TAKOYAKI";
    static constexpr std::string_view table5Egg = "TABLE5_EGG";
    static constexpr std::string_view table5Corn = "TABLE5_CORN";
    static constexpr std::string_view table5Chicken = "TABLE5_CHICKEN";
    static constexpr std::string_view table5Dango = "TABLE5_DANGO";
    // The two words run together as BLACKSEED, while MAPLE_SYRUP on the next line keeps its
    // underscore. There is no single rule for splitting words in this restaurant.
    static constexpr std::string_view table5BlackSeed = "TABLE5_BLACKSEED";
    static constexpr std::string_view table5MapleSyrup = "TABLE5_MAPLE_SYRUP";
    static constexpr std::string_view table5strabery = "TABLE5_STRABERY";
    static constexpr std::string_view table5GreenSauce = "TABLE5_GREEN_SAUCE";
    static constexpr std::string_view table5RedSauce = "TABLE5_RED_SAUCE";
    static constexpr std::string_view table5GreenLever = "TABLE5_GREEN_LEVER";
    // The plate text has the singular NOODLE while the dish is TABLE5_NOODLES, so adding _PLATE to
    // the dish key gives TABLE5_NOODLES_PLATE, which no constant here holds. For takoyaki and
    // dango the same construction does give the real plate keys.
    static constexpr std::string_view table5NoodlesPlate = "TABLE5_NOODLE_PLATE";
    static constexpr std::string_view table5TakoyakiPlate = "TABLE5_TAKOYAKI_PLATE";
    static constexpr std::string_view table5DangoPlate = "TABLE5_DANGO_PLATE";
    static constexpr std::string_view table5Juice = "TABLE5_JUICE";
    // Restaurant 6
    static constexpr std::string_view table6Rice1 = "TABLE6_RICE1";
    static constexpr std::string_view table6Crabs = "TABLE6_CRABS";
    static constexpr std::string_view table6Mussels = "TABLE6_MUSSELS";
    static constexpr std::string_view table6Shrimps = "TABLE6_SHRIMPS";
    static constexpr std::string_view table6Chilli = "TABLE6_CHILLI";
    static constexpr std::string_view table6Lemon = "TABLE6_LEMON";
    static constexpr std::string_view table6RiceAdon = "TABLE6_RICEADON";
    // CUTTLEFISH is one word here, in the plate key below and in the upgrade key, but CUTTLE_FISH
    // in this restaurant's stove and plate unlock keys and in restaurant 1's bread.
    static constexpr std::string_view table6CuttleFish = "TABLE6_CUTTLEFISH";
    static constexpr std::string_view table6CuttleFishPlate = "TABLE6_CUTTLEFISH_PLATE";
    // The rice itself is TABLE6_RICE1 with a digit, but the plate has none, so the plate key is
    // not the rice key with _PLATE added.
    static constexpr std::string_view table6RicePlate = "TABLE6_RICE_PLATE";
    static constexpr std::string_view table6RedSauce = "TABLE6_RED_SAUCE";
    static constexpr std::string_view table6WhiteSauce = "TABLE6_WHITE_SAUCE";
    static constexpr std::string_view table6RedFlavour = "TABLE6_RED_FLAVOUR";
    static constexpr std::string_view table6PurpleFlavour = "TABLE6_PURPLE_FLAVOUR";
    static constexpr std::string_view table6Banana = "TABLE6_BANANA";
    static constexpr std::string_view table6Berries = "TABLE6_BERRIES";
    static constexpr std::string_view table6Strabery = "TABLE6_STRABERY";
    static constexpr std::string_view table6Coconut = "TABLE6_COCONUT";
    static constexpr std::string_view table6Ice = "TABLE6_ICE";
    static constexpr std::string_view table6IceCup = "TABLE6_ICE_CUP";
    // Restaurant 7
    static constexpr std::string_view table7Wafers = "TABLE7_WAFERS";
    static constexpr std::string_view table7FlowerChoco = "TABLE7_FLOWER_CHOCO";
    static constexpr std::string_view table7Banana = "TABLE7_BANANA";
    // This wafer's key is plain TABLE7_CHOCOLATE. The chocolate cake and the chocolate ice cream
    // both begin with the same letters, so a prefix test for the wafer would accept all three.
    static constexpr std::string_view table7ChocolateWafer = "TABLE7_CHOCOLATE";
    static constexpr std::string_view table7Cake = "TABLE7_CAKE";
    // Cake variants put the variant before CAKE in the text and after it in the name:
    // table7CakeFruit is TABLE7_FRUIT_CAKE. The upgrade keys turn the order round to CAKE_FRUIT,
    // so putting UPGRADE_ in front of the item key does not give the upgrade key.
    static constexpr std::string_view table7CakeIceCream = "TABLE7_ICECREAM_CAKE";
    static constexpr std::string_view table7CakeFruit = "TABLE7_FRUIT_CAKE";
    static constexpr std::string_view table7CakeChocolate = "TABLE7_CHOCOLATE_CAKE";
    // The endings _1, _2 and _3 go with mango, pista and strawberry, and in the upgrade keys the
    // digit alone tells the three apart: UPGRADE_TABLE7_ICECREAM_1 says nothing of mango.
    // Renumbering one table without the other would attach an upgrade to a different ice cream.
    static constexpr std::string_view table7IceCream_Mango = "TABLE7_MANGO_ICECREAM_1";
    static constexpr std::string_view table7IceCream_Pista = "TABLE7_PISTA_ICECREAM_2";
    static constexpr std::string_view table7IceCream_Strabery = "TABLE7_STRABERY_ICECREAM_3";
    static constexpr std::string_view table7IceCreamBerries = "TABLE7_BERRIES_ICECREAM";
    static constexpr std::string_view table7IceCreamCandies = "TABLE7_CANDIES_ICECREAM";
    // The lower-case i and the absent underscore belong to the key. A string_view is compared by
    // its exact characters, so TABLE7_CHOCOLATE_ICECREAM would be another, unknown item; that
    // spelling occurs only as part of the upgrade key.
    static constexpr std::string_view table7IceCreamChocolate = "TABLE7_CHOCOLATEiCECREAM";
    static constexpr std::string_view table7IceCreamPineApple = "TABLE7_PINEAPPLE_ICECREAM";
    // Strawberry ice cream appears twice: once in the numbered group as TABLE7_STRABERY_ICECREAM_3
    // and once here without a digit. This text is the beginning of the other, so only a comparison
    // of the whole text keeps them apart. Each has its own upgrade and price key.
    static constexpr std::string_view table7IceCreamStrabery = "TABLE7_STRABERY_ICECREAM";
    static constexpr std::string_view table7IceCreamWafers = "TABLE7_WAFER_ICECREAM";
    static constexpr std::string_view table7MilkGlass = "TABLE7_MILK_GLASS";
    static constexpr std::string_view table7IceCreamPlate = "TABLE7_ICECREAM_PLATE";
    // The plate text says WAFR, the dish is TABLE7_WAFERS and the unlock key ends in WAFER_PLATE,
    // so the word takes three forms for one dish.
    static constexpr std::string_view table7WaferPlate = "TABLE7_WAFR_PLATE";
    static constexpr std::string_view table7CakePlate = "TABLE7_CAKE_PLATE";

    // ---- Upgrade-stage and unlock keys (int preferences holding 0, 1 or 2).
    // Shared
    static constexpr std::string_view coinsUpgraded = "COINS_UPGRADED_";
    // Restaurant 1
    static constexpr std::string_view upgradeTable1Octopus = "UPGRADE_TABLE_1_STEAK_";
    // The constants are string_view over literals, so joining one with a suffix takes a
    // std::string first, as in std::string(upgradeTable1CuttleFish) followed by the append. The
    // closing underscore is in the text already, and a second one would name another preference.
    static constexpr std::string_view upgradeTable1CuttleFish = "UPGRADE_TABLE_1_TIKKA_";
    // The octopus stoves are stored as PATTY_STOVE, a third word beside Octopus in the names and
    // STEAK in the dish and plate texts. The cooking and burning times say PattyStove too, so the
    // stove keys agree with each other and not with the dish.
    static constexpr std::string_view unlockTable1OctopusStoves = "UNLOCK_TABLE_1_PATTY_STOVE_";
    static constexpr std::string_view unlockTable1CuttleFishStoves = "UNLOCK_TABLE_1_TIKKA_STOVE_";
    // Three upgrade keys of this restaurant carry no restaurant number: tomato, lettuce and
    // octopus fries go straight from UPGRADE_TABLE_ to the item. They stay unique because no other
    // key here has that form, but a filter for UPGRADE_TABLE_1_ leaves them out.
    static constexpr std::string_view upgradeTable1CuttleFishSalad = "UPGRADE_TABLE_SALAD_TOMATO_";
    static constexpr std::string_view upgradeTable1CuttleFishBread = "UPGRADE_TABLE_1_CUTTLE_FISH_BREAD_";
    static constexpr std::string_view upgradeTable1OctopusSalad = "UPGRADE_TABLE_SALAD_LETTUCE_";
    static constexpr std::string_view upgradeTable1OctopusFries = "UPGRADE_TABLE_OCTOPUS_FRIES_";
    // The kind of item comes first in this text, giving SAUCE_RED, where the item key says
    // RED_SAUCE. Restaurant 2 does the same with SAUCE_WHITE, while restaurants 3, 5 and 6 keep
    // RED_SAUCE in their upgrade keys.
    static constexpr std::string_view upgradeTable1CuttleFishSauce = "UPGRADE_TABLE_1_SAUCE_RED_";
    static constexpr std::string_view upgradeTable1OctopusSandwich = "UPGRADE_TABLE_1_SAUCE_BROWN_";
    // A machine's stage is kept apart from the item it makes. Juice and cake have no upgrade key
    // of their own in this restaurant, only the juicer and the cake maker, whereas restaurant 2
    // has one key for the jalebi and another for its maker.
    static constexpr std::string_view upgradeTable1JuicerMachine = "UPGRADE_TABLE_1_JUICER_MACHINE_";
    static constexpr std::string_view upgradeTable1CakeMaker = "UPGRADE_TABLE_1_CAKE_MAKER_";
    // The unlock text has the plural PLATES though the name is singular, while the item key for
    // the same plate is the singular TABLE1_STEAK_PLATE.
    static constexpr std::string_view unlockTable1OctopusPlate = "UNLOCK_TABLE_1_STEAK_PLATES_";
    static constexpr std::string_view unlockTable1CuttleFishPlates = "UNLOCK_TABLE_1_TIKKA_PLATES_";
    // Restaurant 2
    static constexpr std::string_view upgradeTable2BreadChicken = "UPGRADE_TABLE_2_SALAD_CUCUMBER_";
    static constexpr std::string_view upgradeTable2BreadSalad = "UPGRADE_TABLE_2_SALAD_ONION_";
    // Restaurant 2 has two egg stages by name: this one, stored as SAUCE_WHITE, and
    // upgradeTable2Egg further down, stored as EGG. They are separate ints, so raising one leaves
    // the other unchanged.
    static constexpr std::string_view upgradeTable2SamosaEgg = "UPGRADE_TABLE_2_SAUCE_WHITE_";
    static constexpr std::string_view upgradeTable2SamosaSalad = "UPGRADE_TABLE_2_PASTA_";
    static constexpr std::string_view upgradeTable2Samosa = "UPGRADE_TABLE_2_LOBSTER_";
    static constexpr std::string_view upgradeTable2Bread = "UPGRADE_TABLE_2_OCTOPUS_";
    static constexpr std::string_view upgradeTable2Jug = "UPGRADE_TABLE_2_JUG_";
    static constexpr std::string_view upgradeTable2GulabJamunMaker = "UPGRADE_TABLE_2_VEGI_CUP_MAKER_";
    // The jalebi's own key, UPGRADE_TABLE_2_JALEBI_, is the beginning of this one. A suffix joined
    // to the jalebi key must not start with MAKER_, or it reaches the machine's stage.
    static constexpr std::string_view upgradeTable2JalebiMaker = "UPGRADE_TABLE_2_JALEBI_MAKER_";
    static constexpr std::string_view upgradeTable2Jalebi = "UPGRADE_TABLE_2_JALEBI_";
    static constexpr std::string_view unlockTable2SamosaStoves = "UNLOCK_TABLE_2_LOBSTER_STOVE_";
    static constexpr std::string_view unlockTable2BreadStoves = "UNLOCK_TABLE_2_OCTOPUS_STOVE_";
    static constexpr std::string_view unlockTable2SamosaPlates = "UNLOCK_TABLE_2_LOBSTER_PLATES_";
    static constexpr std::string_view unlockTable2BreadPlates = "UNLOCK_TABLE_2_OCTOPUS_PLATES_";
    static constexpr std::string_view upgradeTable2Egg = "UPGRADE_TABLE_2_EGG_";
    static constexpr std::string_view upgradeTable2Gram = "UPGRADE_TABLE_2_GRAM_";
    // This text is the identifier itself plus an underscore, in mixed case, while the gram's own
    // key is UPGRADE_TABLE_2_GRAM_. An upper-case search for GRAM finds the item and misses the
    // maker.
    static constexpr std::string_view upgradeTable2GramMaker = "upgradeTable2GramMaker_";
    // Restaurant 3
    static constexpr std::string_view upgradeTable3Cream = "UPGRADE_TABLE_3_CREAM_";
    static constexpr std::string_view upgradeTable3PieMango = "UPGRADE_TABLE_3_PIE_MANGO_";
    static constexpr std::string_view upgradeTable3PieStrawberry = "UPGRADE_TABLE_3_PIE_STRAWBERRY_";
    static constexpr std::string_view upgradeTable3Corn = "UPGRADE_TABLE_3_CORN_";
    static constexpr std::string_view upgradeTable3Tomato = "UPGRADE_TABLE_3_TOMATO_";
    static constexpr std::string_view upgradeTable3Chicken = "UPGRADE_TABLE_3_CHICKEN_";
    static constexpr std::string_view upgradeTable3Juicer = "UPGRADE_TABLE_3_JUICER_MACHINE_";
    // The name says unlock and stove, but the text begins with UPGRADE_ and says MAKER. Sorting
    // the stored keys by their first word puts this one among the upgrades.
    static constexpr std::string_view unlockTable3IceCreamStove = "UPGRADE_TABLE_3_ICE_CREAM_MAKER_";
    static constexpr std::string_view unlockTable3EmpanadaPlates = "UNLOCK_TABLE_3_EMPANADA_PLATES_";
    static constexpr std::string_view unlockTable3IceCreamPlates = "UNLOCK_TABLE_3_ICE_CREAM_PLATES_";
    static constexpr std::string_view unlockTable3SoupStoves = "UNLOCK_TABLE_3_SOUP_STOVE_";
    // The soup is spread over three keys: its stage here, the stoves in unlockTable3SoupStoves and
    // the plates in unlockTable3SoupPlates. Each is its own int, so an unlocked stove says nothing
    // about the stage of the soup.
    static constexpr std::string_view upgradeTable3Soup = "UPGRADE_TABLE_3_SOUP_";
    static constexpr std::string_view unlockTable3SoupPlates = "UNLOCK_TABLE_3_SOUP_PLATES_";
    static constexpr std::string_view upgradeTable3Empanada = "UPGRADE_TABLE_3_EMPANADA_";
    static constexpr std::string_view unlockTable3EmpanadaFryer = "UNLOCK_TABLE_3_EMPANADA_FRYER_";
    static constexpr std::string_view upgradeTable3ChickenSteamer = "UPGRADE_TABLE_3_CHICKEN_STEAMER_";
    static constexpr std::string_view upgradeTable3GreenSauce = "UPGRADE_TABLE_3_GREEN_SAUCE_";
    static constexpr std::string_view upgradeTable3RedSauce = "UPGRADE_TABLE_3_RED_SAUCE_";
    static constexpr std::string_view upgradeTable3Pie = "UPGRADE_TABLE_3_PIE_";
    static constexpr std::string_view upgradeTable3PieMaker = "UPGRADE_TABLE_3_PIE_MAKER_";
    static constexpr std::string_view upgradeTable3Pista = "UPGRADE_TABLE_3_PISTA_";
    static constexpr std::string_view upgradeTable3Mango = "UPGRADE_TABLE_3_MANGO_";
    static constexpr std::string_view upgradeTable3Strawberry = "UPGRADE_TABLE_3_STRAWBERRY_";
    // Restaurant 4
    static constexpr std::string_view upgradeTable4CoffeMachine = "UPGRADE_TABLE_4_COFFEE_MACHINE_";
    static constexpr std::string_view upgradeTable4CookiesOven = "UPGRADE_TABLE_4_COOKIES_OVEN_";
    // Coffee has three spellings in the tables: COFEE in the item key, COFFEE in this text and
    // Coffe in the identifier. Cup and machine are stored apart, as COFFEE_CUP_ and
    // COFFEE_MACHINE_, so the two stages move independently.
    static constexpr std::string_view upgradeTable4Coffe = "UPGRADE_TABLE_4_COFFEE_CUP_";
    static constexpr std::string_view upgradeTable4Cake = "UPGRADE_TABLE_4_CAKE_";
    // No underscore closes this text, while the other upgrade and unlock keys of this restaurant
    // have one. A suffix would be joined directly: adding 1 gives UPGRADE_TABLE_4_CAKE_CREAM1.
    static constexpr std::string_view upgradeTable4CakeCream = "UPGRADE_TABLE_4_CAKE_CREAM";
    // From here on this restaurant mixes upper case with camel case, as in Donut_, RedSparkle_ and
    // CakeMangoFlavour_. Case counts when a key is looked up, so turning keys into upper case
    // first would miss these.
    static constexpr std::string_view upgradeTable4Donut = "UPGRADE_TABLE_4_Donut_";
    static constexpr std::string_view upgradeTable4Coconut = "UPGRADE_TABLE_4_Coconut_";
    static constexpr std::string_view upgradeTable4Sparkle = "UPGRADE_TABLE_4_Sparkle_";
    static constexpr std::string_view upgradeTable4RedSparkle = "UPGRADE_TABLE_4_RedSparkle_";
    static constexpr std::string_view upgradeTable4Pestries = "UPGRADE_TABLE_4_PESTREIS_";
    static constexpr std::string_view unlockTable4DonutFryer = "UNLOCK_TABLE_4_Donut_FRYER_";
    // The flavour stages follow the item keys in having one entry for each dish, so chocolate on a
    // cake and chocolate on a donut advance separately.
    static constexpr std::string_view upgradeTable4CakeChoclateFlavour = "UPGRADE_TABLE_4_CakeChoclateFlavour_";
    static constexpr std::string_view upgradeTable4CakeMangoFlavour = "UPGRADE_TABLE_4_CakeMangoFlavour_";
    static constexpr std::string_view upgradeTable4CakeStrabery = "UPGRADE_TABLE_4_CakeStrabery_";
    static constexpr std::string_view upgradeTable4Cookies = "UPGRADE_TABLE_4_COOKIES_";
    static constexpr std::string_view upgradeTable4DonutChoclateFlavour = "UPGRADE_TABLE_4_DonutChoclateFlavour_";
    static constexpr std::string_view upgradeTable4DonutMangoFlavour = "UPGRADE_TABLE_4_DonutMangoFlavour_";
    static constexpr std::string_view upgradeTable4DonutStraberyFlavour = "UPGRADE_TABLE_4_DonutStraberyFlavour_";
    static constexpr std::string_view upgradeTable4CakePineApple = "UPGRADE_TABLE_4_CAKE_PINEAPPLE_";
    // The cake's berries are BERRIES in the item key, Barriew in this text and Barries in the
    // price key. A search by word has to try all three, while the constants lead there directly.
    static constexpr std::string_view upgradeTable4CakeBerries = "UPGRADE_TABLE_4_CAKE_Barriew_";
    static constexpr std::string_view unlockTable4CakePlates = "UNLOCK_TABLE_4_CAKE_PLATES_";
    static constexpr std::string_view unlockTable4DonutPlates = "UNLOCK_TABLE_4_Donut_PLATES_";
    static constexpr std::string_view unlockTable4CakeStoves = "UNLOCK_TABLE_4_CAKE_STOVE_";
    // Restaurant 5
    static constexpr std::string_view upgradeTable5Chicken = "UPGRADE_TABLE5_CHICKEN_";
    static constexpr std::string_view upgradeTable5EggBoiler = "UPGRADE_TABLE5_EGG_BOILER_";
    static constexpr std::string_view upgradeTable5Corn = "UPGRADE_TABLE5_CORN_";
    static constexpr std::string_view upgradeTable5GreenSauce = "UPGRADE_TABLE5_GREEN_SAUCE_";
    static constexpr std::string_view upgradeTable5GreenLever = "UPGRADE_TABLE5_GREEN_LEVER_";
    static constexpr std::string_view upgradeTable5RedSauce = "UPGRADE_TABLE5_RED_SAUCE_";
    // From this key to the dango the texts end without an underscore, while the sauces and the
    // corn above have one. A suffix joined to STRABERY follows the last letter directly, and
    // adding an underscore to even things out would name a new preference.
    static constexpr std::string_view upgradeTable5Strabery = "UPGRADE_TABLE5_STRABERY";
    static constexpr std::string_view upgradeTable5BlackSeeds = "UPGRADE_TABLE5_BLACKSEED";
    static constexpr std::string_view upgradeTable5Noodles = "UPGRADE_TABLE5_NOODLES";
    static constexpr std::string_view upgradeTable5Dango = "UPGRADE_TABLE5_DANGO";
    // The unlock keys of this restaurant write TABLE_5_ where the upgrade keys above write
    // TABLE5_. The last four upgrade keys below use TABLE_5_ again, so neither form alone gathers
    // everything that belongs to restaurant 5.
    static constexpr std::string_view unlockTable5DangoFryer = "UNLOCK_TABLE_5_DANGO_FRYER_";
    static constexpr std::string_view unlockTable5NoodleFryer = "UNLOCK_TABLE_5_Noodle_FRYER_";
    // The takoyaki station is a Fryer in the name and a STOVE in the text, unlike the dango and
    // noodle stations, whose texts say FRYER.
    static constexpr std::string_view unlockTable5TakoyakiFryer = "UNLOCK_TABLE_5_TAKOYAKI_STOVE_";
    static constexpr std::string_view unlockTable5NoodlePlates = "UNLOCK_TABLE_5_NOODLE_PLATES_";
    static constexpr std::string_view unlockTable5TakoyakiPlates = "UNLOCK_TABLE_5_TAKOYAKI_PLATES_";
    static constexpr std::string_view unlockTable5DangoPlates = "UNLOCK_TABLE_5_DANGO_PLATES_";
    static constexpr std::string_view upgradeTable5Takoyaki = "UPGRADE_TABLE_5_TAKOYAKI";
    static constexpr std::string_view upgradeTable5Juicer = "UPGRADE_TABLE_5_JUIECER";
    // The oven and the chicken are separate stages. Their prefixes differ, UPGRADE_TABLE_5_ here
    // and UPGRADE_TABLE5_ for the chicken, so neither text is the beginning of the other.
    static constexpr std::string_view upgradeTable5ChickenOven = "UPGRADE_TABLE_5_CHICKENOVEN";
    static constexpr std::string_view upgradeTable5MapleSyrup = "UPGRADE_TABLE_5_SYRUP";
    // Restaurant 6
    static constexpr std::string_view upgradeTable6Rice1 = "UPGRADE_TABLE_6_RICE1";
    // The rice key above closes without an underscore, but this one and the others of the
    // restaurant have one. A digit joined to the rice key runs into its own: RICE1 followed by 2
    // reads RICE12.
    static constexpr std::string_view upgradeTable6Crabs = "UPGRADE_TABLE_6_CRABS_";
    static constexpr std::string_view upgradeTable6Mussels = "UPGRADE_TABLE_6_MUSSELS_";
    // SHIRIMPS stands in this text alone; the item, price and tutorial keys say shrimps.
    static constexpr std::string_view upgradeTable6Shrimps = "UPGRADE_TABLE_6_SHIRIMPS_";
    static constexpr std::string_view unlockTable6Rice1Stove = "UNLOCK_TABLE_6_RICE_STOVE_";
    static constexpr std::string_view unlockTable6CuttleFishStove = "UNLOCK_TABLE_6_CUTTLE_FISH_STOVE_";
    static constexpr std::string_view upgradeTable6Chilli = "UPGRADE_TABLE_6_CHILLI_";
    static constexpr std::string_view upgradeTable6Lemon = "UPGRADE_TABLE_6_LEMON_";
    static constexpr std::string_view upgradeTable6RiceAdon = "UPGRADE_TABLE_6_RICEADON_";
    static constexpr std::string_view upgradeTable6CuttleFish = "UPGRADE_TABLE_6_CUTTLEFISH_";
    static constexpr std::string_view unlockTable6CuttleFishPlates = "UNLOCK_TABLE_6_CUTTLE_FISH_PLATES_";
    static constexpr std::string_view unlockTable6RicePlates = "UNLOCK_TABLE_6_RICE_PLATES_";
    static constexpr std::string_view unlockTable6IceCup = "UNLOCK_TABLE_6_ICE_CUP_";
    static constexpr std::string_view upgradeTable6RedSauce = "UPGRADE_TABLE_6_RED_SAUCE_";
    static constexpr std::string_view upgradeTable6WhiteSauce = "UPGRADE_TABLE_6_WHITE_SAUCE_";
    // From this key on the item word is in mixed case, Red_Flavour_ or Ice_Maker_, against the
    // upper-case keys above. The item key is RED_FLAVOUR, so an upgrade key built from it would
    // differ from the stored one in case alone and still miss.
    static constexpr std::string_view upgradeTable6RedFlavour = "UPGRADE_TABLE_6_Red_Flavour_";
    static constexpr std::string_view upgradeTable6PurpleFlavour = "UPGRADE_TABLE_6_Purple_Flavour_";
    static constexpr std::string_view upgradeTable6Banana = "UPGRADE_TABLE_6_Banana_";
    static constexpr std::string_view upgradeTable6Berries = "UPGRADE_TABLE_6_Berries_";
    static constexpr std::string_view upgradeTable6Strabery = "UPGRADE_TABLE_6_Strabery_";
    static constexpr std::string_view upgradeTable6Ice = "UPGRADE_TABLE_6_Ice_";
    // Lemon and ice have a stage for the item and another for the maker. Coconut has an item key
    // and a price key but, among the upgrades, just its maker.
    static constexpr std::string_view upgradeTable6IceMaker = "UPGRADE_TABLE_6_Ice_Maker_";
    static constexpr std::string_view upgradeTable6RiceMaker = "UPGRADE_TABLE_6_Rice_Maker_";
    static constexpr std::string_view upgradeTable6LemonMaker = "UPGRADE_TABLE_6_Lemon_Maker_";
    static constexpr std::string_view upgradeTable6CoconutMaker = "UPGRADE_TABLE_6_Coconut_Maker_";
    // Restaurant 7
    static constexpr std::string_view upgradeTable7Wafers = "UPGRADE_TABLE7_WAFERS";
    // Putting UPGRADE_ before the item key works for TABLE7_WAFERS and TABLE7_BANANA but not here:
    // the item is FLOWER_CHOCO and the upgrade FLAOER_CHOCO. The chocolate wafer differs as well,
    // with CHOCOLATE against CHOCOLATE_WAFFER.
    static constexpr std::string_view upgradeTable7FlowerChoco = "UPGRADE_TABLE7_FLAOER_CHOCO";
    static constexpr std::string_view upgradeTable7Banana = "UPGRADE_TABLE7_BANANA";
    // Jug and glass are two stages. Item and price keys exist for the glass, and the time key for
    // the jug, so following the milk through the tables takes both words.
    static constexpr std::string_view upgradeTable7MilkJug = "UPGRADE_TABLE7_MILK_JUG";
    static constexpr std::string_view upgradeTable7MilkGlass = "UPGRADE_TABLE7_MILK_Glass";
    static constexpr std::string_view upgradeTable7ChocolateWafer = "UPGRADE_TABLE7_CHOCOLATE_WAFFER";
    // The four unlock keys of this restaurant run UNLOCK and TABLE7 together. A filter on UNLOCK_
    // with its underscore skips the wafer stove and all three plate keys.
    static constexpr std::string_view unlockTable7WaferStove = "UNLOCKTABLE7_WAFER_STOVE";
    static constexpr std::string_view unlockTable7WaferPlate = "UNLOCKTABLE7_WAFER_PLATE";
    static constexpr std::string_view unlockTable7IceCreamPlate = "UNLOCKTABLE7_ICECREAM_PLATE";
    static constexpr std::string_view upgradeTable7Cake = "UPGRADE_TABLE7_CAKE";
    static constexpr std::string_view upgradeTable7CakeMachine = "UPGRADE_TABLE7_CAKE_MACHINE";
    static constexpr std::string_view upgradeTable7CakeIceCream = "UPGRADE_TABLE7_CAKE_ICECREAM";
    static constexpr std::string_view upgradeTable7CakeFruit = "UPGRADE_TABLE7_CAKE_FRUIT";
    static constexpr std::string_view upgradeTable7CakeChocolate = "UPGRADE_TABLE7_CAKE_CHOCOLATE";
    static constexpr std::string_view unlockTable7CakePlate = "UNLOCKTABLE7_CAKE_PLATE";
    static constexpr std::string_view upgradeTable7MangoIceCream1 = "UPGRADE_TABLE7_ICECREAM_1";
    static constexpr std::string_view upgradeTable7PistaIceCream2 = "UPGRADE_TABLE7_ICECREAM_2";
    static constexpr std::string_view upgradeTable7StraberyIceCream3 = "UPGRADE_TABLE7_ICECREAM_3";
    // The wafer stands after ICECREAM in this text, while candies, chocolate, pineapple, berries
    // and strawberry stand before it. The item key has the other order, TABLE7_WAFER_ICECREAM.
    static constexpr std::string_view upgradeTable7IceCreamWaffer = "UPGRADE_TABLE7_ICECREAM_WAFFER";
    static constexpr std::string_view upgradeTable7IceCreamCandies = "UPGRADE_TABLE7_CANDIES_ICECREAM";
    static constexpr std::string_view upgradeTable7IceCreamChocolate = "UPGRADE_TABLE7_CHOCOLATE_ICECREAM";
    static constexpr std::string_view upgradeTable7IceCreamPineApple = "UPGRADE_TABLE7_PINEAPPLE_ICECREAM";
    static constexpr std::string_view upgradeTable7IceCreamBerries = "UPGRADE_TABLE7_BERRIES_ICECREAM";
    static constexpr std::string_view upgradeTable7IceCreamStrabery = "UPGRADE_TABLE7_Strabery_ICECREAM";
    static constexpr std::string_view upgradeTable7IceCreamMachine = "UPGRADE_TABLE7_MAHCINE_ICECREAM";

    // ---- Played flags of the guided tutorials (int preferences, 1 once shown).
    // Restaurant 1
    static constexpr std::string_view table1TikkaToturial = "table1TikkaTutorialPlayed";
    // These flags are separate from the unlock ints, so a stove can be unlocked while its tutorial
    // is still unshown. Steak and Tikka stand for octopus and cuttlefish here too, also in the
    // plate flags, whose names say CuttleFish and Octopus.
    static constexpr std::string_view table1SteakToturial = "table1SteakTutorialPlayed";
    static constexpr std::string_view table1TikkaStoveToturial = "table1TikkaStoveTutorialPlayed";
    // The drink's text has no word for the drink: isTable1TutorialPlayed reads as if it covered
    // the whole restaurant, though the steps around it have flags of their own. Restaurants 2 and
    // 3 write DrinkTutorialPlayed after their number.
    static constexpr std::string_view table1DrinkToturial = "isTable1TutorialPlayed";
    // Neither cake flag of restaurant 1 carries its number. The cake flags of restaurants 4 and 7
    // begin with table4 and table7, so the texts do not meet.
    static constexpr std::string_view cakeToturial = "isCakeClickTutorialPlayed";
    static constexpr std::string_view cakePlateToturial = "isCakePlateTutorialPlayed";
    static constexpr std::string_view table1SteakStoveToturial = "table1SteakStoveTutorialPlayed";
    static constexpr std::string_view table1CuttleFishPlateToturial = "table1TikkaPlateTutorialPlayed";
    static constexpr std::string_view table1OctopusPlateToturial = "table1SteakPlateTutorialPlayed";
    // This flag and the next three begin with istable1 in small letters, while the octopus salad
    // and fries have isTable1 with a capital T. They are different beginnings to a case-sensitive
    // search, which has to allow for both.
    static constexpr std::string_view table1CuttleFishSaladToturial = "istable1VegiTomatoTutorialPlayed";
    static constexpr std::string_view table1CuttleFishBreadToturial = "istable1CuttleFishBreadToturialPlayed";
    static constexpr std::string_view table1OctopusSandwichToturial = "istable1SauceBrownTutorialPlayed";
    // The flag text says SauceWhite while the sauce's item key says RED_SAUCE. Flag texts are
    // handles and not item names, so an item key must not be derived from them.
    static constexpr std::string_view table1CuttleFishSauceToturial = "istable1SauceWhiteTutorialPlayed";
    static constexpr std::string_view table1OctopusSaladToturial = "isTable1OctopusSaladToturialPlayed";
    static constexpr std::string_view table1OctopusFriesToturial = "isTable1OctopusSauceToturialPlayed";
    // Restaurant 2
    static constexpr std::string_view table2DrinkToturial = "isTable2DrinkTutorialPlayed";
    // Bread is Octopus and samosa is Lobster in these texts as well. Dish, stove and plate have a
    // flag each, so marking the bread's tutorial as shown leaves the one for its plate open.
    static constexpr std::string_view table2BreadToturial = "table2OctopusTutorialPlayed";
    static constexpr std::string_view table2SamosaToturial = "table2LobsterTutorialPlayed";
    static constexpr std::string_view table2GramMakerToturial = "table2GramMakerTutorialPlayed";
    static constexpr std::string_view table2GramToturial = "table2GramTutorialPlayed";
    static constexpr std::string_view table2BreadStoveToturial = "table2OctopusStoveTutorialPlayed";
    static constexpr std::string_view table2SamosaStoveToturial = "table2LobsterStoveTutorialPlayed";
    static constexpr std::string_view table2BreadPlateToturial = "table2OctopusPlateTutorialPlayed";
    static constexpr std::string_view table2SamosaPlateToturial = "table2LobsterPlateTutorialPlayed";
    // Maker and product have separate flags here, as they do for the gram above, while the jalebi
    // has just one.
    static constexpr std::string_view table2VegiMakerClickedToturial = "isTable2VegiMakerClickedTutorialPlayed";
    static constexpr std::string_view table2GulabJamunClickedToturial = "table2VegiCupClickedTutorialPlayed";
    static constexpr std::string_view table2JalebiClickedToturial = "table2JalebiClickedTutorialPlayed";
    // The bread salad is ONION in its item and upgrade texts but Tomato in this one. The bread's
    // chicken on the next line is Cucumber throughout: in the item, the upgrade and the flag.
    static constexpr std::string_view table2BreadSaladToturial = "isTable2OctopusTomatoTutorialPlayed";
    static constexpr std::string_view table2BreadChickenToturial = "isTable2OctopusCucumberTutorialPlayed";
    static constexpr std::string_view table2BreadEggToturial = "isTable2LobsterSauceTutorialPlayed";
    static constexpr std::string_view table2SamosaSaladToturial = "isTable2LobsterSaladTutorialPlayed";
    // Restaurant 3
    static constexpr std::string_view table3EmpanadaToturial = "table3EmpanadaTutorialPlayed";
    static constexpr std::string_view table3EmpanadaStoveToturial = "table3EmpanadaStoveTutorialPlayed";
    static constexpr std::string_view table3EmpanadaPlateToturial = "table3EmpanadaPlateTutorialPlayed";
    static constexpr std::string_view table3IceCreamPlateToturial = "table3IceCreamPlateTutorialPlayed";
    static constexpr std::string_view table3IceCreamStoveToturial = "table3IceCreamStoveTutorialPlayed";
    static constexpr std::string_view table3EmpanadaGreenSauceToturial = "isTable3EmpanadaGreenSauceTutorialPlayed";
    static constexpr std::string_view table3EmpanadaRedSauceToturial = "isTable3EmpanadaRedSauceTutorialPlayed";
    static constexpr std::string_view table3DrinkToturial = "isTable3DrinkTutorialPlayed";
    static constexpr std::string_view table3SteamerClickToturial = "table3SteamerClickTutorialPlayed";
    static constexpr std::string_view table3ChickenClickToturial = "table3ChickenClickTutorialPlayed";
    // These three flags spell Soop in name and text, against SOUP in the item and upgrade keys.
    // Soup, cooked soup and bowl are marked separately, which lets one step count as shown while
    // the next is still open.
    static constexpr std::string_view table3SoopClickToturial = "table3SoopClickTutorialPlayed";
    static constexpr std::string_view table3CookedSoopClickToturial = "table3CookedSoopClickTutorialPlayed";
    static constexpr std::string_view table3SoopBowlClickToturial = "table3SoopBowlClickTutorialPlayed";
    static constexpr std::string_view table3CornClickToturial = "table3CornClickTutorialPlayed";
    static constexpr std::string_view table3TomatoClickToturial = "table3TomatoClickTutorialPlayed";
    static constexpr std::string_view table3IceCreamToturial = "table3IceCreamClickedTutorialPlayed";
    // The three flavour flags begin with isTable3 while the ice cream's own flag begins with
    // table3. A prefix search for table3 finds the dish and not its flavours.
    static constexpr std::string_view table3IceCreamPistaClickedToturial = "isTable3IceCreamPistaClickedTutorialPlayed";
    static constexpr std::string_view table3IceCreamMangoClickedToturial = "isTable3IceCreamMangoClickedTutorialPlayed";
    static constexpr std::string_view table3IceCreamStrawberryClickedToturial = "isTable3IceCreamStrawberryClickedTutorialPlayed";
    // The text speaks of a PieCup, as the time key timerOfTable3_Pie_CupMaker does, where the
    // item, upgrade and price keys say just pie.
    static constexpr std::string_view table3PieToturial = "table3PieCupClickedTutorialPlayed";
    static constexpr std::string_view table3PieStoveToturial = "table3PieStoveTutorialPlayed";
    static constexpr std::string_view table3PiePlateToturial = "table3PiePlateTutorialPlayed";
    static constexpr std::string_view table3PieCreamClickedToturial = "isTable3PieCreamClickedTutorialPlayed";
    static constexpr std::string_view table3PieMangoClickedToturial = "isTable3PieMangoClickedTutorialPlayed";
    static constexpr std::string_view table3PieStrawberryClickedToturial = "isTable3PieStrawberryClickedTutorialPlayed";
    // Restaurant 4
    static constexpr std::string_view table4CofeeTutorial = "isTable4CofeeTutorialPlayed";
    static constexpr std::string_view table4CookiesTutorial = "isTable4CookiesTutorialPlayed";
    static constexpr std::string_view table4PestriesClickedToturial = "isTable4PestriesClickedTutorialPlayed";
    // This text is its own identifier and has no Played ending, and the same is true of
    // table4CakePlateToturial. The ending is therefore no test for whether a key is a tutorial
    // flag.
    static constexpr std::string_view table4DonutPlateToturial = "table4DonutPlateToturial";
    // DONUT and CAKE are in upper case inside most of these camel-case texts, but the two plate
    // flags and the cake stove flag write Donut and Cake. Replacing Click by Plate in a flag text
    // thus does not give the plate's flag.
    static constexpr std::string_view table4DonutClickToturial = "table4DONUTClickTutorialPlayed";
    static constexpr std::string_view table4DonutStoveToturial = "table4DONUTStoveTutorialPlayed";
    static constexpr std::string_view table4DonutChocklateClickToturial = "table4DONUTCHOCKLATEClickTutorialPlayed";
    static constexpr std::string_view table4DonutMangoClickToturial = "table4DONUTMangoClickTutorialPlayed";
    static constexpr std::string_view table4DonutStraberyClickToturial = "table4DONUTStraberyClickTutorialPlayed";
    static constexpr std::string_view table4DonutCoconutClickToturial = "table4DONUTCoconutClickTutorialPlayed";
    static constexpr std::string_view table4DonutSparkleClickToturial = "table4DONUTSparkleClickTutorialPlayed";
    static constexpr std::string_view table4DonutRedSparkleClickToturial = "table4DONUTRedSparkleClickTutorialPlayed";
    static constexpr std::string_view table4CakeClickToturial = "table4CAKEClickTutorialPlayed";
    static constexpr std::string_view table4CakePlateToturial = "table4CakePlateToturial";
    // The name ends in Toturial and the text in Totorial, so even a text that looks like a copy of
    // its identifier can differ by one letter. Having a macro turn names into texts would lose the
    // stored flag.
    static constexpr std::string_view table4CakeStoveToturial = "table4CakeStoveTotorial";
    static constexpr std::string_view table4CakeChocolaetClickToturial = "table4CAKEChocolateClickTutorialPlayed";
    static constexpr std::string_view table4CakeMangoClickToturial = "table4CAKEMangoClickTutorialPlayed";
    static constexpr std::string_view table4CakeCreamClickToturial = "table4CAKECreamClickTutorialPlayed";
    static constexpr std::string_view table4CakeBerriesClickToturial = "table4CAKEBerriesClickTutorialPlayed";
    static constexpr std::string_view table4CakeStraberyClickToturial = "table4CAKEStraberyClickTutorialPlayed";
    static constexpr std::string_view table4CakePineAppleClickToturial = "table4CAKEPineAppleClickTutorialPlayed";
    // Restaurant 5
    static constexpr std::string_view table5DangoClickToturial = "table5DangoClickToturialPlayed";
    static constexpr std::string_view table5DangoPlateClickToturial = "table5DangoPlateClickToturialPlayed";
    static constexpr std::string_view table5DangoStoveClickToturial = "table5DangoStoveClickToturialPlayed";
    // Two endings alternate in this restaurant: dango, noodles and takoyaki have ToturialPlayed,
    // while the toppings, sauces, egg, corn and chicken have TolturialPlayed. A flag text cannot
    // be made from another by exchanging the dish word.
    static constexpr std::string_view table5StraberyClickToturial = "table5StraberyClickTolturialPlayed";
    static constexpr std::string_view table5BlackSeedClickToturial = "table5BlackSeedClickTolturialPlayed";
    static constexpr std::string_view table5MapleSyrupClickToturial = "table5MaplySyrupClickTolturialPlayed";
    static constexpr std::string_view table5NoodlesClickToturial = "table5NoodlesClickToturialPlayed";
    static constexpr std::string_view table5NoodlesPlateClickToturial = "table5NoodlesPlateClickToturialPlayed";
    static constexpr std::string_view table5NoodlesStoveClickToturial = "table5NoodlesStoveClickToturialPlayed";
    static constexpr std::string_view table5EggClickToturial = "table5EggClickTolturialPlayed";
    // Egg and chicken have plate flags, although the plate item keys of this restaurant are only
    // those for noodles, takoyaki and dango. A flag names a tutorial step and does not prove that
    // an item key of that name exists.
    static constexpr std::string_view table5EggPlateClickToturial = "table5EggPlateClickTolturialPlayed";
    static constexpr std::string_view table5CornClickToturial = "table5CornClickTolturialPlayed";
    static constexpr std::string_view table5ChickenClickToturial = "table5ChickenClickTolturialPlayed";
    static constexpr std::string_view table5ChickenStoveClickToturial = "table5ChickenStoveClickTolturialPlayed";
    static constexpr std::string_view table5ChickenPlateClickToturial = "table5ChickenPlateClickTolturialPlayed";
    static constexpr std::string_view table5TakoyakiClickToturial = "table5TakoyakiClickToturialPlayed";
    // The capital Y of TakoYaki occurs in the plate's text alone; the dish and stove flags write
    // Takoyaki.
    static constexpr std::string_view table5TakoyakiPlateClickToturial = "table5TakoYakiPlateClickToturialPlayed";
    static constexpr std::string_view table5TakoyakiStoveClickToturial = "table5TakoyakiStoveClickToturialPlayed";
    // Laver in this flag stands beside Lever in the item, upgrade and price keys. The player reads
    // Laver, in entry 63 of tutorialText.
    static constexpr std::string_view table5GreenLaverClickToturial = "table5GreenLaverClickTolturialPlayed";
    static constexpr std::string_view table5RedSauceClickToturial = "table5RedSauceClickTolturialPlayed";
    static constexpr std::string_view table5GreenSauceClickToturial = "table5GreenSauceClickTolturialPlayed";
    static constexpr std::string_view table5JuiceTutorial = "isTable4CofeeTutorialPlayed";
    // Restaurant 6
    static constexpr std::string_view table6RiceClickToturial = "table6RiceClickTutorialPlayed";
    static constexpr std::string_view table6RiceStoveClickToturial = "table6RiceStoveClickTutorialPlayed";
    static constexpr std::string_view table6CrabsClickToturial = "table6CrabsClickTutorialPlayed";
    static constexpr std::string_view table6MusselsClickToturial = "table6MusselsClickTutorialPlayed";
    static constexpr std::string_view table6ShrimpsClickToturial = "table6ShrimpsClickTutorialPlayed";
    // The rice add-on and the lemon each have two flags, one for the maker and one for placing.
    // The makers come back in the upgrade and time tables as Rice_Maker_ and Lemon_Maker_.
    static constexpr std::string_view table6RiceAdonMakerClickToturial = "table6RiceAdonMakerClickTutorialPlayed";
    static constexpr std::string_view table6RiceAdonPlaceClickToturial = "table6RiceAdonPlaceClickTutorialPlayed";
    static constexpr std::string_view table6LemonMakerClickToturial = "table6LemonMakerClickTutorialPlayed";
    // Small differences from the name are part of these texts: PlaceMEnt here, Chillie on the next
    // line and Blowl in the bowl's flag further down.
    static constexpr std::string_view table6LemonPlacementClickToturial = "table6LemonPlaceMEntClickTutorialPlayed";
    static constexpr std::string_view table6ChilliClickToturial = "table6ChillieClickTutorialPlayed";
    static constexpr std::string_view table6RicePlateClickToturial = "table6RicePlateClickTutorialPlayed";
    static constexpr std::string_view table6CulterFishClickToturial = "table6CulterFishClickTutorialPlayed";
    static constexpr std::string_view table6CulterFishStoveClickToturial = "table6CulterFishStoveClickTutorialPlayed";
    static constexpr std::string_view table6RedSauceClickToturial = "table6RedSauceClickTutorialPlayed";
    static constexpr std::string_view table6whiteSauceClickToturial = "table6WhiteSauceClickTutorialPlayed";
    static constexpr std::string_view table6CulterFishPlateClickToturial = "table6CulterFishPlateClickTutorialPlayed";
    static constexpr std::string_view table6IceBlockClickToturial = "table6IceBlockClickTutorialPlayed";
    static constexpr std::string_view table6IceBowlClickToturial = "table6IceBlowlClickTutorialPlayed";
    // The flags say Flavor without a u, while the upgrade and price keys say Flavour. Banana,
    // berries and strawberries are called flavours here too, though their item keys are plain
    // TABLE6_BANANA, TABLE6_BERRIES and TABLE6_STRABERY.
    static constexpr std::string_view table6RedFlavorClickToturial = "table6RedFlavorClickTutorialPlayed";
    static constexpr std::string_view table6PurpleFlavorClickToturial = "table6PurpleFlavorClickTutorialPlayed";
    static constexpr std::string_view table6BananaFlavorClickToturial = "table6BananaFlavorClickTutorialPlayed";
    static constexpr std::string_view table6BerriesFlavorClickToturial = "table6BerriesFlavorClickTutorialPlayed";
    static constexpr std::string_view table6StrawberriesFlavorClickToturial = "table6StrawberriesFlavorClickTutorialPlayed";
    // Cutter and coconut have one flag each, matching entries 7 and 8 of tutorialLevel6Text. Flags
    // and texts are not tied by position, though: the texts start with rice, cooked rice and
    // plate, while the flags start with rice and stove.
    static constexpr std::string_view table6CocoutCutterClickToturial = "table6CoconutCutterClickTutorialPlayed";
    static constexpr std::string_view table6CoconutClickToturial = "table6CoconutClickTutorialPlayed";
    // Restaurant 7
    static constexpr std::string_view table7MilkClickToturial = "table7MilkClickTolturialPlayed";
    static constexpr std::string_view table7WaferClickToturial = "table7WaferClickTolturialPlayed";
    // The oven and plate texts say Wafre, while the wafer's own flag above says Wafer. All three
    // names say Wafer.
    static constexpr std::string_view table7WaferOvenClickToturial = "table7WafreOvenClickTolturialPlayed";
    static constexpr std::string_view table7WaferPlateClickToturial = "table7WafrePlateClickTolturialPlayed";
    static constexpr std::string_view table7ChocolateFlowerClickToturial = "table7ChocolateFlowerWaferClickTolturialPlayed";
    static constexpr std::string_view table7BananaWaferClickToturial = "table7BananaWAferClickTolturialPlayed";
    static constexpr std::string_view table7ChocolateWaferClickToturial = "table7ChocolateWaferClickTolturialPlayed";
    // Mango, pista and strawberry write IceCream_ with an underscore before the flavour, and the
    // other kinds put their word in front. That separates the two strawberry flags:
    // IceCream_Strawberru for the numbered one and StraberyIceCream for the other.
    static constexpr std::string_view table7IceCreamMangoClickToturial = "table7IceCream_MangoClickTolturialPlayed";
    static constexpr std::string_view table7ChocolateIceCreamClickToturial = "table7ChocolateIceCreamClickTolturialPlayed";
    static constexpr std::string_view table7WafreIceCreamClickToturial = "table7WaferIceCreamClickTolturialPlayed";
    static constexpr std::string_view table7CandiesIceCreamClickToturial = "table7CandiesIceCreamClickTolturialPlayed";
    static constexpr std::string_view table7StraberyIcecreamClickToturial = "table7StraberyIceCreamClickTolturialPlayed";
    static constexpr std::string_view table7IceCreamPistaClickToturial = "table7IceCream_PistaClickTolturialPlayed";
    static constexpr std::string_view table7IceCreamStrawberruyClickToturial = "table7IceCream_StrawberruClickTolturialPlayed";
    static constexpr std::string_view table7BerriesIceCreamClickToturial = "table7BerriesIcecreamClickTolturialPlayed";
    static constexpr std::string_view table7PineAppleIceCramClickToturial = "table7PineAppleIceCreamClickTolturialPlayed";
    static constexpr std::string_view table7IceCreamPlateClickToturial = "table7IceCream_PlateClickTolturialPlayed";
    static constexpr std::string_view table7CakeMachineClickToturial = "table7Cake_MachineClickTolturialPlayed";
    static constexpr std::string_view table7IceCreamAdonMachineClickToturial = "table7IceCreamADonMachineClickTolturialPlayed";
    static constexpr std::string_view table7IceCreamCakeClickToturial = "table7IceCreamCakeClickTolturialPlayed";
    static constexpr std::string_view table7FruitCakeClickToturial = "table7FruitCakeClickTolturialPlayed";
    static constexpr std::string_view table7ChocolateCakeClickToturial = "table7ChocolateCakeClickTolturialPlayed";
    static constexpr std::string_view table7CakePlateClickToturial = "table7Cake_PlateClickTolturialPlayed";
    // The upgrade screen's tutorial (subsystem 5)
    static constexpr std::string_view upgradeClickedToturial = "isUpgradeClickedTutorialPlayed";

    // ---- Price and station-time keys; GameEconomy pairs each with a built-in default.
    // priceOfTable4Cake/priceOfTable4Pestries and the two egg-stove timers share a text.
    // Restaurant 1 prices
    static constexpr std::string_view priceOfTable1Steak = "priceOfTable1Steak_";
    // Names and texts of these prices say Steak and Tikka, where the item constants are named
    // after octopus and cuttlefish. So priceOfTable1Tikka belongs with table1CuttleFish, whose
    // text is TABLE1_TIKKA.
    static constexpr std::string_view priceOfTable1Tikka = "priceOfTable1Tikka_";
    // The text is the name plus one closing underscore in much of this block, and underscores
    // inside the name carry over. Bread and fries depart from it: priceOfTable1CuttleFishBread is
    // stored as priceOfTable1_CUTTLE_FISH_BREAD_, with separators and capitals the name does not
    // have.
    static constexpr std::string_view priceOfTable1_Salad_Tomato = "priceOfTable1_Salad_Tomato_";
    static constexpr std::string_view priceOfTable1CuttleFishBread = "priceOfTable1_CUTTLE_FISH_BREAD_";
    static constexpr std::string_view priceOfTable1_Salad_Lettuce = "priceOfTable1_Salad_Lettuce_";
    static constexpr std::string_view priceOfTable1OctopusFries = "priceOfTable1_Octopus_Fries_";
    static constexpr std::string_view priceOfTable1_Sauce_Red = "priceOfTable1_Sauce_Red_";
    static constexpr std::string_view priceOfTable1_Sauce_Brown = "priceOfTable1_Sauce_Brown_";
    static constexpr std::string_view priceOfTable1Juice = "priceOfTable1Juice_";
    static constexpr std::string_view priceOfTable1Cake = "priceOfTable1Cake_";
    // Restaurant 2 prices
    static constexpr std::string_view priceOfTable2Juice = "priceOfTable2Juice_";
    // A price of this restaurant is found by the item's stored text and not by its name. VegiCup
    // goes with table2GulabJamun, whose text is TABLE2_VEGI_CUP, and in the same way Lobster goes
    // with the samosa and Octopus with the bread.
    static constexpr std::string_view priceOfTable2_VegiCup = "priceOfTable2_VegiCup_";
    static constexpr std::string_view priceOfTable2_Jalebi = "priceOfTable2_Jalebi_";
    static constexpr std::string_view priceOfTable2_Lobster = "priceOfTable2_Lobster_";
    static constexpr std::string_view priceOfTable2_Egg = "priceOfTable2_Egg_";
    static constexpr std::string_view priceOfTable2_Octopus = "priceOfTable2_Octopus_";
    static constexpr std::string_view priceOfTable2_Salad_Cucumber = "priceOfTable2_Salad_Cucumber_";
    static constexpr std::string_view priceOfTable2_Salad_Onion = "priceOfTable2_Salad_Onion_";
    static constexpr std::string_view priceOfTable2_Sauce_White = "priceOfTable2_Sauce_White_";
    static constexpr std::string_view priceOfTable2_Pasta = "priceOfTable2_Pasta_";
    static constexpr std::string_view priceOfTable2Gram = "priceOfTable2Gram_";
    // Restaurant 3 prices
    static constexpr std::string_view priceOfTable3_Chicken = "priceOfTable3_Chicken_";
    static constexpr std::string_view priceOfTable3_Pie = "priceOfTable3_Pie_";
    static constexpr std::string_view priceOfTable3_Corn = "priceOfTable3_Corn_";
    static constexpr std::string_view priceOfTable3_Cream = "priceOfTable3_Cream_";
    static constexpr std::string_view priceOfTable3_PieMango = "priceOfTable3_PieMango_";
    static constexpr std::string_view priceOfTable3_PieStrawberry = "priceOfTable3_PieStrawberry_";
    static constexpr std::string_view priceOfTable3_Tomato = "priceOfTable3_Tomato_";
    static constexpr std::string_view priceOfTable3Juice = "priceOfTable3Juice_";
    static constexpr std::string_view priceOfTable3IceCream = "priceOfTable3IceCream_";
    // Some names of this restaurant have an underscore after the number and some do not, and the
    // text follows the name each time, plus a closing one. Red_Sauce and GreenSauce therefore
    // differ in form though both are sauces, and one cannot be had from the other by changing the
    // colour.
    static constexpr std::string_view priceOfTable3_Red_Sauce = "priceOfTable3_Red_Sauce_";
    static constexpr std::string_view priceOfTable3GreenSauce = "priceOfTable3GreenSauce_";
    static constexpr std::string_view priceOfTable3Pista = "priceOfTable3Pista_";
    static constexpr std::string_view priceOfTable3Mango = "priceOfTable3Mango_";
    static constexpr std::string_view priceOfTable3Strawberry = "priceOfTable3Strawberry_";
    static constexpr std::string_view priceOfTable3_Empanada = "priceOfTable3_Empanada_";
    static constexpr std::string_view priceOfTable3_Soup = "priceOfTable3_Soup_";
    // Restaurant 4 prices
    static constexpr std::string_view priceOfTable4Cofee = "priceOfTable4Cofee_";
    static constexpr std::string_view priceOfTable4Cake = "priceOfTable4Cake_";
    static constexpr std::string_view priceOfTable4Pestries = "priceOfTable4Cake_";
    // In this restaurant the underscore after Table4 is in the name only and the text drops it:
    // priceOfTable4_Donut is stored as priceOfTable4Donut_. Restaurants 2 and 3 keep it in the
    // text wherever the name has one.
    static constexpr std::string_view priceOfTable4_Donut = "priceOfTable4Donut_";
    static constexpr std::string_view priceOfTable4_Coconut = "priceOfTable4Coconut_";
    static constexpr std::string_view priceOfTable4_Sparkle = "priceOfTable4Sparkle_";
    static constexpr std::string_view priceOfTable4_RedSparkle = "priceOfTable4RedSparkle_";
    // Both chocolate texts drop the word Flavour, while the two mango texts and the donut's
    // strawberry keep it. Replacing Mango by Choclate in the mango text gives
    // priceOfTable4CakeChoclateFlavour_, which is no key here.
    static constexpr std::string_view priceOfTable4_CakeChoclateFlavour = "priceOfTable4CakeChoclate_";
    static constexpr std::string_view priceOfTable4_CakeMangoFlavour = "priceOfTable4CakeMangoFlavour_";
    static constexpr std::string_view priceOfTable4_CakeStrabery = "priceOfTable4CakeStrabery_";
    static constexpr std::string_view priceOfTable4_Cookies = "priceOfTable4Cookies_";
    static constexpr std::string_view priceOfTable4_DonutStraberyFlavour = "priceOfTable4DonutStraberyFlavour_";
    static constexpr std::string_view priceOfTable4_DonutMangoFlavour = "priceOfTable4DonutMangoFlavour_";
    static constexpr std::string_view priceOfTable4_DonutChoclateFlavour = "priceOfTable4DonutChoclate_";
    static constexpr std::string_view priceOfTable4_CakePineApple = "priceOfTable4CakePineApple_";
    static constexpr std::string_view priceOfTable4_CakeBarries = "priceOfTable4CakeBarries_";
    // The underscore stands before Cream and none closes the text. This makes the key equal to
    // priceOfTable4Cake_ with Cream appended, so nothing may be joined to the cake's price key
    // under that suffix.
    static constexpr std::string_view priceOfTable4CakeCream = "priceOfTable4Cake_Cream";
    // Restaurant 5 prices
    static constexpr std::string_view priceOfTable5Noodles = "priceOfTable5Noodles_";
    // This text and that of the juice, priceOfTableJuice, have neither the restaurant number nor a
    // closing underscore. They stay unique because the juice keys of restaurants 1 to 3 do carry
    // their number, as priceOfTable1Juice_ does.
    static constexpr std::string_view priceOfTable5Takoyaki = "priceOfTableTakoyaki";
    static constexpr std::string_view priceOfTable5Dango = "priceOfTable5Dango_";
    // Balck stands in the text only; the name says BlackSeed, as the item constant does.
    static constexpr std::string_view priceOfTable5BlackSeed = "priceOfTable5BalckSeed_";
    static constexpr std::string_view priceOfTable5MapleSyrup = "priceOfTable5MapleSyrup_";
    static constexpr std::string_view priceOfTable5Strabery = "priceOfTable5Strabery_";
    static constexpr std::string_view priceOfTable5Chicken = "priceOfTable5Chicken_";
    static constexpr std::string_view priceOfTable5Corn = "priceOfTable5Corn_";
    static constexpr std::string_view priceOfTable5GreenSauce = "priceOfTable5GreenSauce_";
    static constexpr std::string_view priceOfTable5RedSauce = "priceOfTable5RedSauce_";
    static constexpr std::string_view priceOfTable5GreenLever = "priceOfTable5GreenLever_";
    static constexpr std::string_view priceOfTable5Egg = "priceOfTable5Egg_";
    static constexpr std::string_view priceOfTable5Juice = "priceOfTableJuice";
    // Restaurant 6 prices
    static constexpr std::string_view priceOfTable6Rice1 = "priceOfTable6Rice1";
    // No price text of restaurants 6 and 7 closes with an underscore. A suffix would follow the
    // last letter directly, and where the text ends in a digit, as in priceOfTable6Rice1 above, an
    // appended digit would merge with it.
    static constexpr std::string_view priceOfTable6Crabs = "priceOfTable6Crabs";
    static constexpr std::string_view priceOfTable6Mussels = "priceOfTable6Mussles";
    static constexpr std::string_view priceOfTable6Shrimps = "priceOfTable6Shrimps";
    static constexpr std::string_view priceOfTable6Chilli = "priceOfTable6Chilli";
    static constexpr std::string_view priceOfTable6Lemon = "priceOfTable6Lemon";
    static constexpr std::string_view priceOfTable6RiceAdon = "priceOfTable6RiceAdon";
    // CookingCuttleFish reads like a time, and timerOfTable6CookingCuttleFish does exist. Only the
    // beginning tells a price from a time, so code that picks out keys by the word Cooking must
    // look at priceOf or timerOf as well.
    static constexpr std::string_view priceOfTable6CuttleFish = "priceOfTable6CookingCuttleFish";
    static constexpr std::string_view priceOfTable6RedSauce = "priceOfTable6RedSauce";
    static constexpr std::string_view priceOfTable6WhiteSauce = "priceOfTable6WhiteSauce";
    static constexpr std::string_view priceOfTable6RedFlavour = "priceOfTable6RedFlavour";
    static constexpr std::string_view priceOfTable6PurpleFlavour = "priceOfTable6PurpleFlavour";
    static constexpr std::string_view priceOfTable6Banana = "priceOfTable6Banana";
    static constexpr std::string_view priceOfTable6Berries = "priceOfTable6Berries";
    static constexpr std::string_view priceOfTable6Strabery = "priceOfTable6Strabery";
    static constexpr std::string_view priceOfTable6Coconut = "priceOfTable6Coconut";
    static constexpr std::string_view priceOfTable6Ice = "priceOfTable6Ice";
    // Restaurant 7 prices
    static constexpr std::string_view priceOfTable7Wafers = "priceOfTable7Wafers";
    static constexpr std::string_view priceOfTable7FlowerChoco = "priceOfTable7FlowerChoco";
    // An F stands between the number and the item in four texts of this block: banana, chocolate
    // wafer, candies and ice-cream wafer. The names do not show it, so priceOfTable7Banana typed
    // as a text would read a preference that was never stored.
    static constexpr std::string_view priceOfTable7Banana = "priceOfTable7FBanana";
    static constexpr std::string_view priceOfTable7ChocolateWaffer = "priceOfTable7FChocolateWaffer";
    static constexpr std::string_view priceOfTable7Cake = "priceOfTable7Cake";
    // The texts of the three cake variants put the variant first, as FruitCake, like their item
    // keys. The names have it last, like the upgrade keys.
    static constexpr std::string_view priceOfTable7CakeFruit = "priceOfTable7FruitCake";
    static constexpr std::string_view priceOfTable7CakeChocolate = "priceOfTable7ChocolateCake";
    static constexpr std::string_view priceOfTable7CakeIceCream = "priceOfTable7IceCreamCake";
    // The digit stands in the middle and the flavour at the end, so IceCream1Mango answers to the
    // item ending _1 and to UPGRADE_TABLE7_ICECREAM_1. It is the digit that all three tables have
    // in common.
    static constexpr std::string_view priceOfTable7IceCream1 = "priceOfTable7IceCream1Mango";
    static constexpr std::string_view priceOfTable7IceCream2 = "priceOfTable7IceCream2Pista";
    static constexpr std::string_view priceOfTable7IceCream3 = "priceOfTable7IceCream3Strawberry";
    static constexpr std::string_view priceOfTable7IceCreamBerries = "priceOfTable7IceCreamBerries";
    static constexpr std::string_view priceOfTable7IceCreamPineApple = "priceOfTable7IceCreamPineApple";
    static constexpr std::string_view priceOfTable7IceCreamCandies = "priceOfTable7FIceCreamCandies";
    static constexpr std::string_view priceOfTable7IceCreamStrabery = "priceOfTable7IceCreamStrabery";
    static constexpr std::string_view priceOfTable7IceCreamChocolate = "priceOfTable7IceCreamChocolate";
    static constexpr std::string_view priceOfTable7IceCreamWafer = "priceOfTable7FIceCreamWafer";
    static constexpr std::string_view priceOfTable7MilkGlass = "priceOfTable7MilkGlass";
    // Restaurant 1 times
    static constexpr std::string_view timerOfTable1CookingPattyStove = "timerOfTable1CookingPattyStove_";
    // A stove has a pair of times, one for cooking and one for burning, stored under texts that
    // differ in that single word. Both values must be looked up with the same station word, here
    // PattyStove, or one stove cooks by its own time and burns by another's.
    static constexpr std::string_view timerOfTable1BurningPattyStove = "timerOfTable1BurningPattyStove_";
    static constexpr std::string_view timerOfTable1CookingTikkaStove = "timerOfTable1CookingTikkaStove_";
    static constexpr std::string_view timerOfTable1BurningTikkaStove = "timerOfTable1BurningTikkaStove_";
    // Machines have one time and no burning partner in this table, here the juicer and the cake
    // maker and later the jugs, the steamer, the boiler and the oven. Code that expects a Burning
    // key beside each time finds none for them.
    static constexpr std::string_view timerOfTable1JuicerMachine = "timerOfTable1JuicerMachine_";
    static constexpr std::string_view timerOfTable1CakeMaker = "timerOfTable1CakeMaker_";
    // Restaurant 2 times
    static constexpr std::string_view timerOfTable2CookingEggStove = "timerOfTable2CookingEggStove_";
    static constexpr std::string_view timerOfTable2BurningEggStove = "timerOfTable2CookingEggStove_";
    // The samosa stove is Lobster and the bread stove Octopus in the times, as in the texts of
    // their unlock keys.
    static constexpr std::string_view timerOfTable2CookingLobsterStove = "timerOfTable2CookingLobsterStove_";
    static constexpr std::string_view timerOfTable2BurningLobsterStove = "timerOfTable2BurningLobsterStove_";
    static constexpr std::string_view timerOfTable2CookingOctopusStove = "timerOfTable2CookingOctopusStove_";
    static constexpr std::string_view timerOfTable2BurningOctopusStove = "timerOfTable2BurningOctopusStove_";
    static constexpr std::string_view timerOfTable2_Vegi_CupMaker = "timerOfTable2_Vegi_CupMaker_";
    static constexpr std::string_view timerOfTable2_JalebiMaker = "timerOfTable2_JalebiMaker_";
    static constexpr std::string_view timerOfTable2_GramMaker = "timerOfTable2_GramMaker_";
    // The name has an underscore before Jug that the text drops, while the three makers above keep
    // theirs in both.
    static constexpr std::string_view timerOfTable2_Jug = "timerOfTable2Jug_";
    // Restaurant 3 times
    static constexpr std::string_view timerOfTable3_Pie_CupMaker = "timerOfTable3_Pie_CupMaker_";
    // The fryer's plain time has no word Cooking in it; its partner is
    // timerOfTable3BurningEmpanadaFryer further down. Finding the partner by replacing Cooking
    // with Burning works for the soup stove but not for this fryer.
    static constexpr std::string_view timerOfTable3EmpanadaFryer = "timerOfTable3EmpanadaFryer_";
    static constexpr std::string_view timerOfTable3ChickenSteamer = "timerOfTable3ChickenSteamer_";
    static constexpr std::string_view timerOfTable3_Juicer = "timerOfTable3Juicer_";
    // Ice cream puts Cooking and Burning before the restaurant number. These two keys are the only
    // times whose text does not begin with timerOfTable, so a scan for that beginning returns all
    // the others and misses them.
    static constexpr std::string_view timerOfCookingTable3_IceCream = "timerOfCookingTable3IceCream_";
    static constexpr std::string_view timerOfBurningTable3_IceCream = "timerOfBurningTable3IceCream_";
    static constexpr std::string_view timerOfTable3CookingSoupStove = "timerOfTable3CookingSoupStove_";
    static constexpr std::string_view timerOfTable3BurningEmpanadaFryer = "timerOfTable3BurningEmpanadaFryer_";
    static constexpr std::string_view timerOfTable3BurningSoupStove = "timerOfTable3BurningSoupStove_";
    // Restaurant 4 times
    static constexpr std::string_view timerOfTable4_Coffee_Machine = "timerOfTable4Coffee_Machine_";
    static constexpr std::string_view timerOfTable4_Cookies_Maker = "timerOfTable4Cookies_Maker_";
    // For donut and cake the cooking time is the text without a further word, timerOfTable4Donut_,
    // and only the burning time says what it is. The names say Cooking for both.
    static constexpr std::string_view timerOfTable4_Cooking_Donut = "timerOfTable4Donut_";
    static constexpr std::string_view timerOfTable4_BurningDonut = "timerOfTable4BurningDonut_";
    static constexpr std::string_view timerOfTable4_Cooking_Cake = "timerOfTable4Cake_";
    static constexpr std::string_view timerOfTable4_BurningCake = "timerOfTable4BurningCake_";
    // Restaurant 5 times
    static constexpr std::string_view timerOfTable5BurningNoodles = "timerOfTable5BurningNoodles_";
    // Burning is declared before cooking in this restaurant and the next, the other way round from
    // restaurants 1 and 7. The order has no effect on the keys, but copying a pair from one block
    // to another by position would swap the two times.
    static constexpr std::string_view timerOfTable5CookingNoodles = "timerOfTable5CookingNoodles_";
    static constexpr std::string_view timerOfTable5BurningTakoyaki = "timerOfTable5BurningTakoyaki_";
    static constexpr std::string_view timerOfTable5CookingTakoyaki = "timerOfTable5CookingTakoyaki_";
    // Both dango texts say Dago, so the two still differ only in Burning and Cooking. The item,
    // unlock and price keys say dango.
    static constexpr std::string_view timerOfTable5BurningDango = "timerOfTable5BurningDago_";
    static constexpr std::string_view timerOfTable5CookingDango = "timerOfTable5CookingDago_";
    static constexpr std::string_view timerOfTable5Juicer = "timerOfTable5Juicer";
    // The text says Boiler alone, while the upgrade key says EGG_BOILER_. Juicer, boiler and oven
    // close without an underscore, and the cooking and burning times above have one.
    static constexpr std::string_view timerOfTable5EggBoiler = "timerOfTable5Boiler";
    static constexpr std::string_view timerOfTable5ChickenOven = "timerOfTable5ChickenOven";
    // Restaurant 6 times
    static constexpr std::string_view timerOfTable6BurningRice1 = "timerOfTable6BurningRice1";
    static constexpr std::string_view timerOfTable6CookingRice1 = "timerOfTable6CookingRice1";
    static constexpr std::string_view timerOfTable6BurningCuttleFish = "timerOfTable6BurningCuttleFish";
    static constexpr std::string_view timerOfTable6CookingCuttleFish = "timerOfTable6CookingCuttleFish";
    // The four makers of this restaurant close with an underscore, while the rice and cuttlefish
    // times above do not. As on the jug in restaurant 2, the underscore after the restaurant
    // number is in the name only.
    static constexpr std::string_view timerOfTable6_Rice_Maker = "timerOfTable6Rice_Maker_";
    static constexpr std::string_view timerOfTable6_Coconut_Maker = "timerOfTable6Coconut_Maker_";
    static constexpr std::string_view timerOfTable6_Ice_Maker = "timerOfTable6Ice_Maker_";
    static constexpr std::string_view timerOfTable6_Lemon_Maker = "timerOfTable6Lemon_Maker_";
    // Restaurant 7 times
    static constexpr std::string_view timerOfTable7CookingWafer = "timerOfTable7CookingWafer";
    static constexpr std::string_view timerOfTable7BurningWafer = "timerOfTable7BurningWafer";
    // Cake maker, milk jug and ice cream maker have a single time each; of this restaurant's
    // stations just the wafer has a burning time.
    static constexpr std::string_view timerOfTable7CakeMaker = "timerOfTable7CakeMaker";
    static constexpr std::string_view timerOfTable7MilkJug = "timerOfTable7MilkJug";
    static constexpr std::string_view timerOfTable7IceCreamMaker = "timerOfTable7IceCreamMaker";

    // ---- General keys.
    // Sound and music switches (1 on, 0 off; read with default 1).
    static constexpr std::string_view soundStatus = "SoundStatus";
    // Music has a switch of its own, so turning it off leaves the effects on. With 1 as the
    // default, a device that has never stored either key starts with both on, and an absent key
    // reads the same as a stored 1.
    static constexpr std::string_view musicStatus = "MusicStatus";
    // Balances, stocks and energy clock values.
    static constexpr std::string_view numberOfExtraVailableCustomers = "NumberOfExtraVailableCustomers";
    static constexpr std::string_view numberOfExtraVailableTime = "NumberOfExtraVailableTimeInSeconds";
    static constexpr std::string_view numberOfSecondChance = "NumberOfSecondChanceAvailable";
    // The five boost stocks share the beginning TotalNumberOF with a capital F. Each boost also
    // has a selection flag and a first-use flag below: for no-burn these are
    // TotalNumberOFNoBurnBoosts, isAutoOnOfStove and noBurnStoveBoostFirstUse. The three texts
    // have no common stem, so a new boost needs all three constants written out.
    static constexpr std::string_view numberOfInstantCookBoosts = "TotalNumberOFInstantBoosts";
    static constexpr std::string_view numberOfCustomerBoosts = "TotalNumberOFCustomersBoosts";
    static constexpr std::string_view numberOfDoubleCoinsBoosts = "TotalNumberOFDoubleCoinsBoosts";
    static constexpr std::string_view numberOfAutoServeCustomerBoosts = "TotalNumberOFAutoServeCustomerBoosts";
    static constexpr std::string_view numberOfNoBurnBoosts = "TotalNumberOFNoBurnBoosts";
    // Coins are stored as plain TotalCoins, while gems, energy, cupcakes and candies end in
    // OfTheGame. A coin key made to match them would start a second balance beside the first.
    static constexpr std::string_view totalCoins = "TotalCoins";
    static constexpr std::string_view totalGems = "TotalGemsOfTheGame";
    static constexpr std::string_view totalEnergy = "TotalEnergyOfTheGame";
    static constexpr std::string_view totalCupCakes = "TotalCupCakesOfTheGame";
    static constexpr std::string_view deliveryOfCupCakes = "deliveryOfCupCakesOfTheGame";
    // The text starts with a space, which is part of the key. Trimming it, or typing the text from
    // the name, reaches a different preference, and the count saved so far would no longer be
    // read.
    static constexpr std::string_view numberOFDeliveryOfCupCakes = " numberOFDeliveryOfCupCakesOfTheGame";
    static constexpr std::string_view totalCandies = "TotalCandiesOfTheGame";
    // The energy clock is split over two keys, so 4 minutes 30 seconds take 4 here and 30 under
    // the next. They have to be written together, or a reload joins the minutes of one moment with
    // the seconds of another.
    static constexpr std::string_view minSavedForEnergy = "MinSavedForEnergy";
    static constexpr std::string_view secSavedForEnergy = "secSavedForEnergy";
    // Boost selection flags: 1 while chosen for the next job.
    static constexpr std::string_view noAngryCustomer = "isAutoOnOfCustomer";
    // Neither this text nor the one above names its boost: isAutoOnOfCustomer is the flag for no
    // angry customers, and isAutoOnOfStove the one for no burning. The first is easily taken for
    // the auto-serve boost, whose key is autoServeCustomersOn.
    static constexpr std::string_view noBurnStove = "isAutoOnOfStove";
    static constexpr std::string_view instantCooking = "isInstantCookingOn";
    static constexpr std::string_view doubleCoins = "isDoubleCoinsOn";
    static constexpr std::string_view autoServeCustomers = "autoServeCustomersOn";
    // Boost first-use flags.
    static constexpr std::string_view noBurnBoostFirstUse = "noBurnStoveBoostFirstUse";
    // First use is kept apart from the selection because a choice holds for the next job only,
    // while a boost that has been used once stays used.
    static constexpr std::string_view instantCookBoostFirstUse = "instantCookBoostFirstUse";
    static constexpr std::string_view noAngryCustomerBoostFirstUse = "noAngryCustomerBoostFirstUse";
    // The text begins with noAutoServe where the name has autoServe. The extra word does not
    // reverse the value, which is a first-use flag like the other four.
    static constexpr std::string_view autoServeBoostFirstUse = "noAutoServeBoostFirstUse";
    static constexpr std::string_view doubleCoinsBoostFirstUse = "doubleCoinsBoostFirstUse";
    // Real-time countdowns; the MiliSeconds keys hold decimal strings.
    static constexpr std::string_view lifeRestoreStatus = "LifeRestoreStatus";
    static constexpr std::string_view energyTimeToStore = "SaveSecStatusForEnergy";
    // A 32-bit int ends at 2147483647, which in milliseconds is about 24.8 days, while a clock
    // that counts from 1970 is already past a trillion. Strings avoid that limit; they have to be
    // parsed into a 64-bit integer before two of them are subtracted.
    static constexpr std::string_view energyTimeInMiliSecondsToStore = "energyTimeInMiliSecondsToStore";
    static constexpr std::string_view energyTimeInMiliSecondsForDifference = "energyTimeInMiliSecondsDorDifference";
    static constexpr std::string_view isEnergyTimeInMiliSecondsStoreForDifference = "isEnergyTimeInMiliSecondsStoreForDifference";
    static constexpr std::string_view isCurrentTimeSavedForEnergy = "isCurrentTimeSaveForEnergy";
    static constexpr std::string_view differenceMinSavedForEnergy = "differenceMinSavedForEnergy";
    static constexpr std::string_view energyDownStatus = "EnergyDownStatus";
    static constexpr std::string_view firstTimeGiveAssets = "firstTimeGiveAssets";
    static constexpr std::string_view isTimerRunningForEnergy = "isTimerRunningForEnergy";
    // Three countdowns are kept side by side: energy, cupcake maker and spin wheel. Each has a
    // running flag, a milliseconds key and a time-to-store key, so one can change without touching
    // the others. For cupcakes and wheel the texts equal the names, but energyTimeToStore is
    // stored as SaveSecStatusForEnergy.
    static constexpr std::string_view isTimerRunningForCupCakeMaker = "isTimerRunningForCupCakeMaker";
    static constexpr std::string_view cupCakeMakerTimeInMiliSecondsToStore = "cupCakeMakerTimeInMiliSecondsToStore";
    static constexpr std::string_view cupCakeMakerTimeToStore = "cupCakeMakerTimeToStore";
    static constexpr std::string_view isTimerRunningForSpinWheel = "isTimerRunningForSpinWheel";
    static constexpr std::string_view spinWheelTimeInMiliSecondsToStore = "spinWheelTimeInMiliSecondsToStore";
    static constexpr std::string_view spinWheelTimeToStore = "spinWheelTimeToStore";
    static constexpr std::string_view is_first_time_daily_reward = "is_first_time_daily_reward";
    // Progress, map and hand-off keys.
    static constexpr std::string_view levelNumber = "LevelNumber";
    static constexpr std::string_view subLevels = "SubLevelsOfResturent";
    // Keys and event letters form two parallel pairs, each with a Got text and a Value text:
    // GotKeyOfLevel with KeyValueOfResturent, and GotLetterOfEventLevel with LetterValueOfEvents.
    // The ordinary pair and the event pair never share a preference.
    static constexpr std::string_view keyGot = "GotKeyOfLevel";
    static constexpr std::string_view keyValue = "KeyValueOfResturent";
    static constexpr std::string_view eventLettersGot = "GotLetterOfEventLevel";
    static constexpr std::string_view eventLettersValue = "LetterValueOfEvents";
    // The selection is stored apart from LevelNumber, so writing it leaves the other as it was.
    // The two differ by more than a capital, and reading one for the other compiles without
    // complaint.
    static constexpr std::string_view selectedLevelNumber = "selectedLevelNumber";
    static constexpr std::string_view selectedSubLevelNumber = "selectedSubLevelNumber";
    static constexpr std::string_view shouldTargetScreenOn = "shouldTargetScreenOn";
    static constexpr std::string_view coinsAndGemsAnimationPlay = "ReadyCoinsAndGemsAnimationPlay";
    // Nmae is in both gift texts, this one and the event gift's. The word Event stands in the
    // middle of the second, so neither is the beginning of the other, and the same suffix joined
    // to both still gives two different keys.
    static constexpr std::string_view giftOpenStatus = "isThisGiftWithNmaeOpen";
    static constexpr std::string_view eventGiftOpenStatus = "isThisEventGiftWithNmaeOpen";
    // Scene keys (strings).
    static constexpr std::string_view activeSceneName = "ActiveSceneNameIs_";
    // Both scene preferences hold strings, so they must be read as strings and not as ints. The
    // active scene's text ends in an underscore and this one does not.
    static constexpr std::string_view selectedSceneName = "SelectedSceneName";
    // Kitchen keys; several are bases of composite keys.
    static constexpr std::string_view unlockItemsStatus = "Unlock_Item_Status";
    // The name says Level1 and the text First_Level. Where a key of this group is joined with a
    // number or a name, the separator depends on the base: RunTutorialForSideTarget_ brings its
    // own underscore, while Unlock_Item_Status and DialogueCounter do not.
    static constexpr std::string_view tutorialLevel1Status = "First_Level_Status";
    static constexpr std::string_view dialogueCounter = "DialogueCounter";
    static constexpr std::string_view runtutorialForSideTarget = "RunTutorialForSideTarget_";
    // Bundle hash base, followed by a bundle name (string).
    static constexpr std::string_view hashCodeKey = "HashCode";
    // Event keys.
    static constexpr std::string_view event1Name = "EVENT_1";
    // By their texts the next two constants are the values for this key and not keys themselves.
    // IS_EVENT_SELECTED and EVENT_IS_SELECTED hold the same words in another order, so mixing them
    // up compiles and the comparison then just comes out unequal.
    static constexpr std::string_view isEventSelected = "IS_EVENT_SELECTED";
    static constexpr std::string_view eventSelectedYes = "EVENT_IS_SELECTED";
    static constexpr std::string_view eventSelectedNo = "EVENT_IS_NOT_SELECTED";
    // The selected event is kept both as a number here and as a name under the next key. Writing
    // one without the other leaves the two pointing at different events.
    static constexpr std::string_view selectedEventNumber = "SELECTED_EVENT_NUMBER";
    static constexpr std::string_view selectedEventName = "SelectedEventName";
    // Achievement names, also the keys of their counters.
    static constexpr std::string_view Nonstop_Cooking_Chef = "Nonstop Cooking Chef";
    // Spaces and punctuation belong to the counter's key, so Good Day without its exclamation mark
    // would count somewhere else. A reworded or translated title needs a text of its own beside
    // the key, or the count starts afresh.
    static constexpr std::string_view Out_of_Coins = "Out of Coins";
    static constexpr std::string_view Good_Day = "Good Day!";
    static constexpr std::string_view Being_Lazy = "Being Lazy";
    static constexpr std::string_view Customers_Satisfaction = "Customers Satisfaction";
    static constexpr std::string_view Bonus_Customer = "Bonus Customer";
    static constexpr std::string_view Food_on_Fire = "Food on Fire";
    static constexpr std::string_view Rewarded_Chef = "Rewarded Chef";
    // The slash is an ordinary character in a preference key. In a file path it would separate
    // folders, so this name cannot double as a file name.
    static constexpr std::string_view Hot_Summer_Cold_Winter = "Hot Summer/Cold Winter";
    static constexpr std::string_view Famous_Restaurant_in_Town = "Famous Restaurant in Town";
    static constexpr std::string_view Popular_Restaurant = "Popular Restaurant";
    static constexpr std::string_view Delicious_Crabs = "Delicious Crabs";
    // Customer animator parameter and its value for the normal look.
    static constexpr std::string_view customerState = "Customer State";
    // This is the value to set and not the name of anything stored. It and levelNumberForTutorial
    // are the only constants of the table that hold ints and not text.
    static constexpr int normalAnimCustomer = 2;

    // ---- Texts shown by the kitchen, the target screen and the tutorials.
    // Second-chance dialog, indexed by side-target number minus 1.
    static constexpr std::array<std::string_view, 3> secondChanceString = {
        "You have made customer Arngry!", // 0
        "You have burned something!", // 1
        "You have trashed something!", // 2
    };
    // Target screen and side-target hint, indexed by side-target number (0: none).
    static constexpr std::array<std::string_view, 4> sideTargetText = {
        "", // 0
        "No Customer should get ANGRY!", // 1
        "No Item should BURN!", // 2
        "Don't DISPOSE any item!", // 3
    };
    // Not a stored key: the side-target number is appended to make a tutorial step id.
    static constexpr std::string_view sideTargetTutorial = "UseForSidetutprial";
    // Step texts addressed by index by the tutorial step machines.
    static constexpr std::array<std::string_view, 66> tutorialText = {
        "Tap on Octupus.", // 0
        "Tap on Cooked Octupus.", // 1
        "Tap on Plate.", // 2
        "Tap on Cuttle Fish.", // 3
        "Tap on Cooked Cuttle Fish.", // 4
        "Tap on Cake.", // 5
        "Tap on Juice.", // 6
        "Tap on Salad.", // 7
        "Tap on Sauce.", // 8
        "Tap on Octopus.", // 9
        "Tap on Cooked Octopus.", // 10
        "Tap on Lobster.", // 11
        "Tap on Cooked Lobster.", // 12
        "Tap on Machine.", // 13
        "Tap on Salad Cup", // 14
        "Tap on Cucumber", // 15
        "Tap on Noodles", // 16
        "Tap on Lemons", // 17
        "Tap on Empanada.", // 18
        "Tap on Fried Empanada", // 19
        "Tap on Steamer", // 20
        "Tap on Soop Bowl", // 21
        "Tap on Chicken", // 22
        "Tap on Soup", // 23
        "Tap on Green Sauce", // 24
        "Tap on Red Sauce", // 25
        "Tap on Corn", // 26
        "Tap on Tomatoes", // 27
        "Tap on Pista", // 28
        "Tap on Mango", // 29
        "Tap on Strawberries", // 30
        "Tap on Cream", // 31
        "Tap On Chicken", // 32
        "Tap On Stove", // 33
        "Tap On Addon", // 34
        "Tap On Addon", // 35
        "Tap On Addon", // 36
        "Tap On Cucumber", // 37
        "Tap On Capsicum", // 38
        "Tap On Tomatoes", // 39
        "Tap On Steak", // 40
        "Tap On Stove", // 41
        "Tap On Addon", // 42
        "Tap On Addon", // 43
        "Tap On Addon", // 44
        "Tap On Fries", // 45
        "Tap On Bread", // 46
        "Tap On Eggs", // 47
        "Tap On Pizza", // 48
        "Tap On Soup", // 49
        "Tap On Fruitss", // 50
        "Tap On Dango", // 51
        "Tap On Dango Fryer", // 52
        "Tap On Strabery", // 53
        "Tap On Black Seed", // 54
        "Tap On Maple Syrup", // 55
        "Tap On Noodles", // 56
        "Tap On Noodles Fryer", // 57
        "Tap On Egg", // 58
        "Tap On Corn", // 59
        "Tap On Chicken", // 60
        "Tap On Takoyaki", // 61
        "Tap On Takoyaki Fryer", // 62
        "Tap On Green Laver", // 63
        "Tap On Red Sauce", // 64
        "Tap on Green Sauce", // 65
    };
    // Level6 in the name goes with restaurant 6, whose rice, ice and coconut appear here. Steps
    // use the positions, so a new text goes at the end with the size raised; inserted after 5, it
    // would take the place of Tap on Bowl at 6 and push the rest along. More than 20 entries do
    // not compile, while fewer leave empty texts at the end.
    static constexpr std::array<std::string_view, 20> tutorialLevel6Text = {
        "Tap on Rice", // 0
        "Tap on Coocked Rice", // 1
        "Tap on Plate", // 2
        "Tap on Fish", // 3
        "Tap on Fried Fish", // 4
        "Tap on Ice Block", // 5
        "Tap on Bowl", // 6
        "Tap on Coconut Cutter", // 7
        "Tap on Coconut", // 8
        "Tap on Crabs", // 9
        "Tab on Mussels", // 10
        "Tab on Shrimps", // 11
        "Tab on Fried Rice", // 12
        "Tab on Lemon", // 13
        "Tab on Chillies", // 14
        "Tab on Red Sauce", // 15
        "Tab on White Sauce", // 16
        "Tab on Banana", // 17
        "Tab on Berries", // 18
        "Tab on Strawberries", // 19
    };
    // Entries 8 and 17 hold the same words, Tap on Candies, but they are two positions and both
    // have to stay: removing 8 would move Berries from 9 to 8 and each later text with it. The
    // last index is 17. Reading 18 with square brackets is undefined behaviour, while at() throws.
    static constexpr std::array<std::string_view, 18> tutorialTextTable7 = {
        "Tap on Milk Glass", // 0
        "Tap on Wafer", // 1
        "Tap On Wafer Oven", // 2
        "Tap on Wafer Plate", // 3
        "Tap on Chocolate Flower", // 4
        "Tap on Banana Slices", // 5
        "Tap on Chocolate", // 6
        "Tap On Icecream", // 7
        "Tap on Candies", // 8
        "Tap on Berries", // 9
        "Tap on Strawberries", // 10
        "Tap on PineApple", // 11
        "Tap on Cake Machine", // 12
        "Tap on Cake Plate", // 13
        "Tap on IceCream Machine", // 14
        "Tap on IceCream Plate", // 15
        "Tap on Pista", // 16
        "Tap on Candies", // 17
    };

    // First levels of restaurants 1, 2, 3, 4, 6 and 7; their first job runs the tutorial.
    static constexpr std::array<int, 6> levelNumberForTutorial = {1, 21, 41, 81, 121, 161};

    // In memory only: the free-coins button switches it so the video handler knows the caller.
    static inline std::string checkForWatchVideo = "CheckForRewardedVideo";
};

} // namespace qf
