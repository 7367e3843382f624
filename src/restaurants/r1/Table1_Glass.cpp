/*
 * Carries a glass through its round: asking the holder for a fill, being offered to the table when
 * full, and coming back empty to ask again. isFilled and isInFlight gate the serving, so an empty
 * or travelling glass is not offered. Subclasses supply only the keys and the price; the looks,
 * product id and requests are handled here.
 */
#include "restaurants/r1/Table1_Glass.h"

#include "catalogue/ProductsGame.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "kitchen/UpgradeStage.h"
#include "restaurants/r1/Table1.h"
#include "restaurants/r1/Table1_ReadyToServeItemHolder.h"
#include "tutorial/Tutorial.h"

namespace qf {

QF_REGISTER_COMPONENT(Table1_Glass);

Table1_Glass::Table1_Glass() = default;
Table1_Glass::~Table1_Glass() = default;

// Neutral defaults for a bare glass; Table1_Cake and Table1_Juice override all four.
std::string_view Table1_Glass::itemKey() const { return {}; }
std::string_view Table1_Glass::stageKey() const { return {}; }
std::string_view Table1_Glass::playedFlag() const { return {}; }
int Table1_Glass::currentPrice() const { return 0; }

Image* Table1_Glass::fillLayer() const {
    GameObject* o = gameObject();
    return o && o->childCount() > 0 ? o->child(0)->getComponent<Image>() : nullptr;
}

void Table1_Glass::onPointerClick() {
    // An unset flag reads as 0, so until the step has been played a tap leaves the tutorial
    // showing.
    if (engine().prefs().getInt(playedFlag(), 0) == 1 && Tutorial::instance) Tutorial::instance->offTutorial();
    ReadyToServeItems::onPointerClick();
}

void Table1_Glass::findId() {
    orderNames.clear();
    orderNames.emplace_back(itemKey());
    idOfProduct = ProductsGame::instance ? ProductsGame::instance->findIdsOfTable1(orderNames) : std::string();
    // Read afresh on each lookup, and serveOrder looks up before offering, so a changed price
    // counts from the next serving.
    priceOfServingItem = currentPrice();
}

void Table1_Glass::serveOrder() {
    if (!readyToserveItemHolder || !isFilled || isInFlight()) return;
    findId();
    if (table) table->clickedOnItemForServing(gameObject());
}

void Table1_Glass::onServingAction() {
    GameObject* o = gameObject();
    // Hidden while it is emptied and moved, then shown again once it is home.
    o->setActive(false);
    isSentToCustomer = false;
    if (Image* layer = fillLayer()) layer->setFillAmount(0.0f);
    isFilled = false;
    if (Table1_ReadyToServeItemHolder* holder = readyToserveItemHolder.get()) {
        // The last place in the holder's list is home: with three places, index 2. If the list is
        // empty or that place is unset, the holder's own position serves instead.
        const auto& places = holder->positionOfItem;
        GameObject* home = !places.empty() && places.back() ? places.back().get() : holder->gameObject();
        o->transform().setPosition(home->transform().position());
    }
    o->transform().localScale = {1.0f, 1.0f};
    o->setActive(true);
    // Asked last, when the glass is already marked empty and standing in its place.
    if (readyToserveItemHolder) readyToserveItemHolder->fillGlass(o);
}

void Table1_Glass::upgradeItem() {
    unlockNumber = UpgradeStage::read(stageKey());
    if (auto* image = getComponent<Image>()) {
        if (SpritePtr look = UpgradeStage::pick(upgradeImages, unlockNumber)) image->sprite = look;
        image->setNativeSize();
    }
    // Only the layer's picture and size change here; its fill amount is left as it was.
    if (Image* layer = fillLayer()) {
        if (SpritePtr look = UpgradeStage::pick(fillImages, unlockNumber)) layer->sprite = look;
        layer->setNativeSize();
    }
    findId();
    if (readyToserveItemHolder) readyToserveItemHolder->fillGlass(gameObject());
}

void Table1_Glass::visitFields(FieldVisitor& v) {
    ReadyToServeItems::visitFields(v);
    v.field("table", table);
    v.field("readyToserveItemHolder", readyToserveItemHolder);
    v.field("positionOfJug", positionOfJug);
    v.field("isFilled", isFilled);
    v.field("fillImages", fillImages);
}

} // namespace qf
