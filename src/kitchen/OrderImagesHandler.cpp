/*
 * Asks the dish catalogue to load the icons for GameEconomy's gpNumber, and does nothing while
 * either singleton is missing.
 */
#include "kitchen/OrderImagesHandler.h"

#include "catalogue/ProductsGame.h"
#include "engine/ComponentRegistry.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(OrderImagesHandler);

void OrderImagesHandler::LoadOrderImages() {
    if (ProductsGame::instance && GameEconomy::instance)
        ProductsGame::instance->loadTableStuff(GameEconomy::instance->gpNumber);
}

} // namespace qf
