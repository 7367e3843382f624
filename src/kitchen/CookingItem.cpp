/*
 * Handles the state a cooking item shares with its stove and the sprites it shows at each upgrade
 * stage. The stove link lasts until doFreeStove clears it, and useLooksOfStage fills the sprite
 * list in use from one of three stored looks.
 */
#include "kitchen/CookingItem.h"

#include "engine/Animation.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "kitchen/Stove.h"
#include "kitchen/UpgradeStage.h"

#include <algorithm>

namespace qf {

QF_REGISTER_COMPONENT(CookingItem);

CookingItem::CookingItem() = default;
CookingItem::~CookingItem() = default;

void CookingItem::disableTouch() { isClickable = false; }
void CookingItem::enaableTouch() { isClickable = true; }

void CookingItem::doFreeStove() {
    Stove* stove = occupiesStove.get();
    // A repeated call ends here, because the first one cleared the link.
    if (!stove) return;
    stove->doFreeStoves();
    if (auto* anim = getComponent<Animation>()) anim->stop();
    occupiesStove.reset();
}

void CookingItem::useLooksOfStage(int stage) {
    const std::vector<SpritePtr>* looks[] = {&Upgraded0mages, &Upgraded1Images, &upgraded2Images};
    const std::vector<SpritePtr>& chosen = *looks[UpgradeStage::index(stage, 3)];
    // The list grows but never shrinks: with 3 sprites in use and 2 in the chosen look, the third
    // stays as it was.
    imagesTransforamtion.resize(std::max(imagesTransforamtion.size(), chosen.size()));
    for (size_t i = 0; i < chosen.size(); ++i) imagesTransforamtion[i] = chosen[i];
}

void CookingItem::visitFields(FieldVisitor& v) {
    Item::visitFields(v);
    v.field("occupiesStove", occupiesStove);
    v.field("itemClone", itemClone);
    v.field("imagesTransforamtion", imagesTransforamtion);
    v.field("Upgraded0mages", Upgraded0mages);
    v.field("Upgraded1Images", Upgraded1Images);
    v.field("upgraded2Images", upgraded2Images);
    v.field("isCooked", isCooked);
    v.field("isBurnt", isBurnt);
    v.field("HastutorialRun", HastutorialRun);
    v.field("unlockedNumber", unlockedNumber);
}

} // namespace qf
