// The fixed menu: every dish id with its restaurant and item keys, in catalogue order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qf {

struct DishEntry {
    std::string id;
    int restaurant = 0; // restaurant index 0-6
    std::vector<std::string_view> keys;
};

class DishTable {
public:
    static constexpr int restaurantCount = 7;

    // All dishes, restaurant 1 to 7, then line letter, then variant; built on first use.
    static const std::vector<DishEntry>& entries();
    // Catalogue position of a dish id, or -1.
    static int indexOf(std::string_view dishId);
    // Catalogue positions [first, last) of one restaurant's dishes; empty for a bad index.
    static int firstOf(int restaurantIndex);
    static int endOf(int restaurantIndex);
};

// True when dishId names a dish of that restaurant (exact, case-sensitive); needs no engine.
bool isDishOfRestaurant(int restaurantIndex, std::string_view dishId);

} // namespace qf
