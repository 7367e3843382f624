// The persistent economy store: every saved value read and written through the preference store.
#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "state/GameConstants.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qf {

// A forward declaration is enough because the class mentions the store just as the reference that
// prefs() returns. Code that calls methods on the store needs its full definition and includes
// engine/PreferenceStore.h itself.
class PreferenceStore;

// One price or station-time property: its name, its stored key and its built-in default.
struct EconomyProperty {
    // Spelled exactly like the accessor pair, since row() finds the entry by comparing this text.
    // A view does not own its characters, so they have to live as long as the table, as the string
    // literals there do.
    std::string_view name;
    // What the preference store is asked for. It comes from GameConstants, and the constant's
    // wording often differs from name, so follow a saved value by key and not by accessor name.
    // Changing a key's text makes values saved under the old text unreachable, and the default
    // shows again.
    std::string_view key;
    // Handed to the store as the fallback in readProperty, which does not write it back. Changing
    // it therefore affects players with no stored value for the key; a stored value wins over it.
    int defaultValue;
};

// Nothing is cached: each read asks the preference store and each write goes straight to it.
// Properties are overload pairs under one name: NAME() reads, NAME(int) writes.
class GameEconomy : public Component {
    QF_COMPONENT(GameEconomy)

public:
    // Sum of 102 prices (10, 11, 16, 17, 13, 17 and 18 for restaurants 1 to 7) and 53 times (6,
    // 10, 9, 6, 9, 8 and 5). Change it together with the table: too many rows fail to compile, but
    // too few still compile and leave entries at the end with an empty name and a default of 0.
    static constexpr std::size_t priceAndTimerPropertyCount = 155;

    // The copy that lives for the whole run; null until the first copy wakes.
    static GameEconomy* instance;

    // Touches no shared state: a new object starts with the in-class values below and can become
    // the instance no earlier than awake, so constructing one does not disturb the held copy.
    GameEconomy() = default;

    // Offers the 17 scene-set members after the base class has offered its own. A new scene-set
    // member has to be added there as well, or the visitor does not see it.
    void visitFields(FieldVisitor& v) override;
    // Decides which copy is held. The first stores itself in instance and marks its game object
    // persistent; a later one requests destruction of its own game object and leaves instance
    // alone.
    void awake() override;
    // Depends on awake having set instance, because any other copy returns at once. The held copy
    // loads both texts and parses the regular levels, so a parse failure comes out of this call.
    void start() override;
    // Clears instance when the held copy goes, which lets a later copy take its place in awake.
    // Code that uses the pointer during teardown has to expect null.
    void onDestroy() override;

    // ---- Values set on the scene object.
    // Side-target numbers reported by customers, stoves and the throw-away paths; they must
    // match the "Side Target Number" of the job entries.
    int customerAngryStatusNumber = 1;
    // Shares one range of numbers with the angry and bin values, since a job names its side target
    // with a single int. The three need different values, as the defaults 1, 2 and 3 are, to be
    // told apart.
    int burnStatusNumber = 2;
    int binStatusNumber = 3;
    // Gem price of one boost.
    int priceOfInstantBoostPack = 25;
    // Like the other boost prices here, a plain member with no row in priceAndTimerProperties;
    // that table holds dish prices and station times. A new price is therefore set on the scene
    // object, not through a PRICE_OF accessor.
    int priceOfNoBurntBoostPack = 30;
    int priceOfAutoServeBoostPack = 35;
    int priceOfDoubeleCoinsBoostPack = 40;
    int priceOfNoAngryBoostPack = 35;
    // Boosts added to a stock by one shop pack; the scene sets the real sizes.
    int instantBoostPack = 1;
    // A pack size, not a stock: the stock is the stored count read by SET_GET_TOTAL_BOOST_NO_BURN.
    // With a size of 3 and a stock of 4, adding one pack's worth through that setter gives 7.
    int noBurntBoostPack = 1;
    int doubeleCoinsBoostPack = 1;
    int noAngryBoostPack = 1;
    int extraCustomerPack = 1;
    // Counts helps, like the stock behind SET_GET_TOTAL_EXTRA_TIME_SECONDS, so a size of 2 means
    // two uses and not two seconds.
    int extraTimePack = 1;
    int autoServeBoostPack = 1;
    int secondChancePack = 1;
    // Cupcakes per delivery before any delivery upgrade.
    int deliveryOfCupCakes = 1;

    // ---- The job being played, filled by initializeData.
    int levelNumber = 0;
    // Serves as the index of the job inside its level, so job 3 is kept as 2. Add 1 before passing
    // it back to initializeData, which subtracts 1 again.
    int subLevelNumber = 0; // job number minus 1
    // From "Time", the first value read from the job entry. If that read fails, levelNumber and
    // subLevelNumber already name the new job and levelDataList is empty, while this and the other
    // targets still hold the previous job's numbers.
    int targetTime = 0;
    int targetDishes = 0;
    int targetThumbsUp = 0;
    // A goal copied from the job entry. It is separate from the saved coin balance, which
    // initializeData neither reads nor changes.
    int targetCoins = 0;
    // The "Key" value of the chosen job itself. keyNumber below answers a different question:
    // which job of the level has a "Key" of 1.
    int targetKeys = 0;
    // Read after the scan that looks at "Key" in every job of the level, so a malformed "Key" in a
    // neighbouring job stops initializeData before this is updated.
    int targetCustomerTime = 0;
    // Equals levelDataList.size() after initializeData returns normally. It is written last, so
    // after a failure it still has the count from the earlier job.
    int totalCustomerOfLevel = 0;
    // From "Side Target Number". It is given in the numbers of the three status members above:
    // with the defaults, 2 stands for burnStatusNumber.
    int sideTarget = 0;
    int gpNumber = 0;
    // Counted from 0 like subLevelNumber, so the two can be compared directly: when both are 2,
    // the third job is being played and it is the one with the key.
    int keyNumber = 0; // last job of the level whose "Key" is 1; kept when none is
    // Rebuilt for each job in document order. Its slots are first set to 0 and then filled one by
    // one, so if a number cannot be read, that slot and the later ones stay 0.
    std::vector<int> unlockItemNumbers;
    // Outer positions follow the "Customers" array and inner positions follow that customer's
    // order. Two customers wanting A and B, then C, give {{A, B}, {C}}, and levelDataList[1][0] is
    // C.
    std::vector<std::vector<std::string>> levelDataList; // one list of dish ids per customer

    // ---- Level-definition documents.
    // Resource names of the regular levels and of the event levels.
    std::array<std::string, 2> economyData{"GameData", "Event 1"};
    // Raw text for the name at the same index of economyData. It is empty until start has run on
    // the held copy, so parsing a document before then has no loaded text to work on.
    std::array<std::string, 2> readerJsonData;
    // initializeData expects element 0 to hold the levels, each level to hold its jobs, and each
    // job to be an array whose first element has the named values. Loading one document replaces
    // the other, so there is one current set of levels at a time.
    Json orderData; // the document parsed last; empty while none or after a failed parse

    // Parse the regular (entry 0) or event (entry 1) document into orderData. A parse
    // failure propagates and leaves orderData empty.
    void loadGameData();
    // Changes which document later initializeData calls read, and leaves the job fields as they
    // are until such a call. Call loadGameData to return to the regular levels, or an event level
    // would be read under a regular level's number.
    void loadEvent1Data();
    // Copies job subLevelNumberFromLevel (1 to 3) of level levelNumberFromLevel of orderData.
    // A missing or malformed value propagates; fields set before it keep the new values.
    void initializeData(int levelNumberFromLevel, int subLevelNumberFromLevel);

    // ---- Any int setting by key: 0 when absent; the write replaces.
    int getPreffrenceValue(std::string_view preffrenceName) const;
    // The way to store an exact balance, since the SET_GET methods add. It writes the value as
    // given, without the clamping or adding done by addTo.
    void setPreffrenceValue(std::string_view preffrenceName, int value);

