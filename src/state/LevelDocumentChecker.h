// Checks a level-definition document against the shape the job loader and the kitchen rely on.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qf {

// True when dishId names a dish of the restaurant with that index (0 to 6).
using DishValidator = std::function<bool(int restaurantIndex, std::string_view dishId)>;

// "GameData" holds the regular restaurants' levels, "Event 1" the event's.
enum class LevelDocumentKind { Regular, Event };

struct LevelBreach {
    int level = 0; // 0: the document as a whole
    int job = 0;   // 1 to 3; 0: the level as a whole
    std::string message;
};

class LevelDocumentChecker {
public:
    // Without a validator only the dish-id shape and the restaurant prefix are checked.
    explicit LevelDocumentChecker(LevelDocumentKind kind, DishValidator validator = {});

    // Every breach, in document order.
    std::vector<LevelBreach> check(const nlohmann::json& document) const;

    // The restaurant index that a level of this kind belongs to; -1 when no such level exists.
    static int restaurantIndexOfLevel(LevelDocumentKind kind, int level);
    // The kind implied by a document's file stem: "Event ..." is the event's.
    static LevelDocumentKind kindOfDocument(std::string_view stem);

    static constexpr int jobsPerLevel = 3;
    static constexpr int maxDishesPerOrder = 3;
    // An untimed job needs enough customers to be worth playing.
    static constexpr int minOrdersWithoutTime = 4;

private:
    void checkLevel(const nlohmann::json& level, int number, std::vector<LevelBreach>& out) const;
    void checkEntry(const nlohmann::json& entry, int level, int job, int restaurant,
                    std::vector<LevelBreach>& out) const;

    LevelDocumentKind kind_;
    DishValidator validator_;
};

} // namespace qf
