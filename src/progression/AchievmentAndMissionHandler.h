// The achievement counters: one int preference per achievement, only ever added to by the game.
#pragma once

#include "engine/Component.h"

#include <string_view>

namespace qf {

// Persistent single service. Each property reads its counter (0 when absent); the
// write form adds its argument.
class AchievmentAndMissionHandler : public Component {
    QF_COMPONENT(AchievmentAndMissionHandler)
public:
    static inline AchievmentAndMissionHandler* instance = nullptr;

    int NON_STOP_COOKING_CHEF() const;
    void NON_STOP_COOKING_CHEF(int value);
    int OUT_OF_COINS() const;
    void OUT_OF_COINS(int value);
    int GOOD_DAY() const;
    void GOOD_DAY(int value);
    int BEING_LAZY() const;
    void BEING_LAZY(int value);
    int CUSTOMER_SATISFACTION() const;
    void CUSTOMER_SATISFACTION(int value);
    int CUSTOMER_BONUS() const;
    void CUSTOMER_BONUS(int value);
    int FOOD_ON_FIRE() const;
    void FOOD_ON_FIRE(int value);
    int REWARDED_CHEF() const;
    void REWARDED_CHEF(int value);
    int HOT_SUMMER_COLD_WINTER() const;
    void HOT_SUMMER_COLD_WINTER(int value);
    int FAMOUS_RESTAURANT_IN_TOWN() const;
    void FAMOUS_RESTAURANT_IN_TOWN(int value);
    int POPULAR_RESTAURANT() const;
    void POPULAR_RESTAURANT(int value);
    int DELICIOUS_CRABS() const;
    void DELICIOUS_CRABS(int value);

    void awake() override;
    void onDestroy() override;

private:
    int read(std::string_view key) const;
    void add(std::string_view key, int value);
};

} // namespace qf
