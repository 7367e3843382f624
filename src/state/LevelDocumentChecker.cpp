/*
 * Walks a parsed level document from the root down through levels, jobs, job entries and orders,
 * and collects breaches instead of stopping at the first. One output vector is handed down the
 * whole walk, so messages keep the order in which they are found. A value of the wrong container
 * type ends the walk for its own branch, while its siblings are still checked. The document kind
 * and level number together select a restaurant, which then decides the expected "GP_NO" and the
 * dish-id prefix.
 */
#include "state/LevelDocumentChecker.h"

#include "engine/Json.h"

#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <utility>

namespace qf {

using nlohmann::json;

namespace {

// Both bounds are inclusive. The restaurant is a zero-based index, so index 4 goes with dish ids
// that start with "T5".
struct LevelRange {
    int first, last, restaurant;
};

// Restaurant 5 (index 4) only plays in the event document.
constexpr std::array<LevelRange, 6> regularRanges{{
    {1, 20, 0}, {21, 40, 1}, {41, 80, 2}, {81, 120, 3}, {121, 160, 5}, {161, 200, 6},
}};
constexpr std::array<LevelRange, 1> eventRanges{{{1, 40, 4}}};

// Serves only the unknown-name test; checkEntry fetches each of these by name itself, so a new
// integer member has to be added in both places.
constexpr std::array<std::string_view, 8> intMembers{
    "Time", "Dishes", "Thumbs Up", "Coins", "Key", "Customer Time", "Side Target Number", "GP_NO",
};
constexpr std::string_view unlockMember = "Unlock Items";
constexpr std::string_view customersMember = "Customers";

// Compares in 64 bits before narrowing, so 4294967296 gives no value instead of wrapping to 0. The
// unsigned case comes first because is_number_integer is also true for unsigned values. A float
// such as 3.0, a string, a boolean or null gives no value.
std::optional<int> int32(const json& v) {
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(u);
    } else if (v.is_number_integer()) {
        auto s = v.get<std::int64_t>();
        if (s >= INT_MIN && s <= INT_MAX) return static_cast<int>(s);
    }
    return std::nullopt;
}

// A short rendering of a value for a report line.
std::string shown(const json& v) { return briefJson(v, 40); }

// Dumping as JSON adds the quotes and escapes line breaks, so a name taken from the document
// cannot split a report line.
std::string jsonQuoted(std::string_view s) { return json(std::string(s)).dump(); }

std::string notAnInteger(std::string_view where, const json& v) {
    return std::string(where) + " is " + shown(v) + ", not a 32-bit integer";
}

// "T", restaurant number 1 to 7, "_", a line letter, a variant number without leading zero.
bool dishIdShape(std::string_view id) {
    // The length test has to come first, as it keeps the fixed indexes below in range. The
    // shortest id has five characters, such as "T1_A1".
    if (id.size() < 5 || id[0] != 'T' || id[1] < '1' || id[1] > '7' || id[2] != '_') return false;
    if (id[3] < 'A' || id[3] > 'Z') return false;
    // Zero is barred only as the first digit: "T1_A10" passes and "T1_A01" does not.
    if (id[4] < '1' || id[4] > '9') return false;
    for (char c : id.substr(5))
        if (c < '0' || c > '9') return false;
    return true;
}

// The pointer refers into one of the constant tables above, so it stays valid after the call. It
// is null when no range holds the level.
template <std::size_t N>
const LevelRange* rangeOf(const std::array<LevelRange, N>& ranges, int level) {
    for (const auto& r : ranges)
        if (level >= r.first && level <= r.last) return &r;
    return nullptr;
}

// The two kinds number their levels independently: level 5 is restaurant 0 in a regular document
// and restaurant 4 in the event's.
const LevelRange* rangeFor(LevelDocumentKind kind, int level) {
    return kind == LevelDocumentKind::Event ? rangeOf(eventRanges, level) : rangeOf(regularRanges, level);
}

} // namespace

// An empty validator is allowed; checkEntry tests it before the call, since calling an empty
// std::function throws.
LevelDocumentChecker::LevelDocumentChecker(LevelDocumentKind kind, DishValidator validator)
    : kind_(kind), validator_(std::move(validator)) {}

// Regular level 45 falls in 41-80 and gives 2; regular level 201 or event level 41 gives -1.
int LevelDocumentChecker::restaurantIndexOfLevel(LevelDocumentKind kind, int level) {
    const LevelRange* r = rangeFor(kind, level);
    return r ? r->restaurant : -1;
}

// The prefix test is case-sensitive and there is no failure result: every other stem, "event 1"
// included, counts as regular.
LevelDocumentKind LevelDocumentChecker::kindOfDocument(std::string_view stem) {
    return stem.starts_with("Event") ? LevelDocumentKind::Event : LevelDocumentKind::Regular;
}