    // ---- Balances and stocks: read 0 when absent, the write adds its argument.
    // Adds and subtractions saturate at the 32-bit limits.
    int SET_GET_TOTAL_COINS_OF_GAME() const;
    // Adds, despite the SET in its name: with 100 stored, passing 30 leaves 130 and passing 0
    // leaves 100. To store an exact number, write GameConstants::totalCoins through
    // setPreffrenceValue.
    void SET_GET_TOTAL_COINS_OF_GAME(int amount);
    int SET_GET_TOTAL_GEMS_OF_GAME() const;
    // The argument is a difference, so a negative one lowers the balance: 20 with -5 becomes 15.
    // Nothing stops the result from going below zero.
    void SET_GET_TOTAL_GEMS_OF_GAME(int amount);
    int SET_GET_TOTAL_ENERGY_OF_GAME() const;
    // Changes the energy count and leaves the saved minutes and seconds alone. Code that grants
    // energy and also restarts the countdown has to write those two as well.
    void SET_GET_TOTAL_ENERGY_OF_GAME(int amount);
    int SET_GET_NUMBER_OF_DELIVERY_CUPCAKE() const;
    // Stored under numberOFDeliveryOfCupCakes, not under deliveryOfCupCakes as the next pair is.
    // This count starts from 0 and the other from the scene value, so the two are not
    // interchangeable.
    void SET_GET_NUMBER_OF_DELIVERY_CUPCAKE(int amount);
    // Reads deliveryOfCupCakes while absent, and the first add starts from it.
    int SET_GET_DELIVERY_CUPCAKE_OF_GAME() const;
    // Even an add of 0 writes the key. With the member at 1 it stores 1, and later changes to
    // deliveryOfCupCakes on the scene object no longer show for that player.
    void SET_GET_DELIVERY_CUPCAKE_OF_GAME(int amount);
    int SET_GET_TOTAL_CUPCAKE_OF_GAME() const;
    // Works on totalCupCakes alone. A delivery that hands out cupcakes has to add them here
    // itself, because neither delivery setter changes this total.
    void SET_GET_TOTAL_CUPCAKE_OF_GAME(int amount);
    int SET_GET_TOTAL_CANDIES_OF_GAME() const;
    void SET_GET_TOTAL_CANDIES_OF_GAME(int amount);
    // The two energy countdown values replace instead of adding.
    int SET_GET_TOTAL_MINUTES_OF_GAME_ENERGY() const;
    // Minutes and seconds have separate keys and each setter writes one of them. Saving the time
    // left takes both calls; after just one, the pair mixes an old value with a new one.
    void SET_GET_TOTAL_MINUTES_OF_GAME_ENERGY(int value);
    int SET_GET_TOTAL_SECONDS_OF_GAME_ENERGY() const;
    // Stored as given, with no carry into the minutes: 75 stays 75. A caller that wants 1 minute
    // and 15 seconds has to split it first.
    void SET_GET_TOTAL_SECONDS_OF_GAME_ENERGY(int value);
    int GET_KEYS() const;
    // An add, although the name says GET: GET_KEYS() reads, GET_KEYS(1) raises the count by 1.
    // There is no SUBTRACT method for keys, so lowering the count through this class takes a
    // negative amount here or a plain write by key.
    void GET_KEYS(int amount);
    int SET_GET_TOTAL_BOOST_NO_BURN() const;
    void SET_GET_TOTAL_BOOST_NO_BURN(int amount);
    int SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER() const;
    // Takes a number of boosts, not of packs. With autoServeBoostPack at 3, two packs have to be
    // passed as 6.
    void SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(int amount);
    int SET_GET_TOTAL_BOOST_DOUBLE_COINS() const;
    void SET_GET_TOTAL_BOOST_DOUBLE_COINS(int amount);
    int SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY() const;
    // Uses the key constant numberOfCustomerBoosts, while the extra-customer stock uses
    // numberOfExtraVailableCustomers. The names are close, so check which one is meant before
    // writing by key.
    void SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(int amount);
    int SET_GET_TOTAL_BOOST_INSTANT_COOK() const;
    void SET_GET_TOTAL_BOOST_INSTANT_COOK(int amount);
    int SET_GET_TOTAL_EXTRA_CUSTOMER() const;
    // Adds to the saved stock. It does not change totalCustomerOfLevel or levelDataList, which
    // come from the level document.
    void SET_GET_TOTAL_EXTRA_CUSTOMER(int amount);
    int SET_GET_TOTAL_EXTRA_TIME_SECONDS() const; // a count of helps, not seconds
    // Passing 30 adds thirty helps, not thirty seconds.
    void SET_GET_TOTAL_EXTRA_TIME_SECONDS(int amount);
    int SET_GET_TOTAL_SECOND_CHANCE() const;
    void SET_GET_TOTAL_SECOND_CHANCE(int amount);

    // ---- Spending: stored value (0 when absent) minus the amount, with no lower bound;
    // callers compare the balance with the cost first.
    void SUBTRACT_TOTAL_COINS_OF_GAME(int amount);
    // Paying 30 gems out of 20 stores -10. The method returns nothing, so a caller that skips the
    // comparison gets no sign of the shortfall.
    void SUBTRACT_TOTAL_GEMS_OF_GAME(int amount);
    // An absent key counts as 0, so spending 1 before the first grant stores -1, and a later grant
    // of 5 then leaves 4.
    void SUBTRACT_TOTAL_ENERGY_OF_GAME(int amount);
    // Takes from totalCupCakes. The two delivery values have no SUBTRACT method; a negative amount
    // passed to their setters lowers them.
    void SUBTRACT_TOTAL_CUPCAKE_OF_GAME(int amount);
    void SUBTRACT_TOTAL_CANDIES_OF_GAME(int amount);
    // Works on the same key as the NO_BURN setter, so granting 1 and spending 1 cancel out unless
    // a 32-bit limit is hit in between.
    void SUBTRACT_TOTAL_BOOST_NO_BURN(int amount);
    void SUBTRACT_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(int amount);
    void SUBTRACT_TOTAL_BOOST_DOUBLE_COINS(int amount);
    // Spends from numberOfCustomerBoosts, the key its add uses. The extra-customer stock has its
    // own method below.
    void SUBTRACT_TOTAL_BOOST_NO_CUSTOMER_ANGRY(int amount);
    void SUBTRACT_TOTAL_BOOST_INSTANT_COOK(int amount);
    void SUBTRACT_TOTAL_EXTRA_CUSTOMER(int amount);
    // The amount is a number of helps: using one is 1, however many seconds it gives in play.
    void SUBTRACT_TOTAL_EXTRA_TIME_SECONDS(int amount);
    void SUBTRACT_TOTAL_SECOND_CHANCE(int amount);

