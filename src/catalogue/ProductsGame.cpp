/*
 * Holds what each dish is made of and which icons each restaurant shows. start copies the keys of
 * DishTable into dishLists_, position for position, so that a plate of keys can be matched to a
 * dish id and an id turned back into its keys. On the icon side, loadTableStuff copies a
 * restaurant's sprite fields into its list and names the sprites, and getSprite searches that list
 * by name. getSprite therefore needs start to have run, and loadTableStuff to have followed the
 * writing of the sprite fields. Restaurant indexes count from 0, while the numbers in method and
 * table names count from 1.
 */
#include "catalogue/ProductsGame.h"

#include "catalogue/DishTable.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "state/GameConstants.h"

#include <span>

namespace qf {

QF_REGISTER_COMPONENT(ProductsGame);

// Null until the first awake claims it and again after that object's onDestroy, so a reader has to
// allow for null.
ProductsGame* ProductsGame::instance = nullptr;

namespace {

// One icon sprite field and the item key its sprite is named after.
struct IconField {
    std::string_view fieldName;
    // A pointer to member, not to a sprite: the tables are shared by the class and need a
    // ProductsGame, as in game.*f.member, to reach a value.
    SpritePtr ProductsGame::*member;
    std::string_view key;
};

// One spelling gives both the visited name and the member, so the two cannot drift apart.
// QF_ICON(table1CakeSprite, table1Cake) gives the name "table1CakeSprite", the pointer
// &ProductsGame::table1CakeSprite and the key GameConstants::table1Cake. Renaming a member
// therefore also changes the name its value is visited under.
#define QF_ICON(field, key) IconField{#field, &ProductsGame::field, GameConstants::key}

// Restaurant 1, in list order.
const IconField table1Icons[] = {
    QF_ICON(table1OctopusPlateSprite, table1OctopusPlate),
    QF_ICON(table1CuttleFishPlateSprite, table1CuttleFishPlate),
    QF_ICON(table1OctopusSprite, table1Octopus),
    QF_ICON(table1CuttleFishSprite, table1CuttleFish),
    QF_ICON(table1OctopusSandwichSprite, table1OctopusSandwich),
    QF_ICON(table1CuttleFishBreadSprite, table1CuttleFishBread),
    QF_ICON(table1OctopusSaladSprite, table1OctopusSalad),
    QF_ICON(table1CuttleFishSaladSprite, table1CuttleFishSalad),
    QF_ICON(table1CuttleFishSauceSprite, table1CuttleFishSauce),
    QF_ICON(table1OctopusFriesSprite, table1OctopusFries),
    QF_ICON(table1juiceSprite, table1Juice),
    QF_ICON(table1CakeSprite, table1Cake),
};
// The order in which rename goes through the table above, as positions counted from 1. It matters
// only where fields share a sprite. Here 10 comes before 9, so a sprite set in both
// table1OctopusFriesSprite and table1CuttleFishSauceSprite ends with the key
// table1CuttleFishSauce.
const int table1Renaming[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 11, 12};

// Restaurant 2, in list order.
const IconField table2Icons[] = {
    QF_ICON(table2BreadChickenSprite, table2Chicken),
    QF_ICON(table2BreadSaladSprite, table2BreadSalad),
    QF_ICON(table2EggSprite, table2Egg),
    QF_ICON(table2SamosaSaladSprite, table2SamosaSalad),
    QF_ICON(table2SamosaSprite, table2Samosa),
    QF_ICON(table2BreadSprite, table2Bread),
    QF_ICON(table2GulabJamunSprite, table2GulabJamun),
    QF_ICON(table2jalebiSprite, table2Jalebi),
    QF_ICON(table2SamosaPlateSprite, table2SamosaPlate),
    QF_ICON(table2BreadPlateSprite, table2BreadPlate),
    QF_ICON(table2BreadPlateSprite, table2BreadPlate),
    QF_ICON(table2GramSprite, table2Gram),
};
// Position 11 is left out because it repeats position 10, the same field with the same key.
const int table2Renaming[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};

// Restaurant 3, in list order.
const IconField table3Icons[] = {
    QF_ICON(table3juiceSprite, table3Juice),
    QF_ICON(table3EmpanadaSprite, table3Empanada),
    QF_ICON(table3GreenSauceSprite, table3GreenSauce),
    QF_ICON(table3RedSauceSprite, table3RedSauce),
    QF_ICON(table3ChickenSprite, table3Chicken),
    QF_ICON(table3CornSprite, table3Corn),
    QF_ICON(table3TomatoSprite, table3Tomato),
    QF_ICON(table3PieSprite, table3Pie),
    QF_ICON(table3PiePlateSprite, table3PiePlate),
    QF_ICON(table3IceCreamSprite, table3IceCream),
    QF_ICON(table3PistaSprite, table3Pista),
    QF_ICON(table3MangoSprite, table3Mango),
    QF_ICON(table3StrawberrySprite, table3Strawberry),
    QF_ICON(table3SoupPlateSprite, table3SoupPlate),
    QF_ICON(table3EmpanadaPlateSprite, table3EmpanadaPlate),
    QF_ICON(table3CreamSprite, table3Cream),
    QF_ICON(table3IceCreamPlateSprite, table3IceCreamPlate),
    QF_ICON(table3PieMangoSprite, table3PieMango),
    QF_ICON(table3PieStrawberrySprite, table3PieStrawberry),
    QF_ICON(table3SoupSprite, table3Soup),
};
// Position 17, the ice cream plate, is named before 11 to 13, so a sprite it shares with pista,
// mango or strawberry ends with their key and not the plate's.
const int table3Renaming[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 17, 11, 12, 13, 14, 20, 15, 16, 18, 19};

// Restaurant 4, in list order.
const IconField table4Icons[] = {
    QF_ICON(table4DonutSprite, table4Donut),
    QF_ICON(table4MangoDonutSprite, table4MangoDonutFlavour),
    QF_ICON(table4StraberDonutSprite, table4StraberyDonutFlavour),
    QF_ICON(table4chocklateDonutSprite, table4ChoclateDonutFlavour),
    QF_ICON(table4SprinkleSprite, table4Sparkle),
    QF_ICON(table4RedSprinkleSprite, table4RedSparkle),
    QF_ICON(table4CoconutSprite, table4Coconut),
    QF_ICON(table4CakeSprite, table4Cake),
    QF_ICON(table4MangoCakeSprite, table4MangoCakeFlavour),
    QF_ICON(table4StraberyCakeSprite, table4Strabery),
    QF_ICON(table4CramCakeSprite, table4CreamCake),
    QF_ICON(table4ChocklateCakeSprite, table4ChoclateCakeFlavour),
    QF_ICON(table4PineAppleSprite, table4PineApple),
    QF_ICON(table4BerriesSprite, table4BerriesCake),
    QF_ICON(table4CookiesSprite, table4Cookies),
    QF_ICON(table4CofeeSprite, table4Cofee),
    QF_ICON(table4PestriesSprite, table4Pestries),
    QF_ICON(table4DonutPlateSprite, table4DonutPlate),
    QF_ICON(table4CakePlateSprite, table4CakePlate),
};
// The flavoured donuts at 2 to 4 are named after the plain one at 1, so a sprite shared with it
// takes a flavour's key.
const int table4Renaming[] = {1, 4, 2, 3, 5, 6, 7, 8, 13, 10, 14, 12, 9, 11, 16, 15, 17, 18, 19};

// Restaurant 5, in list order.
const IconField table5Icons[] = {
    QF_ICON(table5DangoSprite, table5Dango),
    QF_ICON(table5StraberySprite, table5strabery),
    QF_ICON(table5MapleSyrupSprite, table5MapleSyrup),
    QF_ICON(table5BlackSeedsSprite, table5BlackSeed),
    QF_ICON(table5NoodleSprite, table5Noodles),
    QF_ICON(table5EggSprite, table5Egg),
    QF_ICON(table5CornSprite, table5Corn),
    QF_ICON(table5ChickenSprite, table5Chicken),
    QF_ICON(table5TakoyakiSprite, table5Takoyaki),
    QF_ICON(table5GreenLeverSprite, table5GreenLever),
    QF_ICON(table5GreenSauceSprite, table5GreenSauce),
    QF_ICON(table5RedSauceSprite, table5RedSauce),
    QF_ICON(table5NoodlePlateSprite, table5NoodlesPlate),
    QF_ICON(table5DangoPlateSprite, table5DangoPlate),
    QF_ICON(table5TokoyakiPlateSprite, table5TakoyakiPlate),
    QF_ICON(table5JuiceSprite, table5Juice),
};
// Juice, at 16, is named first, so a sprite it shares with another field of this restaurant ends
// with the other field's key. Takoyaki, at 9, goes last and wins over the rest.
const int table5Renaming[] = {16, 1, 2, 4, 3, 14, 5, 6, 7, 8, 13, 15, 10, 12, 11, 9};

// Restaurant 6, in list order.
const IconField table6Icons[] = {
    QF_ICON(table6BananaSprite, table6Banana),
    QF_ICON(table6BerrySprite, table6Berries),
    QF_ICON(table6PurpleFlavourSprite, table6PurpleFlavour),
    QF_ICON(table6RedFlavourSprite, table6RedFlavour),
    QF_ICON(table6StraberySprite, table6Strabery),
    QF_ICON(table6CrabSprite, table6Crabs),
    QF_ICON(table6MusselsSprite, table6Mussels),
    QF_ICON(table6ShrimpsSprite, table6Shrimps),
    QF_ICON(table6RiceAdonSprite, table6RiceAdon),
    QF_ICON(table6RiceSprite, table6Rice1),
    QF_ICON(table6RicePlateSprite, table6RicePlate),
    QF_ICON(table6LemonSprite, table6Lemon),
    QF_ICON(table6ChilliSprite, table6Chilli),
    QF_ICON(table6CuttleFishSprite, table6CuttleFish),
    QF_ICON(table6CuttleFishPlateSprite, table6CuttleFishPlate),
    QF_ICON(table6WhiteSauceSprite, table6WhiteSauce),
    QF_ICON(table6RedSauceSprite, table6RedSauce),
    QF_ICON(table6CoconutSprite, table6Coconut),
    QF_ICON(table6IceSprite, table6Ice),
    QF_ICON(table6IceCupSprite, table6IceCup),
};
// 17 precedes 16, so a sprite set for both sauces ends with the key table6WhiteSauce. A new icon
// needs its position added here as well, or rename passes it over.
const int table6Renaming[] = {18, 4, 3, 1, 2, 5, 10, 11, 6, 7, 8, 9, 12, 13, 14, 15, 17, 16, 19, 20};

// Restaurant 7, in list order.
const IconField table7Icons[] = {
    QF_ICON(table7MilkGlassSprite, table7MilkGlass),
    QF_ICON(table7WaferSprite, table7Wafers),
    QF_ICON(table7FlowerChocolateSprite, table7FlowerChoco),
    QF_ICON(table7BananaSprite, table7Banana),
    QF_ICON(table7ChocolateWaferSprite, table7ChocolateWafer),
    QF_ICON(table7waferPlateSprite, table7WaferPlate),
    QF_ICON(table7CakeSprite, table7Cake),
    QF_ICON(table7IceCreamCakeSprite, table7CakeIceCream),
    QF_ICON(table7FruitCakeSprite, table7CakeFruit),
    QF_ICON(table7ChocolateCakeSprite, table7CakeChocolate),
    QF_ICON(table7CakePlateSprite, table7CakePlate),
    QF_ICON(table7MangoIceCreamSprite, table7IceCream_Mango),
    QF_ICON(table7PistaIceCreamSprite, table7IceCream_Pista),
    QF_ICON(table7Strabery_IceCreamSprite, table7IceCream_Strabery),
    QF_ICON(table7ChocolateIcecreamSprite, table7IceCreamChocolate),
    QF_ICON(table7CandiesIceCreamSprite, table7IceCreamCandies),
    QF_ICON(table7WaferIceCreamSprite, table7IceCreamWafers),
    QF_ICON(table7BerryIceCreamSprite, table7IceCreamBerries),
    QF_ICON(table7StraberyIceCreamSprite, table7IceCreamStrabery),
    QF_ICON(table7IceCreamPineAppleSprite, table7IceCreamPineApple),
    QF_ICON(table7IceCreamPlateSprite, table7IceCreamPlate),
};
// Positions 14 and 19 are two separate strawberry ice cream fields; 19 is named last, so one
// sprite set in both ends with the key table7IceCreamStrabery.
const int table7Renaming[] = {1, 6, 2, 3, 4, 5, 11, 7, 8, 9, 10, 21, 12, 13, 14, 17, 20, 18, 15, 16, 19};
#undef QF_ICON

// The list gets copies of the pointers, so a field written later shows up only after the next
// refill. Clearing first lets a restaurant be loaded again without its icons piling up.
void refill(ProductsGame& game, std::vector<SpritePtr>& list, std::span<const IconField> icons) {
    list.clear();
    // An empty field keeps its place, so positions stay those of the table.
    for (const IconField& f : icons) list.push_back(game.*f.member);
}

// Renaming touches the shared sprite asset, so every other holder of it sees the new name;
// a sprite standing in two fields keeps the key given last.
void rename(ProductsGame& game, std::span<const IconField> icons, std::span<const int> order) {
    for (int position : order) {
        // Position 1 reads icons[0]. A span does not check its index, so each position must lie
        // between 1 and the table's length.
        const IconField& f = icons[position - 1];
        if (const SpritePtr& sprite = game.*f.member) sprite->name = std::string(f.key);
    }
}

const std::span<const IconField> allIcons[] = {table1Icons, table2Icons, table3Icons, table4Icons,
                                               table5Icons, table6Icons, table7Icons};

} // namespace

// Gives each dish an empty key list at once, so a position from DishTable is in range here even
// before the keys are loaded.
ProductsGame::ProductsGame() : dishLists_(DishTable::entries().size()) {}

void ProductsGame::awake() {
    // The first object to awake becomes the catalogue. A later one destroys its whole game object
    // and returns before it can claim instance or be made persistent.
    if (instance && instance != this) {
        engine().destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->setPersistent(true);
}

void ProductsGame::start() {
    // A copy that destroyed itself is never read, so it is not filled either.
    if (instance != this) return;
    // The seven loaders append, so they must run once: a second pass would double the keys of each
    // dish, and the length test in CompareList would then turn correct plates away. Each fills its
    // own range of dishLists_, so their order among themselves is free.
    loadTable1Ids();
    loadTable2Ids();
    loadTable3Ids();
    loadTable4Ids();
    loadTable5Ids();
    loadTable6Ids();
    loadTable7Ids();
    loadOrderImages();
}

void ProductsGame::onDestroy() {
    // A surplus copy is destroyed while instance points to the real catalogue, so only the holder
    // may clear it.
    if (instance == this) instance = nullptr;
}

void ProductsGame::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("table1SpriteList", table1SpriteList);
    v.field("table2SpriteList", table2SpriteList);
    v.field("table3SpriteList", table3SpriteList);
    v.field("table4SpriteList", table4SpriteList);
    v.field("table5SpriteList", table5SpriteList);
    v.field("table6SpriteList", table6SpriteList);
    v.field("table7SpriteList", table7SpriteList);
    // The sprite fields are reached through the icon tables, so a field missing from its table is
    // not visited.
    for (auto icons : allIcons) {
        for (size_t i = 0; i < icons.size(); ++i) {
            bool listed = false; // restaurant 2's octopus plate fills two positions
            // Looking back within one table is enough, as no field stands in two tables. In
            // restaurant 2, table2BreadPlateSprite is visited at i = 9 and skipped at i = 10, so
            // the visitor meets its name once.
            for (size_t j = 0; j < i; ++j) listed = listed || icons[j].member == icons[i].member;
            if (!listed) v.field(icons[i].fieldName, this->*icons[i].member);
        }
    }
}

// Entry n and dishLists_[n] describe the same dish, which lets the lookups below go from one to
// the other by position. For an index outside 0 to 6 the range is empty and nothing is added.
void ProductsGame::loadTableIds(int restaurantIndex) {
    const auto& entries = DishTable::entries();
    for (int n = DishTable::firstOf(restaurantIndex); n < DishTable::endOf(restaurantIndex); ++n)
        for (std::string_view key : entries[n].keys) dishLists_[n].emplace_back(key);
}

void ProductsGame::loadTable1Ids() { loadTableIds(0); }
void ProductsGame::loadTable2Ids() { loadTableIds(1); }
void ProductsGame::loadTable3Ids() { loadTableIds(2); }
void ProductsGame::loadTable4Ids() { loadTableIds(3); }
void ProductsGame::loadTable5Ids() { loadTableIds(4); }
void ProductsGame::loadTable6Ids() { loadTableIds(5); }
void ProductsGame::loadTable7Ids() { loadTableIds(6); }

// The dish is found by id alone and its restaurant compared afterwards, so an id from another
// restaurant gives null just as an unknown one does. The pointer leads into dishLists_, which this
// object owns, so it must not be used after the object is gone.
const ProductsGame::ItemKeyList* ProductsGame::getIngridientsList(std::string_view idOfString,
                                                                  int tableNumber) const {
    int n = DishTable::indexOf(idOfString);
    // n < 0 has to be tested first, since -1 is no valid index into the entries.
    if (n < 0 || DishTable::entries()[n].restaurant != tableNumber) return nullptr;
    return &dishLists_[n];
}

// Tries the restaurant's dishes in catalogue order and returns the first match. Counts matter, not
// just presence: for a dish listing a, b, b, the plate b, a, b matches, while a, a, b fails
// because a occurs twice instead of once. Call it after start, as until then the dish lists hold
// no keys.
std::string ProductsGame::findIdOfTable(int restaurantIndex, const ItemKeyList& ingridients) const {
    const auto& entries = DishTable::entries();
    for (int n = DishTable::firstOf(restaurantIndex); n < DishTable::endOf(restaurantIndex); ++n)
        if (CompareList(dishLists_[n], ingridients)) return entries[n].id;
    // Also reached for an index outside 0 to 6, whose range is empty.
    return std::string(garbage);
}

std::string ProductsGame::findIdsOfTable1(const ItemKeyList& ingridients) const { return findIdOfTable(0, ingridients); }
std::string ProductsGame::findIdsOfTable2(const ItemKeyList& ingridients) const { return findIdOfTable(1, ingridients); }
std::string ProductsGame::findIdsOfTable3(const ItemKeyList& ingridients) const { return findIdOfTable(2, ingridients); }
std::string ProductsGame::findIdsOfTable4(const ItemKeyList& ingridients) const { return findIdOfTable(3, ingridients); }

std::string ProductsGame::findIdsOfTable5(const ItemKeyList& ingridients) const {
    std::string id = findIdOfTable(4, ingridients);
    // Logs only when the component has a game object, so a bare ProductsGame can do the lookup
    // without using the engine.
    if (id == garbage && gameObject()) engine().platform().log("No list isFound :");
    return id;
}

std::string ProductsGame::findIdsOfTable6(const ItemKeyList& ingridients) const { return findIdOfTable(5, ingridients); }
std::string ProductsGame::findIdsOfTable7(const ItemKeyList& ingridients) const { return findIdOfTable(6, ingridients); }

// orderImages keeps the addresses of the member vectors, not of their contents, so refill can
// clear and grow a list without upsetting it. The order here must follow the restaurant index,
// because getSprite uses that index directly.
void ProductsGame::loadOrderImages() {
    for (auto* list : {&table1SpriteList, &table2SpriteList, &table3SpriteList, &table4SpriteList,
                       &table5SpriteList, &table6SpriteList, &table7SpriteList})
        orderImages.push_back(list);
}

// Refilling and renaming both start from the sprite fields; the new names show in the list because
// list and field point to the same sprite. A sprite also used by another restaurant carries the
// key of whichever was loaded last.
void ProductsGame::loadTableStuff(int tableNumber) {
    switch (tableNumber) {
    case 0: loadTable1Sprites(); assignNamesToTable1Sprites(); break;
    case 1: loadTable2Sprites(); assignNamesToTable2Sprites(); break;
    case 2: loadTable3Sprites(); assignNamesToTable3Sprites(); break;
    case 3: loadTable4Sprites(); assignNamesToTable4Sprites(); break;
    case 4: LoadTable5Sprites(); assignNamesToTable5Sprites(); break;
    case 5: LoadTable6Sprites(); assignNamesToTable6Sprites(); break;
    case 6: LoadTable7Sprites(); assignNamesToTable7Sprites(); break;
    default: break; // no such restaurant: nothing to refill
    }
}

void ProductsGame::loadTable1Sprites() { refill(*this, table1SpriteList, table1Icons); }
void ProductsGame::loadTable2Sprites() { refill(*this, table2SpriteList, table2Icons); }
void ProductsGame::loadTable3Sprites() { refill(*this, table3SpriteList, table3Icons); }
void ProductsGame::loadTable4Sprites() { refill(*this, table4SpriteList, table4Icons); }
void ProductsGame::LoadTable5Sprites() { refill(*this, table5SpriteList, table5Icons); }
void ProductsGame::LoadTable6Sprites() { refill(*this, table6SpriteList, table6Icons); }
void ProductsGame::LoadTable7Sprites() { refill(*this, table7SpriteList, table7Icons); }

void ProductsGame::assignNamesToTable1Sprites() { rename(*this, table1Icons, table1Renaming); }
void ProductsGame::assignNamesToTable2Sprites() { rename(*this, table2Icons, table2Renaming); }
void ProductsGame::assignNamesToTable3Sprites() { rename(*this, table3Icons, table3Renaming); }
void ProductsGame::assignNamesToTable4Sprites() { rename(*this, table4Icons, table4Renaming); }
void ProductsGame::assignNamesToTable5Sprites() { rename(*this, table5Icons, table5Renaming); }
void ProductsGame::assignNamesToTable6Sprites() { rename(*this, table6Icons, table6Renaming); }
void ProductsGame::assignNamesToTable7Sprites() { rename(*this, table7Icons, table7Renaming); }

SpritePtr ProductsGame::getSprite(std::string_view spriteName, int tableNumber) const {
    // Also covers a lookup before start, when the lists are not laid out yet.
    if (tableNumber < 0 || tableNumber >= static_cast<int>(orderImages.size())) return nullptr;
    // refill keeps empty fields as null entries, so each one is tested before its name is read.
    for (const SpritePtr& sprite : *orderImages[tableNumber])
        if (sprite && sprite->name == spriteName) return sprite;
    return nullptr;
}

} // namespace qf
