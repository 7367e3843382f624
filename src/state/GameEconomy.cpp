/*
 * Keeps the player's balances, boost stocks, prices and station times in the preference store, and
 * unpacks one job of a level document into plain fields. The first component to wake becomes the
 * shared instance; on start it loads both document texts and parses the regular one. Balance
 * writes go through addTo or subtractFrom, which read the stored value, calculate in 64 bits and
 * clamp the result before storing it. Job data takes another path: loadGameData or loadEvent1Data
 * fills orderData, and initializeData copies the chosen job out of it, so a document has to be
 * parsed before a job is requested.
 */
#include "state/GameEconomy.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/TextResources.h"

#include <climits>
#include <cstdint>
#include <utility>

namespace qf {

QF_REGISTER_COMPONENT(GameEconomy);

GameEconomy* GameEconomy::instance = nullptr;

namespace {

// Balances clamp instead of wrapping: a wrapped coin count would flip a rich player broke.
int saturate(std::int64_t v) {
    // A result of 2147483648 leaves here as 2147483647. The cast at the end is reached just for
    // values that fit an int, so it loses nothing.
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

} // namespace

void GameEconomy::visitFields(FieldVisitor& v) {
    // The base class goes first, then the scene-set members under their own names. The job fields
    // filled by initializeData and the documents are not offered to the visitor.
    Component::visitFields(v);
    v.field("customerAngryStatusNumber", customerAngryStatusNumber);
    v.field("burnStatusNumber", burnStatusNumber);
    v.field("binStatusNumber", binStatusNumber);
    v.field("priceOfInstantBoostPack", priceOfInstantBoostPack);
    v.field("priceOfNoBurntBoostPack", priceOfNoBurntBoostPack);
    v.field("priceOfAutoServeBoostPack", priceOfAutoServeBoostPack);
    v.field("priceOfDoubeleCoinsBoostPack", priceOfDoubeleCoinsBoostPack);
    v.field("priceOfNoAngryBoostPack", priceOfNoAngryBoostPack);
    v.field("instantBoostPack", instantBoostPack);
    v.field("noBurntBoostPack", noBurntBoostPack);
    v.field("doubeleCoinsBoostPack", doubeleCoinsBoostPack);
    v.field("noAngryBoostPack", noAngryBoostPack);
    v.field("extraCustomerPack", extraCustomerPack);
    v.field("extraTimePack", extraTimePack);
    v.field("autoServeBoostPack", autoServeBoostPack);
    v.field("secondChancePack", secondChancePack);
    v.field("deliveryOfCupCakes", deliveryOfCupCakes);
}

void GameEconomy::awake() {
    // Comparing with this lets the held copy pass if it wakes again. A second copy asks for its
    // whole game object to be destroyed, not just this component, so nothing that must last should
    // sit beside it.
    if (instance && instance != this) {
        engine().destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->setPersistent(true);
}

void GameEconomy::start() {
    // A later copy is on its way out; only the held copy reads the documents.
    if (instance != this) return;
    // Names and texts share an index: slot 0 is the regular document, slot 1 the event one. Both
    // texts are kept, so switching later needs a new parse but no new load.
    for (std::size_t i = 0; i < economyData.size(); ++i)
        readerJsonData[i] = engine().resources().load(economyData[i]);
    // Leaves the regular levels in orderData, so a job can be requested from here on without
    // picking a document first.
    loadGameData();
}

void GameEconomy::onDestroy() {
    // A rejected duplicate is destroyed too; without the comparison its onDestroy would null the
    // pointer while the held copy is still in use.
    if (instance == this) instance = nullptr;
}

PreferenceStore& GameEconomy::prefs() const { return engine().prefs(); }

// ---- Generic pair

int GameEconomy::getPreffrenceValue(std::string_view preffrenceName) const {
    // The fallback is 0 whatever the key. Asking for an unset price key this way gives 0, where
    // readProperty would give the row's default, such as 5.
    return prefs().getInt(preffrenceName, 0);
}

void GameEconomy::setPreffrenceValue(std::string_view preffrenceName, int value) {
    prefs().setInt(preffrenceName, value);
}

// ---- Table rows

int GameEconomy::readProperty(const EconomyProperty& p) const { return prefs().getInt(p.key, p.defaultValue); }

void GameEconomy::writeProperty(const EconomyProperty& p, int value) { prefs().setInt(p.key, value); }

// ---- Balances and stocks

void GameEconomy::addTo(std::string_view key, int def, int amount) {
    // The braces widen the stored int to 64 bits before the addition, so the sum cannot overflow:
    // 2147483640 + 100 is 2147483740, which saturate turns into 2147483647. An absent key counts
    // as def.
    prefs().setInt(key, saturate(std::int64_t{prefs().getInt(key, def)} + amount));
}

void GameEconomy::subtractFrom(std::string_view key, int amount) {
    // A balance of 30 less 50 is stored as -20. A negative amount raises the balance, and the
    // 64-bit difference holds even when the amount is INT_MIN.
    prefs().setInt(key, saturate(std::int64_t{prefs().getInt(key, 0)} - amount));
}

int GameEconomy::SET_GET_TOTAL_COINS_OF_GAME() const { return prefs().getInt(GameConstants::totalCoins, 0); }
void GameEconomy::SET_GET_TOTAL_COINS_OF_GAME(int amount) { addTo(GameConstants::totalCoins, 0, amount); }
int GameEconomy::SET_GET_TOTAL_GEMS_OF_GAME() const { return prefs().getInt(GameConstants::totalGems, 0); }
void GameEconomy::SET_GET_TOTAL_GEMS_OF_GAME(int amount) { addTo(GameConstants::totalGems, 0, amount); }
int GameEconomy::SET_GET_TOTAL_ENERGY_OF_GAME() const { return prefs().getInt(GameConstants::totalEnergy, 0); }
void GameEconomy::SET_GET_TOTAL_ENERGY_OF_GAME(int amount) { addTo(GameConstants::totalEnergy, 0, amount); }

int GameEconomy::SET_GET_NUMBER_OF_DELIVERY_CUPCAKE() const {
    return prefs().getInt(GameConstants::numberOFDeliveryOfCupCakes, 0);
}
void GameEconomy::SET_GET_NUMBER_OF_DELIVERY_CUPCAKE(int amount) {
    addTo(GameConstants::numberOFDeliveryOfCupCakes, 0, amount);
}

int GameEconomy::SET_GET_DELIVERY_CUPCAKE_OF_GAME() const {
    return prefs().getInt(GameConstants::deliveryOfCupCakes, deliveryOfCupCakes);
}
void GameEconomy::SET_GET_DELIVERY_CUPCAKE_OF_GAME(int amount) {
    // Uses the same base as the read, so the first add continues from the value already shown:
    // with the member at 1, adding 2 stores 3.
    addTo(GameConstants::deliveryOfCupCakes, deliveryOfCupCakes, amount);
}

int GameEconomy::SET_GET_TOTAL_CUPCAKE_OF_GAME() const { return prefs().getInt(GameConstants::totalCupCakes, 0); }
void GameEconomy::SET_GET_TOTAL_CUPCAKE_OF_GAME(int amount) { addTo(GameConstants::totalCupCakes, 0, amount); }
int GameEconomy::SET_GET_TOTAL_CANDIES_OF_GAME() const { return prefs().getInt(GameConstants::totalCandies, 0); }
void GameEconomy::SET_GET_TOTAL_CANDIES_OF_GAME(int amount) { addTo(GameConstants::totalCandies, 0, amount); }

int GameEconomy::SET_GET_TOTAL_MINUTES_OF_GAME_ENERGY() const {
    return prefs().getInt(GameConstants::minSavedForEnergy, 0);
}
void GameEconomy::SET_GET_TOTAL_MINUTES_OF_GAME_ENERGY(int value) {
    // Goes straight to setInt instead of addTo because a countdown value is a snapshot: saving 12
    // and later 11 must leave 11, not 23.
    prefs().setInt(GameConstants::minSavedForEnergy, value);
}
int GameEconomy::SET_GET_TOTAL_SECONDS_OF_GAME_ENERGY() const {
    return prefs().getInt(GameConstants::secSavedForEnergy, 0);
}
void GameEconomy::SET_GET_TOTAL_SECONDS_OF_GAME_ENERGY(int value) {
    prefs().setInt(GameConstants::secSavedForEnergy, value);
}

int GameEconomy::GET_KEYS() const { return prefs().getInt(GameConstants::keyValue, 0); }
void GameEconomy::GET_KEYS(int amount) { addTo(GameConstants::keyValue, 0, amount); }

int GameEconomy::SET_GET_TOTAL_BOOST_NO_BURN() const { return prefs().getInt(GameConstants::numberOfNoBurnBoosts, 0); }
void GameEconomy::SET_GET_TOTAL_BOOST_NO_BURN(int amount) { addTo(GameConstants::numberOfNoBurnBoosts, 0, amount); }
int GameEconomy::SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER() const {
    return prefs().getInt(GameConstants::numberOfAutoServeCustomerBoosts, 0);
}
void GameEconomy::SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(int amount) {
    addTo(GameConstants::numberOfAutoServeCustomerBoosts, 0, amount);
}
int GameEconomy::SET_GET_TOTAL_BOOST_DOUBLE_COINS() const {
    return prefs().getInt(GameConstants::numberOfDoubleCoinsBoosts, 0);
}
void GameEconomy::SET_GET_TOTAL_BOOST_DOUBLE_COINS(int amount) {
    addTo(GameConstants::numberOfDoubleCoinsBoosts, 0, amount);
}
int GameEconomy::SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY() const {
    return prefs().getInt(GameConstants::numberOfCustomerBoosts, 0);
}
void GameEconomy::SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(int amount) {
    addTo(GameConstants::numberOfCustomerBoosts, 0, amount);
}
int GameEconomy::SET_GET_TOTAL_BOOST_INSTANT_COOK() const {
    return prefs().getInt(GameConstants::numberOfInstantCookBoosts, 0);
}
void GameEconomy::SET_GET_TOTAL_BOOST_INSTANT_COOK(int amount) {
    addTo(GameConstants::numberOfInstantCookBoosts, 0, amount);
}
int GameEconomy::SET_GET_TOTAL_EXTRA_CUSTOMER() const {
    return prefs().getInt(GameConstants::numberOfExtraVailableCustomers, 0);
}
void GameEconomy::SET_GET_TOTAL_EXTRA_CUSTOMER(int amount) {
    addTo(GameConstants::numberOfExtraVailableCustomers, 0, amount);
}
int GameEconomy::SET_GET_TOTAL_EXTRA_TIME_SECONDS() const {
    return prefs().getInt(GameConstants::numberOfExtraVailableTime, 0);
}
void GameEconomy::SET_GET_TOTAL_EXTRA_TIME_SECONDS(int amount) {
    addTo(GameConstants::numberOfExtraVailableTime, 0, amount);
}
int GameEconomy::SET_GET_TOTAL_SECOND_CHANCE() const { return prefs().getInt(GameConstants::numberOfSecondChance, 0); }
void GameEconomy::SET_GET_TOTAL_SECOND_CHANCE(int amount) { addTo(GameConstants::numberOfSecondChance, 0, amount); }

void GameEconomy::SUBTRACT_TOTAL_COINS_OF_GAME(int amount) { subtractFrom(GameConstants::totalCoins, amount); }
void GameEconomy::SUBTRACT_TOTAL_GEMS_OF_GAME(int amount) { subtractFrom(GameConstants::totalGems, amount); }
void GameEconomy::SUBTRACT_TOTAL_ENERGY_OF_GAME(int amount) { subtractFrom(GameConstants::totalEnergy, amount); }
void GameEconomy::SUBTRACT_TOTAL_CUPCAKE_OF_GAME(int amount) { subtractFrom(GameConstants::totalCupCakes, amount); }
void GameEconomy::SUBTRACT_TOTAL_CANDIES_OF_GAME(int amount) { subtractFrom(GameConstants::totalCandies, amount); }
void GameEconomy::SUBTRACT_TOTAL_BOOST_NO_BURN(int amount) { subtractFrom(GameConstants::numberOfNoBurnBoosts, amount); }
void GameEconomy::SUBTRACT_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(int amount) {
    subtractFrom(GameConstants::numberOfAutoServeCustomerBoosts, amount);
}
void GameEconomy::SUBTRACT_TOTAL_BOOST_DOUBLE_COINS(int amount) {
    subtractFrom(GameConstants::numberOfDoubleCoinsBoosts, amount);
}
void GameEconomy::SUBTRACT_TOTAL_BOOST_NO_CUSTOMER_ANGRY(int amount) {
    subtractFrom(GameConstants::numberOfCustomerBoosts, amount);
}
void GameEconomy::SUBTRACT_TOTAL_BOOST_INSTANT_COOK(int amount) {
    subtractFrom(GameConstants::numberOfInstantCookBoosts, amount);
}
void GameEconomy::SUBTRACT_TOTAL_EXTRA_CUSTOMER(int amount) {
    subtractFrom(GameConstants::numberOfExtraVailableCustomers, amount);
}
void GameEconomy::SUBTRACT_TOTAL_EXTRA_TIME_SECONDS(int amount) {
    subtractFrom(GameConstants::numberOfExtraVailableTime, amount);
}
void GameEconomy::SUBTRACT_TOTAL_SECOND_CHANCE(int amount) {
    subtractFrom(GameConstants::numberOfSecondChance, amount);
}

// ---- Level-definition documents

void GameEconomy::loadDocument(std::size_t entry) {
    // Clear first so that a failed parse leaves no stale or half-read document behind.
    orderData = Json();
    // entry indexes a two-element array without a bounds check, so callers must pass 0 or 1.
    orderData = Json::parse(readerJsonData[entry]);
}

void GameEconomy::loadGameData() { loadDocument(0); }

void GameEconomy::loadEvent1Data() { loadDocument(1); }

void GameEconomy::initializeData(int levelNumberFromLevel, int subLevelNumberFromLevel) {
    // Emptied first because customers are appended below; otherwise a second job would start with
    // the previous job's customers.
    levelDataList.clear();
    levelNumber = levelNumberFromLevel;
    // Jobs are numbered from 1 but stored from 0, while the level number is used as an index
    // unchanged: initializeData(4, 2) reads orderData[0][4][1][0].
    subLevelNumber = subLevelNumberFromLevel - 1;

    // Every value is looked up anew, so a failure stops exactly at the value that is wrong.
    const Json level = orderData[0][levelNumberFromLevel];
    // Each job is itself an array, and its first element holds the named values.
    const Json entry = level[subLevelNumber][0];
    targetTime = entry["Time"].asInt();
    targetDishes = entry["Dishes"].asInt();
    targetThumbsUp = entry["Thumbs Up"].asInt();
    targetCoins = entry["Coins"].asInt();
    targetKeys = entry["Key"].asInt();

    // Runs over every job of the level, not just the chosen one. There is no break, so the last
    // match wins: Key values 1, 0, 1 give keyNumber 2.
    for (int i = 0; i < level.count(); ++i)
        if (level[i][0]["Key"].asInt() == 1) keyNumber = i;

    targetCustomerTime = entry["Customer Time"].asInt();
    sideTarget = entry["Side Target Number"].asInt();
    gpNumber = entry["GP_NO"].asInt();

    const Json unlocks = entry["Unlock Items"];
    // assign replaces the old contents and size, so a shorter list leaves nothing behind and an
    // empty one gives an empty vector.
    unlockItemNumbers.assign(static_cast<std::size_t>(unlocks.count()), 0);
    for (int i = 0; i < unlocks.count(); ++i) unlockItemNumbers[static_cast<std::size_t>(i)] = unlocks[i].asInt();

    const Json customers = entry["Customers"];
    // A customer without dishes still adds an empty list, so positions in levelDataList match
    // positions in the document.
    for (int c = 0; c < customers.count(); ++c) {
        const Json order = customers[c];
        std::vector<std::string> dishes;
        for (int d = 0; d < order.count(); ++d) dishes.push_back(order[d].asString());
        // The list is added once it is complete; if one of its dishes cannot be read, that
        // customer is not added at all.
        levelDataList.push_back(std::move(dishes));
    }
    // Set last, after every customer has been read, so on a normal return it equals the size of
    // levelDataList.
    totalCustomerOfLevel = static_cast<int>(levelDataList.size());
}

} // namespace qf