    // ---- Prices (coins an item adds to a dish) and station times (whole seconds).
    // The read returns the built-in default while the key is absent; the write replaces.
    // Restaurant 1 prices
    int PRICE_OF_TABLE_1_OCTOPUS() const;
    // Replaces, unlike the balance setters: writing 7 over 5 gives 7, not 12. The row takes its
    // key and default from the constants named priceOfTable1Steak, so look for that word when
    // tracing a saved octopus price.
    void PRICE_OF_TABLE_1_OCTOPUS(int value);
    int PRICE_OF_TABLE_1_CUTTLE_FISH() const;
    // The constants behind this name are called priceOfTable1Tikka. Octopus and cuttle fish both
    // default to 5 but have separate rows, so changing one default leaves the other.
    void PRICE_OF_TABLE_1_CUTTLE_FISH(int value);
    int PRICE_OF_TABLE_1_CUTTLE_FISH_SALAD() const;
    // Row constants say Salad Tomato, default 3. The octopus salad below uses Salad Lettuce
    // instead, so the two salads are priced separately.
    void PRICE_OF_TABLE_1_CUTTLE_FISH_SALAD(int value);
    int PRICE_OF_TABLE_1_CUTTLE_FISH_BREAD() const;
    void PRICE_OF_TABLE_1_CUTTLE_FISH_BREAD(int value);
    int PRICE_OF_TABLE_1_OCTOPUS_SALAD() const;
    void PRICE_OF_TABLE_1_OCTOPUS_SALAD(int value);
    int PRICE_OF_TABLE_1_OCTOPUS_FRIES() const;
    void PRICE_OF_TABLE_1_OCTOPUS_FRIES(int value);
    int PRICE_OF_TABLE_1_CUTTLE_FISH_SAUCE() const;
    // Row constants say Sauce Red, default 3.
    void PRICE_OF_TABLE_1_CUTTLE_FISH_SAUCE(int value);
    int PRICE_OF_TABLE_1_OCTOPUS_SANDWICH() const;
    // Row constants say Sauce Brown, default 2, the lowest in restaurant 1. Neither word of
    // SANDWICH or OCTOPUS appears in the key constant.
    void PRICE_OF_TABLE_1_OCTOPUS_SANDWICH(int value);
    int PRICE_OF_TABLE_1_JUICE() const;
    void PRICE_OF_TABLE_1_JUICE(int value);
    int PRICE_OF_TABLE_1_CAKE() const;
    void PRICE_OF_TABLE_1_CAKE(int value);
    // Restaurant 2 prices
    int PRICE_OF_TABLE_2_JUICE() const;
    void PRICE_OF_TABLE_2_JUICE(int value);
    int PRICE_OF_TABLE_2_GULAB_JAMUN() const;
    // Row constants say VegiCup, default 12. The maker for the same item uses Vegi_CupMaker for
    // its time.
    void PRICE_OF_TABLE_2_GULAB_JAMUN(int value);
    int PRICE_OF_TABLE_2_JALEBI() const;
    void PRICE_OF_TABLE_2_JALEBI(int value);
    int PRICE_OF_TABLE_2_SAMOSA() const;
    // Samosa is called Lobster in the constants for both its price and its stove times; the
    // default price is 10.
    void PRICE_OF_TABLE_2_SAMOSA(int value);
    int PRICE_OF_TABLE_2_EGG() const;
    void PRICE_OF_TABLE_2_EGG(int value);
    int PRICE_OF_TABLE_2_BREAD() const;
    // Bread is called Octopus in the restaurant 2 constants. That is unrelated to
    // PRICE_OF_TABLE_1_OCTOPUS, whose constants say Steak, so a search for octopus finds both and
    // needs care.
    void PRICE_OF_TABLE_2_BREAD(int value);
    int PRICE_OF_TABLE_2_BREAD_CHICKEN() const;
    // Row constants say Salad Cucumber, default 6, even though this accessor is about chicken.
    void PRICE_OF_TABLE_2_BREAD_CHICKEN(int value);
    int PRICE_OF_TABLE_2_BREAD_SALAD() const;
    // Row constants say Salad Onion, default 2, a third of the 6 for the chicken addition.
    void PRICE_OF_TABLE_2_BREAD_SALAD(int value);
    int PRICE_OF_TABLE_2_SAMOSA_EGG() const;
    // Row constants say Sauce White, default 6.
    void PRICE_OF_TABLE_2_SAMOSA_EGG(int value);
    int PRICE_OF_TABLE_2_SAMOSA_SALAD() const;
    // Row constants say Pasta, default 4. The word salad in a restaurant 2 constant points to the
    // bread additions, not to this one.
    void PRICE_OF_TABLE_2_SAMOSA_SALAD(int value);
    int PRICE_OF_TABLE_2_GRAM() const;
    void PRICE_OF_TABLE_2_GRAM(int value);
    // Restaurant 3 prices
    int PRICE_OF_TABLE_3_CHICKEN() const;
    void PRICE_OF_TABLE_3_CHICKEN(int value);
    int PRICE_OF_TABLE_3_PIE() const;
    void PRICE_OF_TABLE_3_PIE(int value);
    int PRICE_OF_TABLE_3_CORN() const;
    void PRICE_OF_TABLE_3_CORN(int value);
    int PRICE_OF_TABLE_3_CREAM() const;
    void PRICE_OF_TABLE_3_CREAM(int value);
    int PRICE_OF_TABLE_3_PIE_MANGO() const;
    // The mango for a pie has a row of its own, apart from PRICE_OF_TABLE_3_MANGO below. Both
    // default to 6, but a new value for one has to be written to the other as well if they should
    // stay equal.
    void PRICE_OF_TABLE_3_PIE_MANGO(int value);
    int PRICE_OF_TABLE_3_PIE_STRAWBERRY() const;
    void PRICE_OF_TABLE_3_PIE_STRAWBERRY(int value);
    int PRICE_OF_TABLE_3_TOMATO() const;
    void PRICE_OF_TABLE_3_TOMATO(int value);
    int PRICE_OF_TABLE_3_JUICE() const;
    void PRICE_OF_TABLE_3_JUICE(int value);
    int PRICE_OF_TABLE_3_ICE_CREAM() const;
    void PRICE_OF_TABLE_3_ICE_CREAM(int value);
    int PRICE_OF_TABLE_3_RED_SAUCE() const;
    void PRICE_OF_TABLE_3_RED_SAUCE(int value);
    int PRICE_OF_TABLE_3_GREEN_SAUCE() const;
    void PRICE_OF_TABLE_3_GREEN_SAUCE(int value);
    int PRICE_OF_TABLE_3_PISTA() const;
    void PRICE_OF_TABLE_3_PISTA(int value);
    int PRICE_OF_TABLE_3_MANGO() const;
    void PRICE_OF_TABLE_3_MANGO(int value);
    int PRICE_OF_TABLE_3_STRAWBERRY() const;
    void PRICE_OF_TABLE_3_STRAWBERRY(int value);
    int PRICE_OF_TABLE_3_EMPANADA() const;
    void PRICE_OF_TABLE_3_EMPANADA(int value);
    int PRICE_OF_TABLE_3_SOUP() const;
    void PRICE_OF_TABLE_3_SOUP(int value);
    // Restaurant 4 prices
    int PRICE_OF_TABLE_4_Cofee() const;
    // Restaurant 4 names mix upper and lower case. row() compares text exactly, so a lookup has to
    // say PRICE_OF_TABLE_4_Cofee letter for letter; a corrected spelling or full capitals would
    // fail to compile.
    void PRICE_OF_TABLE_4_Cofee(int value);
    int PRICE_OF_TABLE_4_Cake() const;
    void PRICE_OF_TABLE_4_Cake(int value);
    int PRICE_OF_TABLE_4_Pestries() const;
    void PRICE_OF_TABLE_4_Pestries(int value);
    int PRICE_OF_TABLE_4_Donut() const;
    void PRICE_OF_TABLE_4_Donut(int value);
    int PRICE_OF_TABLE_4_Coconut() const;
    void PRICE_OF_TABLE_4_Coconut(int value);
    int PRICE_OF_TABLE_4_Sparkle() const;
    void PRICE_OF_TABLE_4_Sparkle(int value);
    int PRICE_OF_TABLE_4_RedSparkle() const;
    void PRICE_OF_TABLE_4_RedSparkle(int value);
    int PRICE_OF_TABLE_4_CakeChoclateFlavour() const;
    void PRICE_OF_TABLE_4_CakeChoclateFlavour(int value);
    int PRICE_OF_TABLE_4_CakeMangoFlavour() const;
    void PRICE_OF_TABLE_4_CakeMangoFlavour(int value);
    int PRICE_OF_TABLE_4_CakeStrabery() const;
    void PRICE_OF_TABLE_4_CakeStrabery(int value);
    int PRICE_OF_TABLE_4_Cookies() const;
    void PRICE_OF_TABLE_4_Cookies(int value);
    int PRICE_OF_TABLE_4_DonutStraberyFlavour() const;
    void PRICE_OF_TABLE_4_DonutStraberyFlavour(int value);
    int PRICE_OF_TABLE_4_DonutMangoFlavour() const;
    void PRICE_OF_TABLE_4_DonutMangoFlavour(int value);
    int PRICE_OF_TABLE_4_DonutChoclateFlavour() const;
    void PRICE_OF_TABLE_4_DonutChoclateFlavour(int value);
    int PRICE_OF_TABLE_4_CakePineApple() const;
    void PRICE_OF_TABLE_4_CakePineApple(int value);
    int PRICE_OF_TABLE_4_CakeBerries() const;
    // The accessor says Berries but its constants say Barries, so a search for one spelling misses
    // the other half.
    void PRICE_OF_TABLE_4_CakeBerries(int value);
    int PRICE_OF_TABLE_4_CakeCream() const;
    void PRICE_OF_TABLE_4_CakeCream(int value);
    // Restaurant 5 prices
    int PRICE_OF_TABLE_5_NOODLES() const;
    void PRICE_OF_TABLE_5_NOODLES(int value);
    int PRICE_OF_TABLE_5_TAKOYAKI() const;
    void PRICE_OF_TABLE_5_TAKOYAKI(int value);
    int PRICE_OF_TABLE_5_DANGO() const;
    void PRICE_OF_TABLE_5_DANGO(int value);
    int PRICE_OF_TABLE_5_BLACKSEED() const;
    void PRICE_OF_TABLE_5_BLACKSEED(int value);
    int PRICE_OF_TABLE_5_MAPLE_SYRUP() const;
    void PRICE_OF_TABLE_5_MAPLE_SYRUP(int value);
    int PRICE_OF_TABLE_5_STRABERY() const;
    void PRICE_OF_TABLE_5_STRABERY(int value);
    int PRICE_OF_TABLE_5_CHICKEN() const;
    void PRICE_OF_TABLE_5_CHICKEN(int value);
    int PRICE_OF_TABLE_5_CORN() const;
    void PRICE_OF_TABLE_5_CORN(int value);
    int PRICE_OF_TABLE_5_GREEN_SAUCE() const;
    void PRICE_OF_TABLE_5_GREEN_SAUCE(int value);
    int PRICE_OF_TABLE_5_RED_SAUCE() const;
    void PRICE_OF_TABLE_5_RED_SAUCE(int value);
    int PRICE_OF_TABLE_5_GREEN_LEVER() const;
    void PRICE_OF_TABLE_5_GREEN_LEVER(int value);
    int PRICE_OF_TABLE_5_EGG() const;
    void PRICE_OF_TABLE_5_EGG(int value);
    int PRICE_OF_TABLE_5_JUICE() const;
    void PRICE_OF_TABLE_5_JUICE(int value);
    // Restaurant 6 prices
    int PRICE_OF_TABLE_6_RICE1() const;
    void PRICE_OF_TABLE_6_RICE1(int value);
    int PRICE_OF_TABLE_6_CRABS() const;
    void PRICE_OF_TABLE_6_CRABS(int value);
    int PRICE_OF_TABLE_6_MUSSELS() const;
    void PRICE_OF_TABLE_6_MUSSELS(int value);
    int PRICE_OF_TABLE_6_SHRIMPS() const;
    void PRICE_OF_TABLE_6_SHRIMPS(int value);
    int PRICE_OF_TABLE_6_CHILLI() const;
    void PRICE_OF_TABLE_6_CHILLI(int value);
    int PRICE_OF_TABLE_6_LEMON() const;
    void PRICE_OF_TABLE_6_LEMON(int value);
    int PRICE_OF_TABLE_6_RICE_ADON() const;
    void PRICE_OF_TABLE_6_RICE_ADON(int value);
    int PRICE_OF_TABLE_6_CUTTLE_FISH() const;
    void PRICE_OF_TABLE_6_CUTTLE_FISH(int value);
    int PRICE_OF_TABLE_6_RED_SAUCE() const;
    void PRICE_OF_TABLE_6_RED_SAUCE(int value);
    int PRICE_OF_TABLE_6_WHITE_SAUCE() const;
    void PRICE_OF_TABLE_6_WHITE_SAUCE(int value);
    int PRICE_OF_TABLE_6_RED_FLAVOUR() const;
    void PRICE_OF_TABLE_6_RED_FLAVOUR(int value);
    int PRICE_OF_TABLE_6_PURPLE_FLAVOUR() const;
    void PRICE_OF_TABLE_6_PURPLE_FLAVOUR(int value);
    int PRICE_OF_TABLE_6_BANANA() const;
    void PRICE_OF_TABLE_6_BANANA(int value);
    int PRICE_OF_TABLE_6_BERRIES() const;
    void PRICE_OF_TABLE_6_BERRIES(int value);
    int PRICE_OF_TABLE_6_STRABERY() const;
    void PRICE_OF_TABLE_6_STRABERY(int value);
    int PRICE_OF_TABLE_6_COCONUT() const;
    void PRICE_OF_TABLE_6_COCONUT(int value);
    int PRICE_OF_TABLE_6_ICE() const;
    void PRICE_OF_TABLE_6_ICE(int value);
    // Restaurant 7 prices
    int PRICE_OF_TABLE_7_WAFERS() const;
    void PRICE_OF_TABLE_7_WAFERS(int value);
    int PRICE_OF_TABLE_7_FLOWER_CHOCO() const;
    void PRICE_OF_TABLE_7_FLOWER_CHOCO(int value);
    int PRICE_OF_TABLE_7_BANANA() const;
    void PRICE_OF_TABLE_7_BANANA(int value);
    int PRICE_OF_TABLE_7_CHOCOLATE_WAFER() const;
    // The default constant spells this ChocolateWaffer, with a double f, unlike the accessor.
    void PRICE_OF_TABLE_7_CHOCOLATE_WAFER(int value);
    int PRICE_OF_TABLE_7_CAKE() const;
    void PRICE_OF_TABLE_7_CAKE(int value);
    int PRICE_OF_TABLE_7_CAKE_FRUIT() const;
    void PRICE_OF_TABLE_7_CAKE_FRUIT(int value);
    int PRICE_OF_TABLE_7_CAKE_CHOCOLATE() const;
    void PRICE_OF_TABLE_7_CAKE_CHOCOLATE(int value);
    int PRICE_OF_TABLE_7_CAKE_ICECREAM() const;
    void PRICE_OF_TABLE_7_CAKE_ICECREAM(int value);
    int PRICE_OF_TABLE_7_ICECREAM_MANGO() const;
    // Mango, pista and the ITEM strawberry ice cream use the numbered constants IceCream1,
    // IceCream2 and IceCream3, in that order. The numbers are the one link between flavour and key
    // constant, so keep the order when editing the rows.
    void PRICE_OF_TABLE_7_ICECREAM_MANGO(int value);
    int PRICE_OF_TABLE_7_ICECREAM_PISTA() const;
    void PRICE_OF_TABLE_7_ICECREAM_PISTA(int value);
    int PRICE_OF_TABLE_7_ITEM_ICECREAM_STRABERY() const;
    // Not the same as PRICE_OF_TABLE_7_ICECREAM_STRABERY below. This one uses the IceCream3
    // constants with default 9; the one without ITEM uses IceCreamStrabery with default 8.
    void PRICE_OF_TABLE_7_ITEM_ICECREAM_STRABERY(int value);
    int PRICE_OF_TABLE_7_ICECREAM_BERRIES() const;
    void PRICE_OF_TABLE_7_ICECREAM_BERRIES(int value);
    int PRICE_OF_TABLE_7_ICECREAM_PINEAPPLE() const;
    void PRICE_OF_TABLE_7_ICECREAM_PINEAPPLE(int value);
    int PRICE_OF_TABLE_7_ICECREAM_CANDIES() const;
    void PRICE_OF_TABLE_7_ICECREAM_CANDIES(int value);
    int PRICE_OF_TABLE_7_ICECREAM_STRABERY() const;
    void PRICE_OF_TABLE_7_ICECREAM_STRABERY(int value);
    int PRICE_OF_TABLE_7_ICECREAM_CHOCOLATE() const;
    void PRICE_OF_TABLE_7_ICECREAM_CHOCOLATE(int value);
    int PRICE_OF_TABLE_7_ICECREAM_WAFER() const;
    void PRICE_OF_TABLE_7_ICECREAM_WAFER(int value);
    int PRICE_OF_TABLE_7_MILK_GLASS() const;
    void PRICE_OF_TABLE_7_MILK_GLASS(int value);
    // Restaurant 1 times
    int TIMER_OF_COOKING_TABLE_1_OCTOPUS_STOVE() const;
    // Replaces the number of seconds, 5 by default. The constants say PattyStove, while the price
    // of the same item says Steak, so one search word does not find both.
    void TIMER_OF_COOKING_TABLE_1_OCTOPUS_STOVE(int value);
    int TIMER_OF_BURNING_TABLE_1_OCTOPUS_STOVE() const;
    // A separate setting from the cooking time, 6 by default. Writing one does not adjust the
    // other, so a faster stove keeps its burning time unless that is written too.
    void TIMER_OF_BURNING_TABLE_1_OCTOPUS_STOVE(int value);
    int TIMER_OF_COOKING_TABLE_1_CUTTLE_FISH_STOVE() const;
    // Row constants say TikkaStove, matching the word used for the cuttle fish price.
    void TIMER_OF_COOKING_TABLE_1_CUTTLE_FISH_STOVE(int value);
    int TIMER_OF_BURNING_TABLE_1_CUTTLE_FISH_STOVE() const;
    void TIMER_OF_BURNING_TABLE_1_CUTTLE_FISH_STOVE(int value);
    int TIMER_OF_TABLE_1_JUICER_MACHINE() const;
    // The juicer has one time and no burning counterpart in the table, as has the cake maker
    // below; both default to 5.
    void TIMER_OF_TABLE_1_JUICER_MACHINE(int value);
    int TIMER_OF_TABLE_1_CAKE_MAKER() const;
    void TIMER_OF_TABLE_1_CAKE_MAKER(int value);
    // Restaurant 2 times
    int TIMER_OF_COOKING_TABLE_2_EGG_STOVE() const;
    void TIMER_OF_COOKING_TABLE_2_EGG_STOVE(int value);
    int TIMER_OF_BURNING_TABLE_2_EGG_STOVE() const;
    void TIMER_OF_BURNING_TABLE_2_EGG_STOVE(int value);
    int TIMER_OF_COOKING_TABLE_2_SAMOSA_STOVE() const;
    // Row constants say LobsterStove, the same word as the samosa price.
    void TIMER_OF_COOKING_TABLE_2_SAMOSA_STOVE(int value);
    int TIMER_OF_BURNING_TABLE_2_SAMOSA_STOVE() const;
    void TIMER_OF_BURNING_TABLE_2_SAMOSA_STOVE(int value);
    int TIMER_OF_COOKING_TABLE_2_BREAD_STOVE() const;
    // Row constants say OctopusStove. The octopus stove of restaurant 1 is found under PattyStove
    // instead.
    void TIMER_OF_COOKING_TABLE_2_BREAD_STOVE(int value);
    int TIMER_OF_BURNING_TABLE_2_BREAD_STOVE() const;
    void TIMER_OF_BURNING_TABLE_2_BREAD_STOVE(int value);
    int TIMER_OF_TABLE_2_GULAB_JAMUN_MAKER() const;
    // Row constants say Vegi_CupMaker, default 5.
    void TIMER_OF_TABLE_2_GULAB_JAMUN_MAKER(int value);
    int TIMER_OF_TABLE_2_JALEBI_MAKER() const;
    void TIMER_OF_TABLE_2_JALEBI_MAKER(int value);
    int TIMER_OF_TABLE_2_GRAM_MAKER() const;
    void TIMER_OF_TABLE_2_GRAM_MAKER(int value);
    int TIMER_OF_TABLE_2_JUG() const;
    void TIMER_OF_TABLE_2_JUG(int value);
    // Restaurant 3 times
    int TIMER_OF_TABLE_3_PIE_MAKER() const;
    void TIMER_OF_TABLE_3_PIE_MAKER(int value);
    int TIMER_OF_COOKING_TABLE_3_EMPANADA_FRYER() const;
    // The constants are named timerOfTable3EmpanadaFryer, without the word cooking; the burning
    // time has BurningEmpanadaFryer. Of the two, the plain name is the cooking time.
    void TIMER_OF_COOKING_TABLE_3_EMPANADA_FRYER(int value);
    int TIMER_OF_TABLE_3_CHICKEN_STEAMER() const;
    void TIMER_OF_TABLE_3_CHICKEN_STEAMER(int value);
    int TIMER_OF_TABLE_3_JUICER() const;
    void TIMER_OF_TABLE_3_JUICER(int value);
    int TIMER_OF_COOKING_TABLE_3_ICE_CREAM_MAKER() const;
    void TIMER_OF_COOKING_TABLE_3_ICE_CREAM_MAKER(int value);
    int TIMER_OF_BURNING_TABLE_3_ICE_CREAM_MAKER() const;
    // Defaults to 7 against a cooking time of 8. Code must not assume that the burning time is the
    // larger of the two: in restaurants 1 and 2 it is, here it is not.
    void TIMER_OF_BURNING_TABLE_3_ICE_CREAM_MAKER(int value);
    int TIMER_OF_COOKING_TABLE_3_SOUP_STOVE() const;
    // Defaults to 4, the shortest time in the table, with a burning time of 7.
    void TIMER_OF_COOKING_TABLE_3_SOUP_STOVE(int value);
    int TIMER_OF_BURNING_TABLE_3_EMPANADA_FRYER() const;
    void TIMER_OF_BURNING_TABLE_3_EMPANADA_FRYER(int value);
    int TIMER_OF_BURNING_TABLE_3_SOUP_STOVE() const;
    void TIMER_OF_BURNING_TABLE_3_SOUP_STOVE(int value);
    // Restaurant 4 times
    int TIMER_OF_TABLE_4_COFFE_MAKER() const;
    // Key and default constants are named differently here: timerOfTable4_Coffee_Machine holds the
    // key and timerOfTable4_Coffee the seconds. Cookies, donut and cake follow the same pattern
    // for their making times.
    void TIMER_OF_TABLE_4_COFFE_MAKER(int value);
    int TIMER_OF_TABLE_4_COOKIES_MAKER() const;
    void TIMER_OF_TABLE_4_COOKIES_MAKER(int value);
    int TIMER_OF_COOKING_TABLE_4_DONUT_FRYER() const;
    // The key constant says Cooking_Donut and the default just Donut, 8 seconds; the burning row
    // uses BurningDonut for both.
    void TIMER_OF_COOKING_TABLE_4_DONUT_FRYER(int value);
    int TIMER_OF_BURNING_TABLE_4_DONUT_FRYER() const;
    void TIMER_OF_BURNING_TABLE_4_DONUT_FRYER(int value);
    int TIMER_OF_COOKING_TABLE_4_CAKE_BHATTI() const;
    void TIMER_OF_COOKING_TABLE_4_CAKE_BHATTI(int value);
    int TIMER_OF_BURNING_TABLE_4_CAKE_BHATTI() const;
    void TIMER_OF_BURNING_TABLE_4_CAKE_BHATTI(int value);
    // Restaurant 5 times
    int TIMER_OF_BURNING_TABLE_5_NOODLES_FRYER() const;
    // From here through restaurant 6 the burning accessor is declared before the cooking one, the
    // reverse of restaurants 1 and 2. Both take an int, so mixing them up compiles; the defaults
    // are 5 for burning and 6 for cooking.
    void TIMER_OF_BURNING_TABLE_5_NOODLES_FRYER(int value);
    int TIMER_OF_COOKING_TABLE_5_NOODLES_FRYER() const;
    void TIMER_OF_COOKING_TABLE_5_NOODLES_FRYER(int value);
    int TIMER_OF_BURNING_TABLE_5_TAKOYAKI_FRYER() const;
    void TIMER_OF_BURNING_TABLE_5_TAKOYAKI_FRYER(int value);
    int TIMER_OF_COOKING_TABLE_5_TAKOYAKI_FRYER() const;
    void TIMER_OF_COOKING_TABLE_5_TAKOYAKI_FRYER(int value);
    int TIMER_OF_BURNING_TABLE_5_DANGO_FRYER() const;
    void TIMER_OF_BURNING_TABLE_5_DANGO_FRYER(int value);
    int TIMER_OF_COOKING_TABLE_5_DANGO_FRYER() const;
    void TIMER_OF_COOKING_TABLE_5_DANGO_FRYER(int value);
    int TIMER_OF_TABLE_5_JUICER() const;
    void TIMER_OF_TABLE_5_JUICER(int value);
    int TIMER_OF_TABLE_5_EGGBOILER() const;
    void TIMER_OF_TABLE_5_EGGBOILER(int value);
    int TIMER_OF_TABLE_5_CHICKENOVEN() const;
    void TIMER_OF_TABLE_5_CHICKENOVEN(int value);
    // Restaurant 6 times
    int TIMER_OF_BURNING_TABLE_6_RICE1_STOVE() const;
    // Rice burns after 7 and cooks in 8 by default. It has a separate row from
    // TIMER_OF_TABLE_6_RICE_MAKER, which also defaults to 8.
    void TIMER_OF_BURNING_TABLE_6_RICE1_STOVE(int value);
    int TIMER_OF_COOKING_TABLE_6_RICE1_STOVE() const;
    void TIMER_OF_COOKING_TABLE_6_RICE1_STOVE(int value);
    int TIMER_OF_BURNING_TABLE_6_CUTTLE_FISH_STOVE() const;
    void TIMER_OF_BURNING_TABLE_6_CUTTLE_FISH_STOVE(int value);
    int TIMER_OF_COOKING_TABLE_6_CUTTLE_FISH_STOVE() const;
    void TIMER_OF_COOKING_TABLE_6_CUTTLE_FISH_STOVE(int value);
    int TIMER_OF_TABLE_6_RICE_MAKER() const;
    void TIMER_OF_TABLE_6_RICE_MAKER(int value);
    int TIMER_OF_TABLE_6_COCONUT_MAKER() const;
    void TIMER_OF_TABLE_6_COCONUT_MAKER(int value);
    int TIMER_OF_TABLE_6_ICE_MAKER() const;
    void TIMER_OF_TABLE_6_ICE_MAKER(int value);
    int TIMER_OF_TABLE_6_LEMON_MAKER() const;
    void TIMER_OF_TABLE_6_LEMON_MAKER(int value);
    // Restaurant 7 times
    int TIMER_OF_COOKING_TABLE_7_WAFER_STOVE() const;
    void TIMER_OF_COOKING_TABLE_7_WAFER_STOVE(int value);
    int TIMER_OF_BURNING_TABLE_7_WAFER_STOVE() const;
    // Defaults to 6 against 8 for cooking. Restaurant 7 has this one burning time; its cake, milk
    // and ice cream stations have a single time of 8.
    void TIMER_OF_BURNING_TABLE_7_WAFER_STOVE(int value);
    int TIMER_OF_TABLE_7_CAKE_MAKER() const;
    void TIMER_OF_TABLE_7_CAKE_MAKER(int value);
    int TIMER_OF_TABLE_7_MILK_JUG() const;
    void TIMER_OF_TABLE_7_MILK_JUG(int value);
    int TIMER_OF_TABLE_7_ICECREAM_MAKER() const;
    void TIMER_OF_TABLE_7_ICECREAM_MAKER(int value);
    // Generic access by table row, for tools and tests.
    int readProperty(const EconomyProperty& p) const;
    // Replaces the stored value under the row's key and does not look at defaultValue. Writing a
    // number equal to the default still stores it, so that player no longer follows later changes
    // to the default.
    void writeProperty(const EconomyProperty& p, int value);

private:
    // Asks the engine for the store on each call instead of keeping a reference, so there is no
    // pointer here that has to be set up before use. It needs the component to be able to reach
    // its engine.
    PreferenceStore& prefs() const;
    // Shared by every adding setter. def is the value an absent key stands for and has to match
    // the fallback of the paired read, or the first add would jump: with a read of 1 and a def of
    // 0, adding 1 would leave the visible value at 1.
    void addTo(std::string_view key, int def, int amount);
    // Takes no def because the values it serves start at 0. A value with another starting point,
    // such as deliveryOfCupCakes, would lose that start if it were first spent through here.
    void subtractFrom(std::string_view key, int amount);
    // entry is 0 for the regular and 1 for the event text, the index shared by economyData and
    // readerJsonData. It parses text that start has already loaded and does not go back to the
    // resources.
    void loadDocument(std::size_t entry);
    // Row of a property by name, resolved at compile time.
    static consteval const EconomyProperty& row(std::string_view name) {
        // A linear search that stops at the first match, so of two rows with the same name the
        // second would not be found. It runs in the compiler, so the length of the table costs
        // nothing at run time, and the reference stays valid because the table is static.
        for (const auto& p : priceAndTimerProperties)
            if (p.name == name) return p;
        // Being consteval, the function has to finish during compilation. Reaching a throw there
        // is a compile error, so a misspelt name stops the build instead of failing in the game.
        throw "unknown economy property";
    }

