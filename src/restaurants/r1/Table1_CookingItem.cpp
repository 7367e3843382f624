/*
 * Runs both roles of a main item with one component: a clickable tile that clones itself, and the
 * clones that go from stove to plate or bin. A tap on the tile makes a raw copy and asks the item
 * manager to put it on a stove. A later tap on that copy is routed by its cooked and burnt flags,
 * and only while it still occupies the stove. refreshItem prepares the tile's looks, price and key
 * for the stored stage.
 */
#include "restaurants/r1/Table1_CookingItem.h"

#include "engine/Animation.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "kitchen/UpgradeStage.h"
#include "restaurants/r1/Table1_ItemManager.h"
#include "shell/SoundManager.h"
#include "state/GameEconomy.h"
#include "tutorial/Tutorial.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_CookingItem);

namespace {

void offTutorial() {
    if (Tutorial::instance) Tutorial::instance->offTutorial();
}

// The first child is the layer drawn over the item; an item without children yields null.
Image* lookOf(GameObject* o) { return o && o->childCount() > 0 ? o->child(0)->getComponent<Image>() : nullptr; }

} // namespace

Table1_CookingItem::Table1_CookingItem() = default;
Table1_CookingItem::~Table1_CookingItem() = default;

void Table1_CookingItem::onPointerClick() {
    if (isClickable && !isCooked && !isBurnt) {
        makeRawCopy();
        return;
    }
    // Only a copy still on its stove moves on: once plated or thrown away it has left the
    // stove, and a tap that still reaches it must not send it anywhere again.
    if (!occupiesStove) return;
    // A raw copy still on the stove matches neither branch, so tapping it does nothing.
    if (isCooked) {
        if (!HastutorialRun) offTutorial();
        if (itemManager) itemManager->placeMeatInPlate(gameObject());
    } else if (isBurnt) {
        throwAway();
    }
}

void Table1_CookingItem::makeRawCopy() {
    // The tile hides the tutorial on its first tap only.
    if (!HastutorialRun) {
        HastutorialRun = true;
        offTutorial();
    }
    GameObject* tile = gameObject();
    // Scale and animation are settled before cloning, so the copy is not taken in mid-animation.
    tile->transform().localScale = {1.0f, 1.0f};
    if (auto* anim = getComponent<Animation>()) anim->stop();
    GameObject* copy = engine().instantiate(*tile, tile->parent());
    itemClone = copy;
    copy->transform().setPosition(tile->transform().position());
    copy->transform().localRotation = 0.0f;
    if (auto* raw = copy->getComponent<Table1_CookingItem>()) {
        raw->isClickable = false;
        // The tile's flag is already true when it is cloned; clearing it lets the copy's own tap,
        // once cooked, hide the tutorial.
        raw->HastutorialRun = false;
    }
    if (Image* cooked = lookOf(copy)) {
        if (imagesTransforamtion.size() > 1) cooked->sprite = imagesTransforamtion[1];
        cooked->setNativeSize();
    }
    if (auto* image = copy->getComponent<Image>()) {
        if (!imagesTransforamtion.empty()) image->sprite = imagesTransforamtion[0];
        image->setNativeSize();
    }
    // Applied after the native sizes: a picture 100 wide shows 70 wide within its parent.
    copy->transform().localScale = {copyScale, copyScale};
    setPrice();
    if (itemManager) itemManager->assignMeatToStove(copy);
    else engine().destroy(copy);
}

void Table1_CookingItem::throwAway() {
    if (SoundManager::_instance) SoundManager::_instance->trashSound(1.0f);
    // Comes before the manager check, so the stove is released even when there is no manager.
    doFreeStove();
    if (!itemManager) return;
    if (GameEconomy::instance) itemManager->itemIsInBin(GameEconomy::instance->binStatusNumber);
    itemManager->trashItem(gameObject());
}

void Table1_CookingItem::doFreeStove() { CookingItem::doFreeStove(); }

void Table1_CookingItem::refreshItem(std::string_view stageKey, int price, std::string_view itemKey) {
    upgradeNumber = UpgradeStage::read(stageKey);
    if (auto* image = getComponent<Image>())
        if (SpritePtr look = UpgradeStage::pick(itemUpgradeRaw, upgradeNumber)) image->sprite = look;
    itemInPlateImage = UpgradeStage::pick(itemUpgradeInPlate, upgradeNumber);
    useLooksOfStage(upgradeNumber);
    priceOfItem = price;
    nameOfItem = std::string(itemKey);
}

void Table1_CookingItem::visitFields(FieldVisitor& v) {
    CookingItem::visitFields(v);
    v.field("itemManager", itemManager);
}

} // namespace qf