std::vector<LevelBreach> LevelDocumentChecker::check(const json& document) const {
    std::vector<LevelBreach> out;
    if (!document.is_array()) {
        out.push_back({0, 0, std::string("the root is ") + document.type_name() + ", not an array"});
        return out;
    }
    // Has to precede the access to element 0, because indexing a const array past its end is
    // undefined.
    if (document.empty()) {
        out.push_back({0, 0, "the root array is empty; its element 0 holds the levels"});
        return out;
    }
    const json& levels = document[0];
    if (!levels.is_array()) {
        out.push_back({0, 0, std::string("root element 0 is ") + levels.type_name() + ", not an array of levels"});
        return out;
    }
    // Element 0 stands for no level (the maps count from 1) and is never read. The event may ship
    // without levels while its kitchen is not built: its nodes then say their level is not there.
    if (levels.size() < 2 && kind_ == LevelDocumentKind::Regular)
        out.push_back({0, 0, "no levels: root element 0 holds nothing past its unused element 0"});
    // Starting at 1 lets the array index serve directly as the level number.
    for (std::size_t l = 1; l < levels.size(); ++l) checkLevel(levels[l], static_cast<int>(l), out);
    return out;
}

void LevelDocumentChecker::checkLevel(const json& level, int number, std::vector<LevelBreach>& out) const {
    // A level outside the ranges is reported but still walked, with -1 telling checkEntry that no
    // restaurant is known.
    int restaurant = restaurantIndexOfLevel(kind_, number);
    if (restaurant < 0)
        out.push_back({number, 0,
                       kind_ == LevelDocumentKind::Event ? "beyond the event's levels 1-40"
                                                         : "beyond the regular levels 1-200"});
    if (!level.is_array()) {
        out.push_back({number, 0, std::string("is ") + level.type_name() + ", not an array of jobs"});
        return;
    }
    // A wrong count does not end the check; the jobs that are present are still examined below.
    if (level.size() != jobsPerLevel)
        out.push_back({number, 0, "has " + std::to_string(level.size()) + " jobs, expected 3"});

    // Malformed jobs are passed over quietly here, as the loop below reports them. The tests run
    // from the outside in because reading "Key" from a const value is valid only on an object that
    // contains it.
    int keyJobs = 0;
    for (const json& job : level)
        if (job.is_array() && !job.empty() && job[0].is_object() && job[0].contains("Key") &&
            int32(job[0]["Key"]) == 1)
            ++keyJobs;
    if (keyJobs != 1)
        out.push_back({number, 0, "has " + std::to_string(keyJobs) + " key jobs (\"Key\" 1), expected exactly one"});

    for (std::size_t j = 0; j < level.size(); ++j) {
        const json& job = level[j];
        int jobNumber = static_cast<int>(j) + 1;
        if (!job.is_array()) {
            out.push_back({number, jobNumber, std::string("is ") + job.type_name() + ", not an array"});
            continue;
        }
        // Of several elements only the first is checked further; an empty job gets this breach
        // alone.
        if (job.size() != 1)
            out.push_back({number, jobNumber,
                           "holds " + std::to_string(job.size()) + " elements, expected one job entry"});
        if (!job.empty()) checkEntry(job[0], number, jobNumber, restaurant, out);
    }
}

