// The persistent dish catalogue: dish lists, plate-to-dish lookups and order icons.
#pragma once

#include "engine/Assets.h"
#include "engine/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace qf {

class ProductsGame : public Component {
    QF_COMPONENT(ProductsGame)

public:
    using ItemKeyList = std::vector<std::string>;

    // The dish id of a list of item keys that makes no dish.
    static constexpr std::string_view garbage = "Garbage";

    static ProductsGame* instance;

    ProductsGame();

    void awake() override;
    void start() override;
    void onDestroy() override;
    void visitFields(FieldVisitor& v) override;

    // The catalogue's own list of that dish of that restaurant (empty before start), or null.
    const ItemKeyList* getIngridientsList(std::string_view idOfString, int tableNumber) const;

    // The dish of one restaurant that the keys make, in any order, or "Garbage".
    std::string findIdsOfTable1(const ItemKeyList& ingridients) const;
    std::string findIdsOfTable2(const ItemKeyList& ingridients) const;
    std::string findIdsOfTable3(const ItemKeyList& ingridients) const;
    std::string findIdsOfTable4(const ItemKeyList& ingridients) const;
    std::string findIdsOfTable5(const ItemKeyList& ingridients) const;
    std::string findIdsOfTable6(const ItemKeyList& ingridients) const;
    std::string findIdsOfTable7(const ItemKeyList& ingridients) const;

    // Same length and every value equally often in both, in any order.
    template <class T, class U>
    static bool CompareList(const std::vector<T>& a1, const std::vector<U>& a2) {
        if (a1.size() != a2.size()) return false;
        for (const auto& x : a1) {
            size_t n1 = 0, n2 = 0;
            for (const auto& y : a1) n1 += (y == x);
            for (const auto& y : a2) n2 += (y == x);
            if (n1 != n2) return false;
        }
        return true;
    }

    // Lays out the seven icon lists in restaurant order; runs once at start.
    void loadOrderImages();
    // Refills one restaurant's icon list from its sprite fields and names the sprites
    // after their item keys; an index outside 0-6 does nothing.
    void loadTableStuff(int tableNumber);
    // The first icon of that restaurant named spriteName, or null (also for an index outside 0-6).
    SpritePtr getSprite(std::string_view spriteName, int tableNumber) const;

    // Icon lists, one per restaurant, refilled by loadTableStuff.
    std::vector<SpritePtr> table1SpriteList, table2SpriteList, table3SpriteList, table4SpriteList,
        table5SpriteList, table6SpriteList, table7SpriteList;

