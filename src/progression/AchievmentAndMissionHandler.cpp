/*
 * Keeps the achievement counters as integer preferences behind one persistent component. Each
 * property pair generated below goes through read() and add(), so the component holds no counts of
 * its own and a new value is in the preference store at once.
 */
#include "progression/AchievmentAndMissionHandler.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Engine.h"
#include "state/GameConstants.h"

#include <cstdint>

namespace qf {

QF_REGISTER_COMPONENT(AchievmentAndMissionHandler);

void AchievmentAndMissionHandler::awake() {
    // A later copy destroys its whole object, and the first instance stays in charge.
    if (instance && instance != this) {
        engine().destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->setPersistent(true);
}

void AchievmentAndMissionHandler::onDestroy() {
    // A duplicate being destroyed must not clear the pointer to the instance that remains.
    if (instance == this) instance = nullptr;
}

int AchievmentAndMissionHandler::read(std::string_view key) const { return engine().prefs().getInt(key, 0); }

void AchievmentAndMissionHandler::add(std::string_view key, int value) {
    // Counters saturate instead of wrapping, like the economy's balances.
    long long sum = static_cast<long long>(read(key)) + value;
    // The sum is formed in 64 bits, so it can pass the int range before being cut: 2147483640 plus
    // 100 is stored as 2147483647.
    if (sum > INT32_MAX) sum = INT32_MAX;
    if (sum < INT32_MIN) sum = INT32_MIN;
    engine().prefs().setInt(key, static_cast<int>(sum));
}

// Generates a reader and an adder under the same name. The adder does not assign: calling it with
// 5 twice on an absent counter leaves 10.
#define QF_ACHIEVEMENT(Property, Key)                                                        \
    int AchievmentAndMissionHandler::Property() const { return read(GameConstants::Key); } \
    void AchievmentAndMissionHandler::Property(int value) { add(GameConstants::Key, value); }

QF_ACHIEVEMENT(NON_STOP_COOKING_CHEF, Nonstop_Cooking_Chef)
QF_ACHIEVEMENT(OUT_OF_COINS, Out_of_Coins)
QF_ACHIEVEMENT(GOOD_DAY, Good_Day)
QF_ACHIEVEMENT(BEING_LAZY, Being_Lazy)
QF_ACHIEVEMENT(CUSTOMER_SATISFACTION, Customers_Satisfaction)
QF_ACHIEVEMENT(CUSTOMER_BONUS, Bonus_Customer)
QF_ACHIEVEMENT(FOOD_ON_FIRE, Food_on_Fire)
QF_ACHIEVEMENT(REWARDED_CHEF, Rewarded_Chef)
QF_ACHIEVEMENT(HOT_SUMMER_COLD_WINTER, Hot_Summer_Cold_Winter)
QF_ACHIEVEMENT(FAMOUS_RESTAURANT_IN_TOWN, Famous_Restaurant_in_Town)
QF_ACHIEVEMENT(POPULAR_RESTAURANT, Popular_Restaurant)
QF_ACHIEVEMENT(DELICIOUS_CRABS, Delicious_Crabs)

#undef QF_ACHIEVEMENT

} // namespace qf
