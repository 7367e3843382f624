// Hands restaurant 1's order icons, in the look of each item's upgrade stage, to the dish catalogue.
#pragma once

#include "engine/Assets.h"
#include "kitchen/OrderImagesHandler.h"

#include <vector>

namespace qf {

class Table1_OrderImagesHandler : public OrderImagesHandler {
    QF_COMPONENT(Table1_OrderImagesHandler)
public:
    Table1_OrderImagesHandler();
    ~Table1_OrderImagesHandler() override;

    SpritePtr table1OctopusPlateSprite;
    SpritePtr table1CuttleFishPlateSprite;
    // One sprite per upgrade stage 0, 1 and 2.
    std::vector<SpritePtr> table1OctopusSprite;
    std::vector<SpritePtr> table1CuttleFishSprite;
    std::vector<SpritePtr> table1OctopusSaladSprite;
    std::vector<SpritePtr> table1CuttleFishSaladSprite;
    std::vector<SpritePtr> table1CuttleFishSauceSprite;
    std::vector<SpritePtr> table1OctopusSandwichSprite;
    std::vector<SpritePtr> table1juiceSprite;
    std::vector<SpritePtr> table1CakeSprite;
    std::vector<SpritePtr> table1OctopusFriesSprite;
    std::vector<SpritePtr> table1CuttleFishBreadSprite;

    void LoadOrderImages() override;

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
