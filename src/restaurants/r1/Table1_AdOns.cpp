/*
 * Answers a tap on an add-on tile by cloning the tile, giving the clone its plate look and handing
 * it to the item manager. The tile itself stays where it is and can be tapped again. refreshTile
 * sets up what a tap relies on: it reads the stored stage and from it picks itemInPlateImage, the
 * sprite the clone will wear.
 */
#include "restaurants/r1/Table1_AdOns.h"

#include "engine/Animation.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "kitchen/UpgradeStage.h"
#include "restaurants/r1/Table1_ItemManager.h"
#include "tutorial/Tutorial.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_AdOns);

Table1_AdOns::Table1_AdOns() = default;
Table1_AdOns::~Table1_AdOns() = default;

void Table1_AdOns::onPointerClick() {
    if (!isClickable) return;
    if (Tutorial::instance) Tutorial::instance->offTutorial();
    if (auto* anim = getComponent<Animation>()) anim->play("Click Item");
    GameObject* tile = gameObject();
    GameObject* copy = engine().instantiate(*tile, tile->parent());
    copy->transform().setPosition(tile->transform().position());
    copy->transform().localRotation = 0.0f;
    auto* addOn = copy->getComponent<Table1_AdOns>();
    if (addOn) {
        // The clone carries this same component, so left clickable it could spawn further copies
        // when tapped.
        addOn->isClickable = false;
        if (addOn->unlockParticles) addOn->unlockParticles->setActive(false);
    }
    if (auto* image = copy->getComponent<Image>()) {
        image->sprite = itemInPlateImage;
        image->setNativeSize();
    }
    copy->setHandlesTaps(false);
    setPrice();
    // Without a manager nothing would take the copy, so it is destroyed instead of being left
    // lying over the tile.
    if (itemManager) itemManager->placeItemInPlate(copy);
    else engine().destroy(copy);
}

void Table1_AdOns::refreshTile(std::string_view stageKey, int price, std::string_view itemKey) {
    DoActiveItems();
    upgradeNumber = UpgradeStage::read(stageKey);
    itemInPlateImage = UpgradeStage::pick(itemUpgradeInPlate, upgradeNumber);
    // A stage without a raw picture leaves the present sprite in place.
    if (auto* image = getComponent<Image>())
        if (SpritePtr look = UpgradeStage::pick(itemUpgradeRaw, upgradeNumber)) image->sprite = look;
    priceOfItem = price;
    nameOfItem = std::string(itemKey);
}

void Table1_AdOns::visitFields(FieldVisitor& v) {
    AdOns::visitFields(v);
    v.field("itemManager", itemManager);
}

} // namespace qf