    // Built-in defaults, fixed at build time; scenes cannot change them.
    // Restaurant 1 prices
    static constexpr int priceOfTable1Steak = 5;
    // Default for PRICE_OF_TABLE_1_CUTTLE_FISH. In the table this name appears twice in one row:
    // with GameConstants in front it is the stored key, without it the number 5. These numbers
    // stand before the table because a static member's initializer can use just what is declared
    // above it.
    static constexpr int priceOfTable1Tikka = 5;
    static constexpr int priceOfTable1SaladTomato = 3;
    static constexpr int priceOfTable1CuttleFishBread = 3;
    static constexpr int priceOfTable1SaladLettuce = 3;
    static constexpr int priceOfTable1OctopusFries = 3;
    static constexpr int priceOfTable1SauceRed = 3;
    // Default for PRICE_OF_TABLE_1_OCTOPUS_SANDWICH, despite the sauce in its name.
    static constexpr int priceOfTable1SauceBrown = 2;
    static constexpr int priceOfTable1Juice = 6;
    static constexpr int priceOfTable1Cake = 6;
    // Restaurant 2 prices
    static constexpr int priceOfTable2Juice = 12;
    // Default for PRICE_OF_TABLE_2_GULAB_JAMUN.
    static constexpr int priceOfTable2_VegiCup = 12;
    static constexpr int priceOfTable2_Jalebi = 6;
    // Default for PRICE_OF_TABLE_2_SAMOSA. Players with a stored price keep theirs when this
    // number changes.
    static constexpr int priceOfTable2Lobster = 10;
    static constexpr int priceOfTable2_Egg = 8;
    // Default for PRICE_OF_TABLE_2_BREAD, not for an octopus dish.
    static constexpr int priceOfTable2Octopus = 10;
    static constexpr int priceOfTable2SaladCucumber = 6;
    static constexpr int priceOfTable2SaladOnion = 2;
    static constexpr int priceOfTable2SauceWhite = 6;
    // Default for PRICE_OF_TABLE_2_SAMOSA_SALAD.
    static constexpr int priceOfTable2Pasta = 4;
    static constexpr int priceOfTable2Gram = 8;
    // Restaurant 3 prices
    static constexpr int priceOfTable3_Chicken = 12;
    static constexpr int priceOfTable3_Pie = 10;
    static constexpr int priceOfTable3_Corn = 8;
    static constexpr int priceOfTable3_Cream = 5;
    static constexpr int priceOfTable3_PieMango = 6;
    static constexpr int priceOfTable3_PieStrawberry = 6;
    static constexpr int priceOfTable3_Tomato = 8;
    static constexpr int priceOfTable3Juice = 10;
    static constexpr int priceOfTable3IceCream = 10;
    static constexpr int priceOfTable3_Red_Sauce = 6;
    static constexpr int priceOfTable3GreenSauce = 5;
    static constexpr int priceOfTable3Pista = 5;
    static constexpr int priceOfTable3Mango = 6;
    static constexpr int priceOfTable3Strawberry = 6;
    static constexpr int priceOfTable3_Empanada = 8;
    static constexpr int priceOfTable3_Soup = 5;
    // Restaurant 4 prices
    static constexpr int priceOfTable4Cofee = 12;
    static constexpr int priceOfTable4Cake = 8;
    static constexpr int priceOfTable4Pestries = 8;
    static constexpr int priceOfTable4Donut = 8;
    static constexpr int priceOfTable4Coconut = 5;
    static constexpr int priceOfTable4Sparkle = 5;
    static constexpr int priceOfTable4RedSparkle = 5;
    static constexpr int priceOfTable4CakeChoclateFlavour = 6;
    static constexpr int priceOfTable4CakeMangoFlavour = 6;
    static constexpr int priceOfTable4CakeStrabery = 6;
    static constexpr int priceOfTable4Cookies = 12;
    static constexpr int priceOfTable4DonutStraberyFlavour = 6;
    static constexpr int priceOfTable4DonutMangoFlavour = 6;
    static constexpr int priceOfTable4DonutChoclateFlavour = 6;
    static constexpr int priceOfTable4CakePineApple = 5;
    // Default for PRICE_OF_TABLE_4_CakeBerries; the row links the two spellings.
    static constexpr int priceOfTable4CakeBarries = 5;
    static constexpr int priceOfTable4CakeCream = 5;
    // Restaurant 5 prices
    static constexpr int priceOfTable5Noodles = 6;
    static constexpr int priceOfTable5Takoyaki = 6;
    static constexpr int priceOfTable5Dango = 6;
    static constexpr int priceOfTable5BlackSeed = 4;
    static constexpr int priceOfTable5MapleSyrup = 3;
    static constexpr int priceOfTable5Strabery = 4;
    static constexpr int priceOfTable5Chicken = 5;
    static constexpr int priceOfTable5Corn = 4;
    static constexpr int priceOfTable5GreenSauce = 3;
    static constexpr int priceOfTable5RedSauce = 3;
    static constexpr int priceOfTable5GreenLever = 4;
    static constexpr int priceOfTable5Egg = 5;
    static constexpr int priceOfTable5Juice = 6;
    // Restaurant 6 prices
    static constexpr int priceOfTable6Rice1 = 9;
    static constexpr int priceOfTable6Crabs = 6;
    static constexpr int priceOfTable6Mussels = 6;
    static constexpr int priceOfTable6Shrimps = 6;
    static constexpr int priceOfTable6Chilli = 6;
    static constexpr int priceOfTable6Lemon = 7;
    static constexpr int priceOfTable6RiceAdon = 7;
    static constexpr int priceOfTable6CuttleFish = 8;
    static constexpr int priceOfTable6RedSauce = 6;
    static constexpr int priceOfTable6WhiteSauce = 6;
    static constexpr int priceOfTable6RedFlavour = 6;
    static constexpr int priceOfTable6PurpleFlavour = 6;
    static constexpr int priceOfTable6Banana = 5;
    static constexpr int priceOfTable6Berries = 5;
    static constexpr int priceOfTable6Strabery = 5;
    static constexpr int priceOfTable6Coconut = 10;
    static constexpr int priceOfTable6Ice = 9;
    // Restaurant 7 prices
    static constexpr int priceOfTable7Wafers = 10;
    static constexpr int priceOfTable7FlowerChoco = 8;
    static constexpr int priceOfTable7Banana = 7;
    static constexpr int priceOfTable7ChocolateWaffer = 8;
    static constexpr int priceOfTable7Cake = 10;
    static constexpr int priceOfTable7CakeFruit = 7;
    static constexpr int priceOfTable7CakeChocolate = 8;
    static constexpr int priceOfTable7CakeIceCream = 8;
    // Default for the mango ice cream; the next two numbers belong to pista and to the ITEM
    // strawberry.
    static constexpr int priceOfTable7IceCream1 = 9;
    static constexpr int priceOfTable7IceCream2 = 9;
    static constexpr int priceOfTable7IceCream3 = 9;
    static constexpr int priceOfTable7IceCreamBerries = 8;
    static constexpr int priceOfTable7IceCreamPineApple = 8;
    static constexpr int priceOfTable7IceCreamCandies = 7;
    // Default for PRICE_OF_TABLE_7_ICECREAM_STRABERY; IceCream3 above serves the ITEM version.
    static constexpr int priceOfTable7IceCreamStrabery = 8;
    static constexpr int priceOfTable7IceCreamChocolate = 7;
    static constexpr int priceOfTable7IceCreamWafer = 7;
    static constexpr int priceOfTable7MilkGlass = 12;
    // Restaurant 1 times
    static constexpr int timerOfTable1CookingPattyStove = 5;
    // Burning default for the octopus stove of restaurant 1; cooking takes 5.
    static constexpr int timerOfTable1BurningPattyStove = 6;
    static constexpr int timerOfTable1CookingTikkaStove = 5;
    static constexpr int timerOfTable1BurningTikkaStove = 6;
    static constexpr int timerOfTable1JuicerMachine = 5;
    static constexpr int timerOfTable1CakeMaker = 5;
    // Restaurant 2 times
    static constexpr int timerOfTable2CookingEggStove = 5;
    static constexpr int timerOfTable2BurningEggStove = 6;
    static constexpr int timerOfTable2CookingLobsterStove = 5;
    static constexpr int timerOfTable2BurningLobsterStove = 6;
    static constexpr int timerOfTable2CookingOctopusStove = 5;
    static constexpr int timerOfTable2BurningOctopusStove = 6;
    static constexpr int timerOfTable2_Vegi_CupMaker = 5;
    static constexpr int timerOfTable2_JalebiMaker = 5;
    static constexpr int timerOfTable2_GramMaker = 5;
    static constexpr int timerOfTable2Jug = 5;
    // Restaurant 3 times
    static constexpr int timerOfTable3_Pie_CupMaker = 8;
    // Cooking default of the empanada fryer; its burning default is listed further down with the
    // soup.
    static constexpr int timerOfTable3EmpanadaFryer = 8;
    static constexpr int timerOfTable3ChickenSteamer = 8;
    static constexpr int timerOfTable3_Juicer = 8;
    static constexpr int timerOfCookingTable3_IceCream = 8;
    static constexpr int timerOfBurningTable3_IceCream = 7;
    static constexpr int timerOfTable3CookingSoupStove = 4;
    static constexpr int timerOfTable3BurningEmpanadaFryer = 7;
    static constexpr int timerOfTable3BurningSoupStove = 7;
    // Restaurant 4 times
    static constexpr int timerOfTable4_Coffee = 8;
    static constexpr int timerOfTable4_Cookies = 8;
    // Cooking default of the donut fryer, although the name leaves that out.
    static constexpr int timerOfTable4_Donut = 8;
    static constexpr int timerOfTable4_BurningDonut = 7;
    static constexpr int timerOfTable4_Cake = 8;
    static constexpr int timerOfTable4_BurningCake = 7;
    // Restaurant 5 times
    static constexpr int timerOfTable5BurningNoodles = 5;
    // Cooking default, listed after burning as in the accessors. A swap with the line above would
    // give the noodles 5 to cook and 6 to burn, and the compiler would not object.
    static constexpr int timerOfTable5CookingNoodles = 6;
    static constexpr int timerOfTable5BurningTakoyaki = 5;
    static constexpr int timerOfTable5CookingTakoyaki = 6;
    static constexpr int timerOfTable5BurningDango = 5;
    static constexpr int timerOfTable5CookingDango = 6;
    static constexpr int timerOfTable5Juicer = 6;
    static constexpr int timerOfTable5EggBoiler = 6;
    static constexpr int timerOfTable5ChickenOven = 6;
    // Restaurant 6 times
    static constexpr int timerOfTable6BurningRice1 = 7;
    static constexpr int timerOfTable6CookingRice1 = 8;
    static constexpr int timerOfTable6BurningCuttleFish = 7;
    static constexpr int timerOfTable6CookingCuttleFish = 8;
    static constexpr int timerOfTable6_Rice_Maker = 8;
    static constexpr int timerOfTable6_Coconut_Maker = 8;
    static constexpr int timerOfTable6_Ice_Maker = 8;
    static constexpr int timerOfTable6_Lemon_Maker = 8;
    // Restaurant 7 times
    static constexpr int timerOfTable7CookingWafer = 8;
    // The shortest burning default outside restaurant 5, equal to the 6 used in restaurants 1 and
    // 2.
    static constexpr int timerOfTable7BurningWafer = 6;
    static constexpr int timerOfTable7CakeMaker = 8;
    static constexpr int timerOfTable7MilkJug = 8;
    static constexpr int timerOfTable7IceCreamMaker = 8;
public:
    // Every price and station-time property in the store's own order; accessors, dumps and
    // tests read this one table.
    static constexpr std::array<EconomyProperty, priceAndTimerPropertyCount> priceAndTimerProperties = {{
        // Restaurant 1 prices
        {"PRICE_OF_TABLE_1_OCTOPUS", GameConstants::priceOfTable1Steak, priceOfTable1Steak},
        {"PRICE_OF_TABLE_1_CUTTLE_FISH", GameConstants::priceOfTable1Tikka, priceOfTable1Tikka},
        {"PRICE_OF_TABLE_1_CUTTLE_FISH_SALAD", GameConstants::priceOfTable1_Salad_Tomato, priceOfTable1SaladTomato},
        {"PRICE_OF_TABLE_1_CUTTLE_FISH_BREAD", GameConstants::priceOfTable1CuttleFishBread, priceOfTable1CuttleFishBread},
        {"PRICE_OF_TABLE_1_OCTOPUS_SALAD", GameConstants::priceOfTable1_Salad_Lettuce, priceOfTable1SaladLettuce},
        {"PRICE_OF_TABLE_1_OCTOPUS_FRIES", GameConstants::priceOfTable1OctopusFries, priceOfTable1OctopusFries},
        {"PRICE_OF_TABLE_1_CUTTLE_FISH_SAUCE", GameConstants::priceOfTable1_Sauce_Red, priceOfTable1SauceRed},
        {"PRICE_OF_TABLE_1_OCTOPUS_SANDWICH", GameConstants::priceOfTable1_Sauce_Brown, priceOfTable1SauceBrown},
        {"PRICE_OF_TABLE_1_JUICE", GameConstants::priceOfTable1Juice, priceOfTable1Juice},
        {"PRICE_OF_TABLE_1_CAKE", GameConstants::priceOfTable1Cake, priceOfTable1Cake},
        // Restaurant 2 prices
        {"PRICE_OF_TABLE_2_JUICE", GameConstants::priceOfTable2Juice, priceOfTable2Juice},
        {"PRICE_OF_TABLE_2_GULAB_JAMUN", GameConstants::priceOfTable2_VegiCup, priceOfTable2_VegiCup},
        {"PRICE_OF_TABLE_2_JALEBI", GameConstants::priceOfTable2_Jalebi, priceOfTable2_Jalebi},
        {"PRICE_OF_TABLE_2_SAMOSA", GameConstants::priceOfTable2_Lobster, priceOfTable2Lobster},
        {"PRICE_OF_TABLE_2_EGG", GameConstants::priceOfTable2_Egg, priceOfTable2_Egg},
        {"PRICE_OF_TABLE_2_BREAD", GameConstants::priceOfTable2_Octopus, priceOfTable2Octopus},
        {"PRICE_OF_TABLE_2_BREAD_CHICKEN", GameConstants::priceOfTable2_Salad_Cucumber, priceOfTable2SaladCucumber},
        {"PRICE_OF_TABLE_2_BREAD_SALAD", GameConstants::priceOfTable2_Salad_Onion, priceOfTable2SaladOnion},
        {"PRICE_OF_TABLE_2_SAMOSA_EGG", GameConstants::priceOfTable2_Sauce_White, priceOfTable2SauceWhite},
        {"PRICE_OF_TABLE_2_SAMOSA_SALAD", GameConstants::priceOfTable2_Pasta, priceOfTable2Pasta},
        {"PRICE_OF_TABLE_2_GRAM", GameConstants::priceOfTable2Gram, priceOfTable2Gram},
        // Restaurant 3 prices
        {"PRICE_OF_TABLE_3_CHICKEN", GameConstants::priceOfTable3_Chicken, priceOfTable3_Chicken},
        {"PRICE_OF_TABLE_3_PIE", GameConstants::priceOfTable3_Pie, priceOfTable3_Pie},
        {"PRICE_OF_TABLE_3_CORN", GameConstants::priceOfTable3_Corn, priceOfTable3_Corn},
        {"PRICE_OF_TABLE_3_CREAM", GameConstants::priceOfTable3_Cream, priceOfTable3_Cream},
        {"PRICE_OF_TABLE_3_PIE_MANGO", GameConstants::priceOfTable3_PieMango, priceOfTable3_PieMango},
        {"PRICE_OF_TABLE_3_PIE_STRAWBERRY", GameConstants::priceOfTable3_PieStrawberry, priceOfTable3_PieStrawberry},
        {"PRICE_OF_TABLE_3_TOMATO", GameConstants::priceOfTable3_Tomato, priceOfTable3_Tomato},
        {"PRICE_OF_TABLE_3_JUICE", GameConstants::priceOfTable3Juice, priceOfTable3Juice},
        {"PRICE_OF_TABLE_3_ICE_CREAM", GameConstants::priceOfTable3IceCream, priceOfTable3IceCream},
        {"PRICE_OF_TABLE_3_RED_SAUCE", GameConstants::priceOfTable3_Red_Sauce, priceOfTable3_Red_Sauce},
        {"PRICE_OF_TABLE_3_GREEN_SAUCE", GameConstants::priceOfTable3GreenSauce, priceOfTable3GreenSauce},
        {"PRICE_OF_TABLE_3_PISTA", GameConstants::priceOfTable3Pista, priceOfTable3Pista},
        {"PRICE_OF_TABLE_3_MANGO", GameConstants::priceOfTable3Mango, priceOfTable3Mango},
        {"PRICE_OF_TABLE_3_STRAWBERRY", GameConstants::priceOfTable3Strawberry, priceOfTable3Strawberry},
        {"PRICE_OF_TABLE_3_EMPANADA", GameConstants::priceOfTable3_Empanada, priceOfTable3_Empanada},
        {"PRICE_OF_TABLE_3_SOUP", GameConstants::priceOfTable3_Soup, priceOfTable3_Soup},
        // Restaurant 4 prices
        {"PRICE_OF_TABLE_4_Cofee", GameConstants::priceOfTable4Cofee, priceOfTable4Cofee},
        {"PRICE_OF_TABLE_4_Cake", GameConstants::priceOfTable4Cake, priceOfTable4Cake},
        {"PRICE_OF_TABLE_4_Pestries", GameConstants::priceOfTable4Pestries, priceOfTable4Pestries},
        {"PRICE_OF_TABLE_4_Donut", GameConstants::priceOfTable4_Donut, priceOfTable4Donut},
        {"PRICE_OF_TABLE_4_Coconut", GameConstants::priceOfTable4_Coconut, priceOfTable4Coconut},
        {"PRICE_OF_TABLE_4_Sparkle", GameConstants::priceOfTable4_Sparkle, priceOfTable4Sparkle},
        {"PRICE_OF_TABLE_4_RedSparkle", GameConstants::priceOfTable4_RedSparkle, priceOfTable4RedSparkle},
        {"PRICE_OF_TABLE_4_CakeChoclateFlavour", GameConstants::priceOfTable4_CakeChoclateFlavour, priceOfTable4CakeChoclateFlavour},
        {"PRICE_OF_TABLE_4_CakeMangoFlavour", GameConstants::priceOfTable4_CakeMangoFlavour, priceOfTable4CakeMangoFlavour},
        {"PRICE_OF_TABLE_4_CakeStrabery", GameConstants::priceOfTable4_CakeStrabery, priceOfTable4CakeStrabery},
        {"PRICE_OF_TABLE_4_Cookies", GameConstants::priceOfTable4_Cookies, priceOfTable4Cookies},
        {"PRICE_OF_TABLE_4_DonutStraberyFlavour", GameConstants::priceOfTable4_DonutStraberyFlavour, priceOfTable4DonutStraberyFlavour},
        {"PRICE_OF_TABLE_4_DonutMangoFlavour", GameConstants::priceOfTable4_DonutMangoFlavour, priceOfTable4DonutMangoFlavour},
        {"PRICE_OF_TABLE_4_DonutChoclateFlavour", GameConstants::priceOfTable4_DonutChoclateFlavour, priceOfTable4DonutChoclateFlavour},
        {"PRICE_OF_TABLE_4_CakePineApple", GameConstants::priceOfTable4_CakePineApple, priceOfTable4CakePineApple},
        {"PRICE_OF_TABLE_4_CakeBerries", GameConstants::priceOfTable4_CakeBarries, priceOfTable4CakeBarries},
        {"PRICE_OF_TABLE_4_CakeCream", GameConstants::priceOfTable4CakeCream, priceOfTable4CakeCream},
        // Restaurant 5 prices
        {"PRICE_OF_TABLE_5_NOODLES", GameConstants::priceOfTable5Noodles, priceOfTable5Noodles},
        {"PRICE_OF_TABLE_5_TAKOYAKI", GameConstants::priceOfTable5Takoyaki, priceOfTable5Takoyaki},
        {"PRICE_OF_TABLE_5_DANGO", GameConstants::priceOfTable5Dango, priceOfTable5Dango},
        {"PRICE_OF_TABLE_5_BLACKSEED", GameConstants::priceOfTable5BlackSeed, priceOfTable5BlackSeed},
        {"PRICE_OF_TABLE_5_MAPLE_SYRUP", GameConstants::priceOfTable5MapleSyrup, priceOfTable5MapleSyrup},
        {"PRICE_OF_TABLE_5_STRABERY", GameConstants::priceOfTable5Strabery, priceOfTable5Strabery},
        {"PRICE_OF_TABLE_5_CHICKEN", GameConstants::priceOfTable5Chicken, priceOfTable5Chicken},
        {"PRICE_OF_TABLE_5_CORN", GameConstants::priceOfTable5Corn, priceOfTable5Corn},
        {"PRICE_OF_TABLE_5_GREEN_SAUCE", GameConstants::priceOfTable5GreenSauce, priceOfTable5GreenSauce},
        {"PRICE_OF_TABLE_5_RED_SAUCE", GameConstants::priceOfTable5RedSauce, priceOfTable5RedSauce},
        {"PRICE_OF_TABLE_5_GREEN_LEVER", GameConstants::priceOfTable5GreenLever, priceOfTable5GreenLever},
        {"PRICE_OF_TABLE_5_EGG", GameConstants::priceOfTable5Egg, priceOfTable5Egg},
        {"PRICE_OF_TABLE_5_JUICE", GameConstants::priceOfTable5Juice, priceOfTable5Juice},
        // Restaurant 6 prices
        {"PRICE_OF_TABLE_6_RICE1", GameConstants::priceOfTable6Rice1, priceOfTable6Rice1},
        {"PRICE_OF_TABLE_6_CRABS", GameConstants::priceOfTable6Crabs, priceOfTable6Crabs},
        {"PRICE_OF_TABLE_6_MUSSELS", GameConstants::priceOfTable6Mussels, priceOfTable6Mussels},
        {"PRICE_OF_TABLE_6_SHRIMPS", GameConstants::priceOfTable6Shrimps, priceOfTable6Shrimps},
        {"PRICE_OF_TABLE_6_CHILLI", GameConstants::priceOfTable6Chilli, priceOfTable6Chilli},
        {"PRICE_OF_TABLE_6_LEMON", GameConstants::priceOfTable6Lemon, priceOfTable6Lemon},
        {"PRICE_OF_TABLE_6_RICE_ADON", GameConstants::priceOfTable6RiceAdon, priceOfTable6RiceAdon},
        {"PRICE_OF_TABLE_6_CUTTLE_FISH", GameConstants::priceOfTable6CuttleFish, priceOfTable6CuttleFish},
        {"PRICE_OF_TABLE_6_RED_SAUCE", GameConstants::priceOfTable6RedSauce, priceOfTable6RedSauce},
        {"PRICE_OF_TABLE_6_WHITE_SAUCE", GameConstants::priceOfTable6WhiteSauce, priceOfTable6WhiteSauce},
        {"PRICE_OF_TABLE_6_RED_FLAVOUR", GameConstants::priceOfTable6RedFlavour, priceOfTable6RedFlavour},
        {"PRICE_OF_TABLE_6_PURPLE_FLAVOUR", GameConstants::priceOfTable6PurpleFlavour, priceOfTable6PurpleFlavour},
        {"PRICE_OF_TABLE_6_BANANA", GameConstants::priceOfTable6Banana, priceOfTable6Banana},
        {"PRICE_OF_TABLE_6_BERRIES", GameConstants::priceOfTable6Berries, priceOfTable6Berries},
        {"PRICE_OF_TABLE_6_STRABERY", GameConstants::priceOfTable6Strabery, priceOfTable6Strabery},
        {"PRICE_OF_TABLE_6_COCONUT", GameConstants::priceOfTable6Coconut, priceOfTable6Coconut},
        {"PRICE_OF_TABLE_6_ICE", GameConstants::priceOfTable6Ice, priceOfTable6Ice},
        // Restaurant 7 prices
        {"PRICE_OF_TABLE_7_WAFERS", GameConstants::priceOfTable7Wafers, priceOfTable7Wafers},
        {"PRICE_OF_TABLE_7_FLOWER_CHOCO", GameConstants::priceOfTable7FlowerChoco, priceOfTable7FlowerChoco},
        {"PRICE_OF_TABLE_7_BANANA", GameConstants::priceOfTable7Banana, priceOfTable7Banana},
        {"PRICE_OF_TABLE_7_CHOCOLATE_WAFER", GameConstants::priceOfTable7ChocolateWaffer, priceOfTable7ChocolateWaffer},
        {"PRICE_OF_TABLE_7_CAKE", GameConstants::priceOfTable7Cake, priceOfTable7Cake},
        {"PRICE_OF_TABLE_7_CAKE_FRUIT", GameConstants::priceOfTable7CakeFruit, priceOfTable7CakeFruit},
        {"PRICE_OF_TABLE_7_CAKE_CHOCOLATE", GameConstants::priceOfTable7CakeChocolate, priceOfTable7CakeChocolate},
        {"PRICE_OF_TABLE_7_CAKE_ICECREAM", GameConstants::priceOfTable7CakeIceCream, priceOfTable7CakeIceCream},
        {"PRICE_OF_TABLE_7_ICECREAM_MANGO", GameConstants::priceOfTable7IceCream1, priceOfTable7IceCream1},
        {"PRICE_OF_TABLE_7_ICECREAM_PISTA", GameConstants::priceOfTable7IceCream2, priceOfTable7IceCream2},
        {"PRICE_OF_TABLE_7_ITEM_ICECREAM_STRABERY", GameConstants::priceOfTable7IceCream3, priceOfTable7IceCream3},
        {"PRICE_OF_TABLE_7_ICECREAM_BERRIES", GameConstants::priceOfTable7IceCreamBerries, priceOfTable7IceCreamBerries},
        {"PRICE_OF_TABLE_7_ICECREAM_PINEAPPLE", GameConstants::priceOfTable7IceCreamPineApple, priceOfTable7IceCreamPineApple},
        {"PRICE_OF_TABLE_7_ICECREAM_CANDIES", GameConstants::priceOfTable7IceCreamCandies, priceOfTable7IceCreamCandies},
        {"PRICE_OF_TABLE_7_ICECREAM_STRABERY", GameConstants::priceOfTable7IceCreamStrabery, priceOfTable7IceCreamStrabery},
        {"PRICE_OF_TABLE_7_ICECREAM_CHOCOLATE", GameConstants::priceOfTable7IceCreamChocolate, priceOfTable7IceCreamChocolate},
        {"PRICE_OF_TABLE_7_ICECREAM_WAFER", GameConstants::priceOfTable7IceCreamWafer, priceOfTable7IceCreamWafer},
        {"PRICE_OF_TABLE_7_MILK_GLASS", GameConstants::priceOfTable7MilkGlass, priceOfTable7MilkGlass},
        // Restaurant 1 times
        {"TIMER_OF_COOKING_TABLE_1_OCTOPUS_STOVE", GameConstants::timerOfTable1CookingPattyStove, timerOfTable1CookingPattyStove},
        {"TIMER_OF_BURNING_TABLE_1_OCTOPUS_STOVE", GameConstants::timerOfTable1BurningPattyStove, timerOfTable1BurningPattyStove},
        {"TIMER_OF_COOKING_TABLE_1_CUTTLE_FISH_STOVE", GameConstants::timerOfTable1CookingTikkaStove, timerOfTable1CookingTikkaStove},
        {"TIMER_OF_BURNING_TABLE_1_CUTTLE_FISH_STOVE", GameConstants::timerOfTable1BurningTikkaStove, timerOfTable1BurningTikkaStove},
        {"TIMER_OF_TABLE_1_JUICER_MACHINE", GameConstants::timerOfTable1JuicerMachine, timerOfTable1JuicerMachine},
        {"TIMER_OF_TABLE_1_CAKE_MAKER", GameConstants::timerOfTable1CakeMaker, timerOfTable1CakeMaker},
        // Restaurant 2 times
        {"TIMER_OF_COOKING_TABLE_2_EGG_STOVE", GameConstants::timerOfTable2CookingEggStove, timerOfTable2CookingEggStove},
        {"TIMER_OF_BURNING_TABLE_2_EGG_STOVE", GameConstants::timerOfTable2BurningEggStove, timerOfTable2BurningEggStove},
        {"TIMER_OF_COOKING_TABLE_2_SAMOSA_STOVE", GameConstants::timerOfTable2CookingLobsterStove, timerOfTable2CookingLobsterStove},
        {"TIMER_OF_BURNING_TABLE_2_SAMOSA_STOVE", GameConstants::timerOfTable2BurningLobsterStove, timerOfTable2BurningLobsterStove},
        {"TIMER_OF_COOKING_TABLE_2_BREAD_STOVE", GameConstants::timerOfTable2CookingOctopusStove, timerOfTable2CookingOctopusStove},
        {"TIMER_OF_BURNING_TABLE_2_BREAD_STOVE", GameConstants::timerOfTable2BurningOctopusStove, timerOfTable2BurningOctopusStove},
        {"TIMER_OF_TABLE_2_GULAB_JAMUN_MAKER", GameConstants::timerOfTable2_Vegi_CupMaker, timerOfTable2_Vegi_CupMaker},
        {"TIMER_OF_TABLE_2_JALEBI_MAKER", GameConstants::timerOfTable2_JalebiMaker, timerOfTable2_JalebiMaker},
        {"TIMER_OF_TABLE_2_GRAM_MAKER", GameConstants::timerOfTable2_GramMaker, timerOfTable2_GramMaker},
        {"TIMER_OF_TABLE_2_JUG", GameConstants::timerOfTable2_Jug, timerOfTable2Jug},
        // Restaurant 3 times
        {"TIMER_OF_TABLE_3_PIE_MAKER", GameConstants::timerOfTable3_Pie_CupMaker, timerOfTable3_Pie_CupMaker},
        {"TIMER_OF_COOKING_TABLE_3_EMPANADA_FRYER", GameConstants::timerOfTable3EmpanadaFryer, timerOfTable3EmpanadaFryer},
        {"TIMER_OF_TABLE_3_CHICKEN_STEAMER", GameConstants::timerOfTable3ChickenSteamer, timerOfTable3ChickenSteamer},
        {"TIMER_OF_TABLE_3_JUICER", GameConstants::timerOfTable3_Juicer, timerOfTable3_Juicer},
        {"TIMER_OF_COOKING_TABLE_3_ICE_CREAM_MAKER", GameConstants::timerOfCookingTable3_IceCream, timerOfCookingTable3_IceCream},
        {"TIMER_OF_BURNING_TABLE_3_ICE_CREAM_MAKER", GameConstants::timerOfBurningTable3_IceCream, timerOfBurningTable3_IceCream},
        {"TIMER_OF_COOKING_TABLE_3_SOUP_STOVE", GameConstants::timerOfTable3CookingSoupStove, timerOfTable3CookingSoupStove},
        {"TIMER_OF_BURNING_TABLE_3_EMPANADA_FRYER", GameConstants::timerOfTable3BurningEmpanadaFryer, timerOfTable3BurningEmpanadaFryer},
        {"TIMER_OF_BURNING_TABLE_3_SOUP_STOVE", GameConstants::timerOfTable3BurningSoupStove, timerOfTable3BurningSoupStove},
        // Restaurant 4 times
        {"TIMER_OF_TABLE_4_COFFE_MAKER", GameConstants::timerOfTable4_Coffee_Machine, timerOfTable4_Coffee},
        {"TIMER_OF_TABLE_4_COOKIES_MAKER", GameConstants::timerOfTable4_Cookies_Maker, timerOfTable4_Cookies},
        {"TIMER_OF_COOKING_TABLE_4_DONUT_FRYER", GameConstants::timerOfTable4_Cooking_Donut, timerOfTable4_Donut},
        {"TIMER_OF_BURNING_TABLE_4_DONUT_FRYER", GameConstants::timerOfTable4_BurningDonut, timerOfTable4_BurningDonut},
        {"TIMER_OF_COOKING_TABLE_4_CAKE_BHATTI", GameConstants::timerOfTable4_Cooking_Cake, timerOfTable4_Cake},
        {"TIMER_OF_BURNING_TABLE_4_CAKE_BHATTI", GameConstants::timerOfTable4_BurningCake, timerOfTable4_BurningCake},
        // Restaurant 5 times
        {"TIMER_OF_BURNING_TABLE_5_NOODLES_FRYER", GameConstants::timerOfTable5BurningNoodles, timerOfTable5BurningNoodles},
        {"TIMER_OF_COOKING_TABLE_5_NOODLES_FRYER", GameConstants::timerOfTable5CookingNoodles, timerOfTable5CookingNoodles},
        {"TIMER_OF_BURNING_TABLE_5_TAKOYAKI_FRYER", GameConstants::timerOfTable5BurningTakoyaki, timerOfTable5BurningTakoyaki},
        {"TIMER_OF_COOKING_TABLE_5_TAKOYAKI_FRYER", GameConstants::timerOfTable5CookingTakoyaki, timerOfTable5CookingTakoyaki},
        {"TIMER_OF_BURNING_TABLE_5_DANGO_FRYER", GameConstants::timerOfTable5BurningDango, timerOfTable5BurningDango},
        {"TIMER_OF_COOKING_TABLE_5_DANGO_FRYER", GameConstants::timerOfTable5CookingDango, timerOfTable5CookingDango},
        {"TIMER_OF_TABLE_5_JUICER", GameConstants::timerOfTable5Juicer, timerOfTable5Juicer},
        {"TIMER_OF_TABLE_5_EGGBOILER", GameConstants::timerOfTable5EggBoiler, timerOfTable5EggBoiler},
        {"TIMER_OF_TABLE_5_CHICKENOVEN", GameConstants::timerOfTable5ChickenOven, timerOfTable5ChickenOven},
        // Restaurant 6 times
        {"TIMER_OF_BURNING_TABLE_6_RICE1_STOVE", GameConstants::timerOfTable6BurningRice1, timerOfTable6BurningRice1},
        {"TIMER_OF_COOKING_TABLE_6_RICE1_STOVE", GameConstants::timerOfTable6CookingRice1, timerOfTable6CookingRice1},
        {"TIMER_OF_BURNING_TABLE_6_CUTTLE_FISH_STOVE", GameConstants::timerOfTable6BurningCuttleFish, timerOfTable6BurningCuttleFish},
        {"TIMER_OF_COOKING_TABLE_6_CUTTLE_FISH_STOVE", GameConstants::timerOfTable6CookingCuttleFish, timerOfTable6CookingCuttleFish},
        {"TIMER_OF_TABLE_6_RICE_MAKER", GameConstants::timerOfTable6_Rice_Maker, timerOfTable6_Rice_Maker},
        {"TIMER_OF_TABLE_6_COCONUT_MAKER", GameConstants::timerOfTable6_Coconut_Maker, timerOfTable6_Coconut_Maker},
        {"TIMER_OF_TABLE_6_ICE_MAKER", GameConstants::timerOfTable6_Ice_Maker, timerOfTable6_Ice_Maker},
        {"TIMER_OF_TABLE_6_LEMON_MAKER", GameConstants::timerOfTable6_Lemon_Maker, timerOfTable6_Lemon_Maker},
        // Restaurant 7 times
        {"TIMER_OF_COOKING_TABLE_7_WAFER_STOVE", GameConstants::timerOfTable7CookingWafer, timerOfTable7CookingWafer},
        {"TIMER_OF_BURNING_TABLE_7_WAFER_STOVE", GameConstants::timerOfTable7BurningWafer, timerOfTable7BurningWafer},
        {"TIMER_OF_TABLE_7_CAKE_MAKER", GameConstants::timerOfTable7CakeMaker, timerOfTable7CakeMaker},
        {"TIMER_OF_TABLE_7_MILK_JUG", GameConstants::timerOfTable7MilkJug, timerOfTable7MilkJug},
        {"TIMER_OF_TABLE_7_ICECREAM_MAKER", GameConstants::timerOfTable7IceCreamMaker, timerOfTable7IceCreamMaker},
    }};
};

} // namespace qf