    // Icon sprite fields, written by each restaurant's order-image handler at job start.
    // Restaurant 1
    SpritePtr table1OctopusPlateSprite;
    SpritePtr table1CuttleFishPlateSprite;
    SpritePtr table1OctopusSprite;
    SpritePtr table1CuttleFishSprite;
    SpritePtr table1OctopusSandwichSprite;
    SpritePtr table1CuttleFishBreadSprite;
    SpritePtr table1OctopusSaladSprite;
    SpritePtr table1CuttleFishSaladSprite;
    SpritePtr table1CuttleFishSauceSprite;
    SpritePtr table1OctopusFriesSprite;
    SpritePtr table1juiceSprite;
    SpritePtr table1CakeSprite;
    // Restaurant 2
    SpritePtr table2BreadChickenSprite;
    SpritePtr table2BreadSaladSprite;
    SpritePtr table2EggSprite;
    SpritePtr table2SamosaSaladSprite;
    SpritePtr table2SamosaSprite;
    SpritePtr table2BreadSprite;
    SpritePtr table2GulabJamunSprite;
    SpritePtr table2jalebiSprite;
    SpritePtr table2SamosaPlateSprite;
    SpritePtr table2BreadPlateSprite;
    SpritePtr table2GramSprite;
    // Restaurant 3
    SpritePtr table3juiceSprite;
    SpritePtr table3EmpanadaSprite;
    SpritePtr table3GreenSauceSprite;
    SpritePtr table3RedSauceSprite;
    SpritePtr table3ChickenSprite;
    SpritePtr table3CornSprite;
    SpritePtr table3TomatoSprite;
    SpritePtr table3PieSprite;
    SpritePtr table3PiePlateSprite;
    SpritePtr table3IceCreamSprite;
    SpritePtr table3PistaSprite;
    SpritePtr table3MangoSprite;
    SpritePtr table3StrawberrySprite;
    SpritePtr table3SoupPlateSprite;
    SpritePtr table3EmpanadaPlateSprite;
    SpritePtr table3CreamSprite;
    SpritePtr table3IceCreamPlateSprite;
    SpritePtr table3PieMangoSprite;
    SpritePtr table3PieStrawberrySprite;
    SpritePtr table3SoupSprite;
    // Restaurant 4
    SpritePtr table4DonutSprite;
    SpritePtr table4MangoDonutSprite;
    SpritePtr table4StraberDonutSprite;
    SpritePtr table4chocklateDonutSprite;
    SpritePtr table4SprinkleSprite;
    SpritePtr table4RedSprinkleSprite;
    SpritePtr table4CoconutSprite;
    SpritePtr table4CakeSprite;
    SpritePtr table4MangoCakeSprite;
    SpritePtr table4StraberyCakeSprite;
    SpritePtr table4CramCakeSprite;
    SpritePtr table4ChocklateCakeSprite;
    SpritePtr table4PineAppleSprite;
    SpritePtr table4BerriesSprite;
    SpritePtr table4CookiesSprite;
    SpritePtr table4CofeeSprite;
    SpritePtr table4PestriesSprite;
    SpritePtr table4DonutPlateSprite;
    SpritePtr table4CakePlateSprite;
    // Restaurant 5
    SpritePtr table5DangoSprite;
    SpritePtr table5StraberySprite;
    SpritePtr table5MapleSyrupSprite;
    SpritePtr table5BlackSeedsSprite;
    SpritePtr table5NoodleSprite;
    SpritePtr table5EggSprite;
    SpritePtr table5CornSprite;
    SpritePtr table5ChickenSprite;
    SpritePtr table5TakoyakiSprite;
    SpritePtr table5GreenLeverSprite;
    SpritePtr table5GreenSauceSprite;
    SpritePtr table5RedSauceSprite;
    SpritePtr table5NoodlePlateSprite;
    SpritePtr table5DangoPlateSprite;
    SpritePtr table5TokoyakiPlateSprite;
    SpritePtr table5JuiceSprite;
    // Restaurant 6
    SpritePtr table6BananaSprite;
    SpritePtr table6BerrySprite;
    SpritePtr table6PurpleFlavourSprite;
    SpritePtr table6RedFlavourSprite;
    SpritePtr table6StraberySprite;
    SpritePtr table6CrabSprite;
    SpritePtr table6MusselsSprite;
    SpritePtr table6ShrimpsSprite;
    SpritePtr table6RiceAdonSprite;
    SpritePtr table6RiceSprite;
    SpritePtr table6RicePlateSprite;
    SpritePtr table6LemonSprite;
    SpritePtr table6ChilliSprite;
    SpritePtr table6CuttleFishSprite;
    SpritePtr table6CuttleFishPlateSprite;
    SpritePtr table6WhiteSauceSprite;
    SpritePtr table6RedSauceSprite;
    SpritePtr table6CoconutSprite;
    SpritePtr table6IceSprite;
    SpritePtr table6IceCupSprite;
    // Restaurant 7
    SpritePtr table7MilkGlassSprite;
    SpritePtr table7WaferSprite;
    SpritePtr table7FlowerChocolateSprite;
    SpritePtr table7BananaSprite;
    SpritePtr table7ChocolateWaferSprite;
    SpritePtr table7waferPlateSprite;
    SpritePtr table7CakeSprite;
    SpritePtr table7IceCreamCakeSprite;
    SpritePtr table7FruitCakeSprite;
    SpritePtr table7ChocolateCakeSprite;
    SpritePtr table7CakePlateSprite;
    SpritePtr table7MangoIceCreamSprite;
    SpritePtr table7PistaIceCreamSprite;
    SpritePtr table7Strabery_IceCreamSprite;
    SpritePtr table7ChocolateIcecreamSprite;
    SpritePtr table7CandiesIceCreamSprite;
    SpritePtr table7WaferIceCreamSprite;
    SpritePtr table7BerryIceCreamSprite;
    SpritePtr table7StraberyIceCreamSprite;
    SpritePtr table7IceCreamPineAppleSprite;
    SpritePtr table7IceCreamPlateSprite;

private:
    void loadTable1Ids();
    void loadTable2Ids();
    void loadTable3Ids();
    void loadTable4Ids();
    void loadTable5Ids();
    void loadTable6Ids();
    void loadTable7Ids();
    void loadTableIds(int restaurantIndex);
    std::string findIdOfTable(int restaurantIndex, const ItemKeyList& ingridients) const;

    void loadTable1Sprites();
    void loadTable2Sprites();
    void loadTable3Sprites();
    void loadTable4Sprites();
    void LoadTable5Sprites();
    void LoadTable6Sprites();
    void LoadTable7Sprites();
    void assignNamesToTable1Sprites();
    void assignNamesToTable2Sprites();
    void assignNamesToTable3Sprites();
    void assignNamesToTable4Sprites();
    void assignNamesToTable5Sprites();
    void assignNamesToTable6Sprites();
    void assignNamesToTable7Sprites();

    // One list per dish, in catalogue order; sized once, so handed-out pointers stay valid.
    std::vector<ItemKeyList> dishLists_;
    // Position i is restaurant i's icon list; the same seven lists for the whole run.
    std::vector<std::vector<SpritePtr>*> orderImages;
};

} // namespace qf
