/*
 * Sells boosts for gems and switches on the selected ones. A boost button with no stock calls
 * clickOnBoosts, which fills the dialog and records the price, boost number and okStatus;
 * clickOnOkButton later works from those recorded values, then either buys and selects the boost
 * or leads to the shop. Closing is shared by the dialogs and finishes in an animation callback,
 * where okStatus decides whether the host screen returns. Apart from the buying,
 * activeAnyPowerUpAvailable turns stored selection flags into used stock and running boosts.
 */
#include "progression/BoostsManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "progression/Boosts.h"
#include "services/Shop.h"
#include "shell/SceneActions.h"
#include "shell/SoundManager.h"
#include "shell/UI.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "tutorial/Tutorial.h"

#include <array>
#include <functional>
#include <string_view>

namespace qf {

QF_REGISTER_COMPONENT(BoostsManager);

namespace {
// The buy and information dialogs' buttons.
const bool actionsRegistered = [] {
    using Fn = std::function<void(BoostsManager&, const ActionArgs&)>;
    SceneActions& a = SceneActions::get();
    a.add<BoostsManager>("clickOnOkButton", Fn([](BoostsManager& m, const ActionArgs&) { m.clickOnOkButton(); }));
    a.add<BoostsManager>("clickOnCrossButtonOfBoost",
                         Fn([](BoostsManager& m, const ActionArgs&) { m.clickOnCrossButtonOfBoost(); }));
    a.add<BoostsManager>("clickOnCrossButtn", Fn([](BoostsManager& m, const ActionArgs& x) { m.clickOnCrossButtn(x.object); }));
    return true;
}();
} // namespace

BoostsManager::BoostsManager() = default;
BoostsManager::~BoostsManager() = default;

namespace {
SoundManager* sound() { return SoundManager::_instance; }
// Without an economy the balance counts as 0, so a boost with a price is shown as too expensive.
int gemsHeld() { return GameEconomy::instance ? GameEconomy::instance->SET_GET_TOTAL_GEMS_OF_GAME() : 0; }
void setShown(const Ref<GameObject>& o, bool on) {
    if (o) o->setActive(on);
}
} // namespace

void BoostsManager::awake() { positionStatus.assign(positions.size(), false); }

void BoostsManager::updateBoosts() {
    for (auto& b : boosts)
        if (b) b->updateBoosts();
}

void BoostsManager::updateBoosterText() { updateBoosts(); }

void BoostsManager::showRecomendBoost(const std::string& levelNumber) {
    for (auto& b : boosts)
        if (b) b->showRecomendIfNeeded(levelNumber);
}

// The parent is switched on as well, because a child of an inactive object would stay invisible.
void BoostsManager::open(GameObject* dialogue) {
    if (!dialogue) return;
    if (GameObject* p = dialogue->parent()) p->setActive(true);
    dialogue->setActive(true);
    UI::popScale(dialogue, 1.2f, 0.2f);
}

// Sets up the dialog for one boost and remembers it for the confirm. Each branch sets both the
// shown and the hidden parts, since the same dialog objects are reused from one opening to the
// next.
void BoostsManager::clickOnBoosts(Boosts* boost, bool isFirstTry) {
    if (!boost) return;
    if (ui) ui->hideTargetScreen();
    boostedItem = boost;
    boostNumberSelected = boost->boostNumber;
    if (isFirstTry) {
        setShown(getFreeButton, true);
        // A "Need" line or buy button left from an earlier opening has nothing to do with a
        // free offer; the free button takes the buy buttons' place.
        setShown(moreGemsRequiredObject, false);
        setShown(buyBoostButton, false);
        if (textOfInformation) textOfInformation->text.clear();
        if (Tutorial::instance) Tutorial::instance->MoveHandOnPositionAndClick(buyGemsButton.get());
        // A price of 0 lets the confirm pass without gems and also tells clickOnOkButton that this
        // was the free try.
        boostsReqCoins = 0;
        okStatus = 1;
    } else {
        boostsReqCoins = boost->priceOfBoost;
        if (priceText) priceText->text = std::to_string(boostsReqCoins);
        int gems = gemsHeld();
        // Having exactly the price is enough. With a price of 30 and 12 gems the line reads "Need
        // 18" and okStatus becomes 2; with 30 gems the buy button is shown.
        if (gems < boostsReqCoins) {
            if (textForStatment) textForStatment->text = boost->textForStatemt;
            moreGemsRequired = boostsReqCoins - gems;
            if (textOfInformation) textOfInformation->text = "Need " + std::to_string(moreGemsRequired);
            setShown(moreGemsRequiredObject, true);
            setShown(buyGemsButton, true);
            setShown(buyBoostButton, false);
            okStatus = 2;
        } else {
            okStatus = 1;
            if (textOfInformation) textOfInformation->text.clear();
            if (priceText) priceText->gameObject()->setActive(true);
            setShown(moreGemsRequiredObject, false);
            setShown(buyGemsButton, false);
            setShown(buyBoostButton, true);
        }
        setShown(getFreeButton, false);
    }
    setShown(dialogueInformationPart, true);
    if (textForStatment) textForStatment->text = boost->textForStatemt;
    // Arms the confirm for this opening; clickOnOkButton and clickOnCrossButtonOfBoost disarm it.
    offerOpen_ = true;
    open(bootsDialogue.get());
}

void BoostsManager::showInformation(const std::string& unlockReqString) {
    // With okStatus 1, closing the information dialog brings the target screen back, whatever the
    // last offer left there.
    okStatus = 1;
    if (ui) ui->hideTargetScreen();
    if (informationOfunlockItem) informationOfunlockItem->text = unlockReqString;
    open(dialogueInformation.get());
}

// Takes the offer once. The dialog starts closing before the gems are checked, so it goes away on
// a purchase and on the way to the shop alike.
void BoostsManager::clickOnOkButton() {
    // The dialog takes 0.4 s to close; taps in that time must not buy again.
    if (!offerOpen_) return;
    offerOpen_ = false;
    engine().time().setTimeScale(1.0f);
    if (Tutorial::instance) Tutorial::instance->offTutorial();
    clickOnCrossButtn(bootsDialogue.get());
    GameEconomy* economy = GameEconomy::instance;
    // The balance is read again here, not taken from the opening. Without an economy the purchase
    // is skipped and the shop opens.
    if (economy && economy->SET_GET_TOTAL_GEMS_OF_GAME() >= boostsReqCoins) {
        economy->SUBTRACT_TOTAL_GEMS_OF_GAME(boostsReqCoins);
        // The stock has to grow before boostItem selects the boost, so the selection is backed by
        // the item just bought.
        increaseBoostNumber();
        if (ui) ui->showGems();
        if (sound()) sound()->powerUpActiveSound(1.0f);
        if (Boosts* b = boostedItem.get()) {
            // The free first try is one purchase.
            if (boostsReqCoins == 0) b->isFirstTry = false;
            b->boostItem();
        }
        return;
    }
    Ref<GameObject> dialogue = bootsDialogue;
    if (dialogueInformationPart)
        engine().tweens().scale(dialogueInformationPart->transform(), 1.0f, 0.4f).onComplete([dialogue] {
            if (dialogue && dialogue->parent()) dialogue->parent()->setActive(false);
        });
    else if (dialogue && dialogue->parent())
        dialogue->parent()->setActive(false);
    if (ui) {
        if (ui->shopDialogue)
            if (Shop* shop = ui->shopDialogue->getComponent<Shop>()) shop->clickOnEnableMode(3);
        ui->openShopDialogue(nullptr);
    }
}

// Closes whichever dialog it is given. With null it still resets the time scale and plays the
// sounds, then stops.
void BoostsManager::clickOnCrossButtn(GameObject* dialogue) {
    engine().time().setTimeScale(1.0f);
    if (sound()) {
        sound()->buttonSound(1.0f);
        sound()->popDownSound(1.0f);
    }
    if (!dialogue) return;
    // The callback runs when the animation ends, so it holds references and tests both again: the
    // dialog or this manager may be gone by then.
    Ref<GameObject> d(dialogue);
    Ref<BoostsManager> self(this);
    UI::popScale(dialogue, 1.2f, 0.2f, [d, self] {
        if (d) d->setActive(false);
        BoostsManager* m = self.get();
        if (!m) return;
        setShown(m->getFreeButton, false);
        if (m->priceText) m->priceText->gameObject()->setActive(false);
        // After a confirm with gems missing, okStatus is 2 and the target screen stays hidden
        // because the shop is opening. The dialog's own cross sets shouldTargetScreenShow, which
        // overrides that for one closing.
        if (m->okStatus == 1 || m->shouldTargetScreenShow) {
            m->shouldTargetScreenShow = false;
            if (m->ui) m->ui->showTargetScreen();
        }
    });
}

// The flag must be set before the closing starts, or giving up an offer with okStatus 2 would
// leave the target screen hidden.
void BoostsManager::clickOnCrossButtonOfBoost() {
    engine().time().setTimeScale(1.0f);
    shouldTargetScreenShow = true;
    offerOpen_ = false;
    clickOnCrossButtn(bootsDialogue.get());
}

void BoostsManager::increaseBoostNumber() {
    GameEconomy* e = GameEconomy::instance;
    if (!e) return;
    // This numbering is not the power-up number: instant cook is 1 here but 2 in boosts and
    // powerUpImages, and no customer angry is 3 here but 0 there. Another number adds nothing.
    switch (boostNumberSelected) {
    case 1: e->SET_GET_TOTAL_BOOST_INSTANT_COOK(1); break;
    case 2: e->SET_GET_TOTAL_BOOST_NO_BURN(1); break;
    case 3: e->SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(1); break;
    case 4: e->SET_GET_TOTAL_BOOST_DOUBLE_COINS(1); break;
    case 5: e->SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(1); break;
    default: break;
    }
}

void BoostsManager::activeAnyPowerUpAvailable() {
    using Stock = int (GameEconomy::*)() const;
    using Subtract = void (GameEconomy::*)(int);
    // Pairs a selection flag with the getter and subtractor of the same stock; a mixed-up row
    // would charge the wrong boost. The casts below pick the getter without arguments from the
    // overloads.
    struct Boost {
        std::string_view flag;
        Stock stock;
        Subtract subtract;
    };
    // Indexed by power-up number.
    static const std::array<Boost, 5> flagged{{
        {GameConstants::noAngryCustomer, static_cast<Stock>(&GameEconomy::SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY),
         &GameEconomy::SUBTRACT_TOTAL_BOOST_NO_CUSTOMER_ANGRY},
        {GameConstants::noBurnStove, static_cast<Stock>(&GameEconomy::SET_GET_TOTAL_BOOST_NO_BURN),
         &GameEconomy::SUBTRACT_TOTAL_BOOST_NO_BURN},
        {GameConstants::instantCooking, static_cast<Stock>(&GameEconomy::SET_GET_TOTAL_BOOST_INSTANT_COOK),
         &GameEconomy::SUBTRACT_TOTAL_BOOST_INSTANT_COOK},
        {GameConstants::doubleCoins, static_cast<Stock>(&GameEconomy::SET_GET_TOTAL_BOOST_DOUBLE_COINS),
         &GameEconomy::SUBTRACT_TOTAL_BOOST_DOUBLE_COINS},
        {GameConstants::autoServeCustomers, static_cast<Stock>(&GameEconomy::SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER),
         &GameEconomy::SUBTRACT_TOTAL_BOOST_AUTO_SERVE_CUSTOMER},
    }};
    PreferenceStore& prefs = engine().prefs();
    GameEconomy* economy = GameEconomy::instance;
    for (size_t n = 0; n < flagged.size(); ++n) {
        if (prefs.getInt(flagged[n].flag, 0) != 1) continue;
        // Clearing the flag first means one selection is used at most once, even if this runs
        // again.
        prefs.setInt(flagged[n].flag, 0);
        // A flag left over with nothing in stock (used up elsewhere, or an edited save) is
        // only cleared: a boost is never used on credit.
        if (!economy || (economy->*flagged[n].stock)() <= 0) continue;
        (economy->*flagged[n].subtract)(1);
        activePowerUp(static_cast<int>(n));
    }
}

// Switches a boost on without looking at flags or stock; activeAnyPowerUpAvailable has settled
// those before the call.
void BoostsManager::activePowerUp(int powerUpNumber) {
    if (positionStatus.size() != positions.size()) positionStatus.resize(positions.size(), false);
    size_t slot = 0;
    // Takes the first free slot, so icons line up in the order boosts are switched on: with
    // power-ups 0 and 3 flagged and two free positions, 0 goes to the first and 3 to the second.
    for (size_t i = 0; i < positionStatus.size(); ++i)
        if (!positionStatus[i]) {
            positionStatus[i] = true;
            slot = i;
            break;
        }
    if (ui) ui->activePowerUp(powerUpNumber);
    bool known = powerUpNumber >= 0;
    size_t n = static_cast<size_t>(powerUpNumber);
    if (known && n < boosts.size() && boosts[n]) boosts[n]->boostItemUnderUse();
    // A negative number or one past the list gives no icon, and the steps that need one are
    // skipped.
    Image* icon = known && n < powerUpImages.size() ? powerUpImages[n].get() : nullptr;
    if (icon) icon->gameObject()->setActive(true);
    if (sound()) sound()->powerUpActiveSound(1.0f);
    if (icon && slot < positions.size() && positions[slot])
        engine().tweens().move(icon->transform(), positions[slot]->transform().position(), 1.0f);
}

// The state of the current offer and the taken slots are left out; they are filled while the
// screen runs.
void BoostsManager::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("ui", ui);
    v.field("boosts", boosts);
    v.field("bootsDialogue", bootsDialogue);
    v.field("dialogueInformationPart", dialogueInformationPart);
    v.field("dialogueInformation", dialogueInformation);
    v.field("moreGemsRequiredObject", moreGemsRequiredObject);
    v.field("buyGemsButton", buyGemsButton);
    v.field("buyBoostButton", buyBoostButton);
    v.field("getFreeButton", getFreeButton);
    v.field("powerUpImages", powerUpImages);
    v.field("textForStatment", textForStatment);
    v.field("textOfInformation", textOfInformation);
    v.field("informationOfunlockItem", informationOfunlockItem);
    v.field("priceText", priceText);
    v.field("positions", positions);
}

} // namespace qf
