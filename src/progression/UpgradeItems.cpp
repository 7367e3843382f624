/*
 * Draws one upgrade entry as locked, buyable or finished, and sends its tap to the manager. The
 * empty virtuals are hooks: a derived entry works out its stage in them and then calls
 * lockUpgradeHandling or changeStatusOfUpgradeItem to redraw. Locking clears isUnlocked, but the
 * other look does not set it, so the caller must set isUnlocked, unlockedNumber and priceOfUpgrade
 * itself.
 */
#include "progression/UpgradeItems.h"

#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"
#include "progression/UpgradeItemsManager.h"
#include "shell/SoundManager.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

#include <algorithm>

namespace qf {

QF_REGISTER_COMPONENT(UpgradeItems);

UpgradeItems::UpgradeItems() = default;
UpgradeItems::~UpgradeItems() = default;

void UpgradeItems::start() {
    // The listener holds a Ref and tests it, so a tap that comes after this component is gone does
    // nothing.
    Ref<UpgradeItems> self(this);
    if (auto* b = gameObject()->getComponent<Button>())
        b->addListener([self] {
            if (self) self->clickOnUpgrade();
        });
    updateStatusOfUpgrade();
}

void UpgradeItems::updateStatusOfUpgrade() {}
void UpgradeItems::levelNumberForRecommendation() {}
void UpgradeItems::upgradeClickedItem() {}

namespace {

void setFace(GameObject* button, const std::vector<SpritePtr>& faces, size_t i) {
    if (!button || i >= faces.size()) return;
    if (auto* img = button->getComponent<Image>()) img->sprite = faces[i];
}

void showChildren(GameObject* o, bool shown) {
    if (!o) return;
    for (int i = 0; i < o->childCount(); ++i) o->child(i)->setActive(shown);
}

} // namespace

// Only the children of priceInfo are hidden; the object itself stays, so its locked face can still
// be seen.
void UpgradeItems::lockUpgradeHandling() {
    setFace(priceInfo.get(), differentButtons, 0);
    showChildren(priceInfo.get(), false);
    if (auto* img = gameObject()->getComponent<Image>()) img->setEnabled(false);
    isUnlocked = false;
}

void UpgradeItems::changeStatusOfUpgradeItem(bool status) {
    // Runs before levelNumbersForUpgrade is read below, so an override can fill that list here.
    levelNumberForRecommendation();
    setFace(priceInfo.get(), differentButtons, 1);
    if (boxImage) boxImage->gameObject()->setActive(false);
    showChildren(priceInfo.get(), true);
    Image* self = gameObject()->getComponent<Image>();
    if (self) {
        self->setEnabled(true);
        // Stage 1 uses picture 0. At stage 0 the cast wraps to a huge index, which is why
        // unlockedNumber is tested as well as the list size.
        size_t i = static_cast<size_t>(unlockedNumber - 1);
        if (unlockedNumber >= 1 && i < upgradeImages.size()) self->sprite = upgradeImages[i];
    }
    if (status) {
        recommendItem(false);
        if (priceInfo) priceInfo->setActive(false);
        if (finishUpgradeImage) finishUpgradeImage->gameObject()->setActive(true);
        if (coinsInfoText) coinsInfoText->gameObject()->setActive(false);
        if (auto* b = gameObject()->getComponent<Button>()) b->interactable = false;
        isUpgradedComplete = true;
    } else {
        int chosen = GameEconomy::instance ? GameEconomy::instance->levelNumber : 0;
        size_t i = static_cast<size_t>(unlockedNumber - 1);
        // With thresholds 5 and 9 and unlockedNumber 2, the entry is recommended from level 9 on.
        // Below the threshold the marker keeps its earlier state.
        if (unlockedNumber >= 1 && i < levelNumbersForUpgrade.size() && chosen >= levelNumbersForUpgrade[i]) recommendItem(true);
        if (priceInfo) priceInfo->setActive(true);
        if (coinsInfoText) {
            coinsInfoText->gameObject()->setActive(true);
            coinsInfoText->text = std::to_string(priceOfUpgrade);
        }
        if (finishUpgradeImage) finishUpgradeImage->gameObject()->setActive(false);
        isUpgradedComplete = false;
    }
    // Has to follow the sprite change, because the native size is taken from the current sprite.
    if (self) self->setNativeSize();
    // The button was given the normal face above; this call repaints it as affordable when the
    // coins suffice.
    if (upgradeItemsManager) upgradeItemsManager->recommendOption(this);
}

GameObject* UpgradeItems::recommendationMarker() const {
    if (gameObject()->childCount() == 0) return nullptr;
    GameObject* first = gameObject()->child(0);
    return first->childCount() > 0 ? first->child(first->childCount() - 1) : nullptr;
}

void UpgradeItems::setMarkerShown(bool shown) {
    if (GameObject* m = recommendationMarker()) m->setActive(shown);
}

void UpgradeItems::recommendItem(bool shouldShow) {
    isRecommendationAvailable = shouldShow;
    setMarkerShown(shouldShow);
}

void UpgradeItems::clickOnUpgrade() {
    if (SoundManager* s = SoundManager::_instance) s->buttonSound(1.0f);
    if (upgradeItemsManager) upgradeItemsManager->clickOnItemForUpgrade(gameObject());
}

int UpgradeItems::progressLevel() const { return engine().prefs().getInt(GameConstants::levelNumber, 0); }

// With 500 coins held and lessThanHeld 50 the price becomes 450 and the gem price 30. With 30 held
// the price is 0. On false, price and marker are untouched.
bool UpgradeItems::guidedFirstUpgrade(int level, int stage, int lessThanHeld) {
    if (stage != 0 || progressLevel() != level) return false;
    setMarkerShown(true);
    int held = GameEconomy::instance ? GameEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME() : 0;
    // Never below 0: a negative price would pay the player for the upgrade.
    priceOfUpgrade = std::max(0, held - lessThanHeld);
    requiredGems = gemsFor(priceOfUpgrade);
    return true;
}

void UpgradeItems::visitFields(FieldVisitor& v) {
    // Prices, stages and level thresholds are not visited, so they must be set by code.
    Component::visitFields(v);
    v.field("upgradeItemsManager", upgradeItemsManager);
    v.field("upgradeImages", upgradeImages);
    v.field("advantageImage", advantageImage);
    v.field("quantityImage", quantityImage);
    v.field("differentButtons", differentButtons);
    v.field("finishUpgradeImage", finishUpgradeImage);
    v.field("priceInfo", priceInfo);
    v.field("coinsInfoText", coinsInfoText);
    v.field("boxImage", boxImage);
    v.field("tableNumber", tableNumber);
    v.field("nameOfItem", nameOfItem);
}

} // namespace qf
