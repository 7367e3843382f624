/*
 * Copies restaurant 1's order icons into the shared dish catalogue, then runs the shared loading.
 * The plates have one fixed picture each, while the other icons are picked from a list by the
 * stage stored under the item's upgrade key. The lists are filled through visitFields, so they
 * must be in place before LoadOrderImages runs.
 */
#include "restaurants/r1/Table1_OrderImagesHandler.h"

#include "catalogue/ProductsGame.h"
#include "engine/ComponentRegistry.h"
#include "kitchen/UpgradeStage.h"
#include "state/GameConstants.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_OrderImagesHandler);

Table1_OrderImagesHandler::Table1_OrderImagesHandler() = default;
Table1_OrderImagesHandler::~Table1_OrderImagesHandler() = default;

void Table1_OrderImagesHandler::LoadOrderImages() {
    if (ProductsGame* catalogue = ProductsGame::instance) {
        using C = GameConstants;
        // Plates have no list of looks, so their sprites are copied whatever stage is stored.
        catalogue->table1OctopusPlateSprite = table1OctopusPlateSprite;
        catalogue->table1CuttleFishPlateSprite = table1CuttleFishPlateSprite;
        struct Line {
            // The members are references: looks avoids copying a list, and field points straight
            // into the catalogue, so the table must not outlive this block.
            const std::vector<SpritePtr>& looks;
            std::string_view stageKey;
            SpritePtr& field;
        };
        // The juice and the cake follow their machine's stage.
        const Line lines[] = {
            {table1OctopusSprite, C::upgradeTable1Octopus, catalogue->table1OctopusSprite},
            {table1CuttleFishSprite, C::upgradeTable1CuttleFish, catalogue->table1CuttleFishSprite},
            {table1OctopusSaladSprite, C::upgradeTable1OctopusSalad, catalogue->table1OctopusSaladSprite},
            {table1CuttleFishSaladSprite, C::upgradeTable1CuttleFishSalad, catalogue->table1CuttleFishSaladSprite},
            {table1CuttleFishSauceSprite, C::upgradeTable1CuttleFishSauce, catalogue->table1CuttleFishSauceSprite},
            {table1OctopusSandwichSprite, C::upgradeTable1OctopusSandwich, catalogue->table1OctopusSandwichSprite},
            {table1juiceSprite, C::upgradeTable1JuicerMachine, catalogue->table1juiceSprite},
            {table1CakeSprite, C::upgradeTable1CakeMaker, catalogue->table1CakeSprite},
            {table1OctopusFriesSprite, C::upgradeTable1OctopusFries, catalogue->table1OctopusFriesSprite},
            {table1CuttleFishBreadSprite, C::upgradeTable1CuttleFishBread, catalogue->table1CuttleFishBreadSprite},
        };
        // Writing through field changes the catalogue itself, even though the line is const. With
        // stage 1 stored for the octopus, for example, its second sprite lands in
        // catalogue->table1OctopusSprite.
        for (const Line& line : lines) line.field = UpgradeStage::pick(line.looks, UpgradeStage::read(line.stageKey));
    }
    // Comes after the catalogue is filled, and runs even when there is no catalogue.
    OrderImagesHandler::LoadOrderImages();
}

void Table1_OrderImagesHandler::visitFields(FieldVisitor& v) {
    OrderImagesHandler::visitFields(v);
    v.field("table1OctopusPlateSprite", table1OctopusPlateSprite);
    v.field("table1CuttleFishPlateSprite", table1CuttleFishPlateSprite);
    v.field("table1OctopusSprite", table1OctopusSprite);
    v.field("table1CuttleFishSprite", table1CuttleFishSprite);
    v.field("table1OctopusSaladSprite", table1OctopusSaladSprite);
    v.field("table1CuttleFishSaladSprite", table1CuttleFishSaladSprite);
    v.field("table1CuttleFishSauceSprite", table1CuttleFishSauceSprite);
    v.field("table1OctopusSandwichSprite", table1OctopusSandwichSprite);
    v.field("table1juiceSprite", table1juiceSprite);
    v.field("table1CakeSprite", table1CakeSprite);
    v.field("table1OctopusFriesSprite", table1OctopusFriesSprite);
    v.field("table1CuttleFishBreadSprite", table1CuttleFishBreadSprite);
}

} // namespace qf