void LevelDocumentChecker::checkEntry(const json& entry, int level, int job, int restaurant,
                                      std::vector<LevelBreach>& out) const {
    auto breach = [&](std::string message) { out.push_back({level, job, std::move(message)}); };
    if (!entry.is_object()) {
        breach(std::string("the job entry is ") + entry.type_name() + ", not an object");
        return;
    }
    // A misspelt member shows up twice: "Coin" is reported as unknown here and "Coins" as lacking
    // further down.
    for (const auto& [name, value] : entry.items()) {
        bool known = name == unlockMember || name == customersMember;
        for (auto m : intMembers) known = known || name == m;
        if (!known) breach("unknown member " + jsonQuoted(name));
    }

    // Reports a missing or non-integer member itself and returns no value, so the range tests
    // below skip it and do not report it again.
    auto intMember = [&](std::string_view name) -> std::optional<int> {
        auto it = entry.find(std::string(name));
        if (it == entry.end()) {
            breach("lacks " + jsonQuoted(name));
            return std::nullopt;
        }
        auto v = int32(*it);
        if (!v) breach(notAnInteger(jsonQuoted(name), *it));
        return v;
    };
    auto time = intMember("Time");
    auto dishes = intMember("Dishes");
    auto thumbs = intMember("Thumbs Up");
    auto coins = intMember("Coins");
    auto key = intMember("Key");
    // The value is dropped because only its presence and type are checked.
    intMember("Customer Time");
    auto side = intMember("Side Target Number");
    auto gp = intMember("GP_NO");

    // Judged only when all three values were read. Coins 500 with Dishes 0 and Thumbs Up 0 counts
    // 1 and passes; Coins 500 with Dishes 20 counts 2 and is reported.
    if (coins && dishes && thumbs) {
        int targets = (*coins > 0) + (*dishes > 0) + (*thumbs > 0);
        if (targets != 1)
            breach("has " + std::to_string(targets) + " targets above 0 (\"Coins\" " + std::to_string(*coins) +
                   ", \"Dishes\" " + std::to_string(*dishes) + ", \"Thumbs Up\" " + std::to_string(*thumbs) +
                   "), expected exactly one");
    }
    if (key && *key != 0 && *key != 1) breach("\"Key\" is " + std::to_string(*key) + ", expected 0 or 1");
    if (side && (*side < 0 || *side > 3))
        breach("\"Side Target Number\" is " + std::to_string(*side) + ", expected 0 to 3");
    if (gp && restaurant >= 0 && *gp != restaurant) {
        // Cannot be null here: a restaurant of 0 or more came from this same lookup.
        const LevelRange* r = rangeFor(kind_, level);
        breach("\"GP_NO\" is " + std::to_string(*gp) + ", expected " + std::to_string(restaurant) + " for levels " +
               std::to_string(r->first) + "-" + std::to_string(r->last));
    }
    // Dish ids belong to the level's restaurant; past the known levels, to the one the entry names.
    int owner = restaurant >= 0 ? restaurant : (gp && *gp >= 0 && *gp <= 6 ? *gp : -1);

    auto unlocks = entry.find(std::string(unlockMember));
    if (unlocks == entry.end()) {
        breach("lacks " + jsonQuoted(unlockMember));
    } else if (!unlocks->is_array()) {
        breach(jsonQuoted(unlockMember) + " is " + shown(*unlocks) + ", not an array");
    } else {
        // An empty array passes, and the numbers are tested for type only.
        for (std::size_t i = 0; i < unlocks->size(); ++i)
            if (!int32((*unlocks)[i]))
                breach(notAnInteger(jsonQuoted(unlockMember) + "[" + std::to_string(i) + "]", (*unlocks)[i]));
    }

    auto customers = entry.find(std::string(customersMember));
    // Returning here also skips the time-limit test at the end, which needs the number of orders.
    if (customers == entry.end()) {
        breach("lacks " + jsonQuoted(customersMember));
        return;
    }
    if (!customers->is_array()) {
        breach(jsonQuoted(customersMember) + " is " + shown(*customers) + ", not an array");
        return;
    }
    for (std::size_t i = 0; i < customers->size(); ++i) {
        const json& order = (*customers)[i];
        std::string where = jsonQuoted(customersMember) + "[" + std::to_string(i) + "]";
        if (!order.is_array()) {
            breach(where + " is " + shown(order) + ", not an array of dish ids");
            continue;
        }
        // The dishes of an oversized order are still checked one by one.
        if (order.empty() || order.size() > maxDishesPerOrder)
            breach(where + " holds " + std::to_string(order.size()) + " dish ids, expected 1 to 3");
        for (std::size_t d = 0; d < order.size(); ++d) {
            const json& dish = order[d];
            std::string at = where + "[" + std::to_string(d) + "]";
            if (!dish.is_string()) {
                breach(at + " is " + shown(dish) + ", not a dish id");
                continue;
            }
            const std::string& id = dish.get_ref<const std::string&>();
            // The chain gives a bad id one breach at most, and the restaurant digit is compared
            // only once the shape holds. For "T3_B2", '3' - '1' is 2, the index compared with
            // owner. When owner is -1, a well-formed id is accepted without further tests.
            if (!dishIdShape(id)) {
                breach(at + " " + jsonQuoted(id) + " is not a dish id (T<restaurant>_<line><variant>)");
            } else if (owner >= 0 && id[1] - '1' != owner) {
                breach(at + " " + jsonQuoted(id) + " belongs to restaurant " + std::string(1, id[1]) +
                       ", not to restaurant " + std::to_string(owner + 1));
            } else if (owner >= 0 && validator_ && !validator_(owner, id)) {
                breach(at + " " + jsonQuoted(id) + " is no dish of restaurant " + std::to_string(owner + 1));
            }
        }
    }
    // Malformed orders count too, as this uses the array's size: Time 0 with 3 orders is reported,
    // with 4 it passes.
    if (time && *time == 0 && customers->size() < minOrdersWithoutTime)
        breach("has no time limit (\"Time\" 0) and " + std::to_string(customers->size()) +
               " orders, expected at least 4");
}

} // namespace qf
