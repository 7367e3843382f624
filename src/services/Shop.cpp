/*
 * Sells boost packs for gems, switches the shop's panes, runs the info dialog and credits the gems
 * of a rewarded video. A pack index from 0 to 7 ties the selling code together: the name table,
 * the pack sizes, the stock accessors and the stock texts share one numbering, and the buy methods
 * merely pass their index to buyPack(). Balances and stocks live in GameEconomy, so the shop keeps
 * no copy and rewrites its texts from there. Scene buttons reach the operations through names
 * registered during static initialisation.
 */
#include "services/Shop.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Platform.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "shell/SceneActions.h"
#include "shell/SoundManager.h"
#include "shell/UI.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(Shop);

namespace {

SoundManager* sound() { return SoundManager::_instance; }

// Indexed by pack, so the order must follow the switches below. buyPack() uses these names in its
// log line.
const char* const packNames[Shop::packCount] = {
    "buyInstantBoost",       "buyNoBurntBoost",           "buyNoAngryCustomerBoost", "buydoubleCurrencyBoost",
    "buyExtraCustomerBoost", "buyExtraTimeInSecondsBoost", "buyAutoServeBoost",       "buySecondChanceBoost"};

// An index outside 0 to 7 gives size 0, which buyPack() refuses before any gems are taken.
int packSize(const GameEconomy& e, int pack) {
    switch (pack) {
    case 0: return e.instantBoostPack;
    case 1: return e.noBurntBoostPack;
    case 2: return e.noAngryBoostPack;
    case 3: return e.doubeleCoinsBoostPack;
    case 4: return e.extraCustomerPack;
    case 5: return e.extraTimePack;
    case 6: return e.autoServeBoostPack;
    case 7: return e.secondChancePack;
    }
    return 0;
}

// Called with an amount, these accessors change a stock; stockOf() calls the same names without
// one to read it. A new pack needs a case in both, one in packSize(), a name and a higher
// packCount.
void addStock(GameEconomy& e, int pack, int amount) {
    switch (pack) {
    case 0: e.SET_GET_TOTAL_BOOST_INSTANT_COOK(amount); break;
    case 1: e.SET_GET_TOTAL_BOOST_NO_BURN(amount); break;
    case 2: e.SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(amount); break;
    case 3: e.SET_GET_TOTAL_BOOST_DOUBLE_COINS(amount); break;
    case 4: e.SET_GET_TOTAL_EXTRA_CUSTOMER(amount); break;
    case 5: e.SET_GET_TOTAL_EXTRA_TIME_SECONDS(amount); break;
    case 6: e.SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(amount); break;
    case 7: e.SET_GET_TOTAL_SECOND_CHANCE(amount); break;
    }
}

// Scene buttons bind the shop's operations by name.
const bool registered = [] {
    using Fn = std::function<void(Shop&, const ActionArgs&)>;
    // The names are what scene bindings look up, so renaming one here breaks the buttons that use
    // it. Each entry picks the argument it needs: number is a pane index or a price, text is the
    // info to show.
    SceneActions& a = SceneActions::get();
    a.add<Shop>("clickOnEnableMode", Fn([](Shop& s, const ActionArgs& x) { s.clickOnEnableMode(x.number); }));
    a.add<Shop>("buyInstantBoost", Fn([](Shop& s, const ActionArgs& x) { s.buyInstantBoost(x.number); }));
    a.add<Shop>("buyNoBurntBoost", Fn([](Shop& s, const ActionArgs& x) { s.buyNoBurntBoost(x.number); }));
    a.add<Shop>("buyNoAngryCustomerBoost", Fn([](Shop& s, const ActionArgs& x) { s.buyNoAngryCustomerBoost(x.number); }));
    a.add<Shop>("buydoubleCurrencyBoost", Fn([](Shop& s, const ActionArgs& x) { s.buydoubleCurrencyBoost(x.number); }));
    a.add<Shop>("buyExtraCustomerBoost", Fn([](Shop& s, const ActionArgs& x) { s.buyExtraCustomerBoost(x.number); }));
    a.add<Shop>("buyExtraTimeInSecondsBoost",
                Fn([](Shop& s, const ActionArgs& x) { s.buyExtraTimeInSecondsBoost(x.number); }));
    a.add<Shop>("buyAutoServeBoost", Fn([](Shop& s, const ActionArgs& x) { s.buyAutoServeBoost(x.number); }));
    a.add<Shop>("buySecondChanceBoost", Fn([](Shop& s, const ActionArgs& x) { s.buySecondChanceBoost(x.number); }));
    a.add<Shop>("clickOnBoostInfo", Fn([](Shop& s, const ActionArgs& x) { s.clickOnBoostInfo(x.text); }));
    a.add<Shop>("clickOnOKbutton", Fn([](Shop& s, const ActionArgs&) { s.clickOnOKbutton(); }));
    a.add<Shop>("rewardOnRewardedVideo", Fn([](Shop& s, const ActionArgs&) { s.rewardOnRewardedVideo(); }));
    a.add<Shop>("updateBoosterText", Fn([](Shop& s, const ActionArgs&) { s.updateBoosterText(); }));
    return true;
}();

} // namespace

Shop::Shop() = default;
Shop::~Shop() = default;

// Static and read-only, so a stock can be read without a shop instance. An index outside 0 to 7
// reads as 0.
int Shop::stockOf(const GameEconomy& e, int pack) {
    switch (pack) {
    case 0: return e.SET_GET_TOTAL_BOOST_INSTANT_COOK();
    case 1: return e.SET_GET_TOTAL_BOOST_NO_BURN();
    case 2: return e.SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY();
    case 3: return e.SET_GET_TOTAL_BOOST_DOUBLE_COINS();
    case 4: return e.SET_GET_TOTAL_EXTRA_CUSTOMER();
    case 5: return e.SET_GET_TOTAL_EXTRA_TIME_SECONDS();
    case 6: return e.SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER();
    case 7: return e.SET_GET_TOTAL_SECOND_CHANCE();
    }
    return 0;
}

void Shop::showStock(int pack) {
    // A text list shorter than the packs leaves the rest unshown.
    if (pack < 0 || pack >= static_cast<int>(boostersText.size())) return;
    Text* t = boostersText[static_cast<size_t>(pack)].get();
    // Without an economy the text keeps whatever it showed before.
    if (t && GameEconomy::instance) t->text = std::to_string(stockOf(*GameEconomy::instance, pack));
}

void Shop::showStocks() {
    for (int i = 0; i < packCount; ++i) showStock(i);
}

// Every showing, not only the first: stocks change in play and on the wheel meanwhile.
void Shop::onEnable() { showStocks(); }

// Repeats the refresh of onEnable(), which leaves the texts untouched if no economy existed at
// that point.
void Shop::start() { showStocks(); }

// With number 2, pane 2 is activated and its tab gets sprite 0, while the other panes are switched
// off and their tabs get sprite 1. With fewer than two sprites the tabs keep their look, but the
// panes still switch.
void Shop::clickOnEnableMode(int number) {
    if (sound()) sound()->buttonSound(1.0f);
    for (size_t i = 0; i < gemsAndCoins.size(); ++i) {
        bool on = static_cast<int>(i) == number;
        if (i < coinsAndGemsImages.size() && coinsAndGemsImages[i] && whiteAndBlackSprites.size() >= 2)
            coinsAndGemsImages[i]->sprite = whiteAndBlackSprites[on ? 0 : 1];
        if (gemsAndCoins[i]) gemsAndCoins[i]->setActive(on);
    }
}

// Common path of all the buy methods; the price comes from the caller and the pack size from the
// economy. Without an economy nothing happens beyond the click sound.
void Shop::buyPack(int pack, int price) {
    if (sound()) sound()->buttonSound(1.0f);
    GameEconomy* e = GameEconomy::instance;
    if (!e) return;
    int size = packSize(*e, pack);
    // The size is checked together with the price, so that gems are never taken for an empty pack.
    if (price <= 0 || size <= 0) {
        // A price of 0 would give packs away, a negative one would add gems.
        engine().platform().log(std::string("Shop: ") + packNames[pack] + " sells nothing at price " +
                                std::to_string(price) + " and pack size " + std::to_string(size));
        return;
    }
    // With 30 gems and a price of 50 nothing is charged and the gems pane opens instead. With
    // exactly 50 the purchase goes through and leaves 0.
    if (e->SET_GET_TOTAL_GEMS_OF_GAME() < price) {
        clickOnEnableMode(gemsPane);
    } else {
        e->SUBTRACT_TOTAL_GEMS_OF_GAME(price);
        addStock(*e, pack, size);
        showStock(pack);
    }
    if (ui) ui->showGems();
}

// Each index here must match the pack's case in packSize(), addStock() and stockOf(); a mismatch
// would sell one boost under another's name.
void Shop::buyInstantBoost(int price) { buyPack(0, price); }
void Shop::buyNoBurntBoost(int price) { buyPack(1, price); }
void Shop::buyNoAngryCustomerBoost(int price) { buyPack(2, price); }
void Shop::buydoubleCurrencyBoost(int price) { buyPack(3, price); }
void Shop::buyExtraCustomerBoost(int price) { buyPack(4, price); }
void Shop::buyExtraTimeInSecondsBoost(int price) { buyPack(5, price); }
void Shop::buyAutoServeBoost(int price) { buyPack(6, price); }
void Shop::buySecondChanceBoost(int price) { buyPack(7, price); }

void Shop::clickOnBoostInfo(const std::string& info) {
    if (infoText) infoText->text = info;
    if (sound()) {
        sound()->buttonSound(1.0f);
        sound()->popUpSound(1.0f);
    }
    GameObject* d = infoDialogue.get();
    if (!d) return;
    // The dialog's parent is switched on first, because a child stays invisible under an inactive
    // parent.
    if (GameObject* back = d->parent()) back->setActive(true);
    d->setActive(true);
    // Each opening pops from the resting size; unscaled, since the kitchen's shop holds time at 0.
    TweenManager& tw = engine().tweens();
    // A pop left over from an earlier opening would keep driving the scale, so it is ended before
    // the size is reset.
    tw.kill(&d->transform());
    d->transform().localScale = {1.0f, 1.0f};
    Ref<GameObject> keep(d);
    // The dialog grows from 1.0 to 1.2 in 0.2 seconds and shrinks back in another 0.2. The Ref
    // covers a dialog destroyed before the second half begins.
    tw.scale(d->transform(), 1.2f, 0.2f).setUpdate(true).onComplete([keep] {
        if (keep) keep->engine().tweens().scale(keep->transform(), 1.0f, 0.2f).setUpdate(true);
    });
}

void Shop::clickOnOKbutton() {
    if (sound()) {
        sound()->buttonSound(1.0f);
        sound()->popUpSound(1.0f);
    }
    GameObject* d = infoDialogue.get();
    if (!d) return;
    // Closing in mid-pop would otherwise leave the dialog at some size between 1.0 and 1.2.
    engine().tweens().kill(&d->transform());
    d->transform().localScale = {1.0f, 1.0f};
    if (GameObject* back = d->parent()) back->setActive(false);
    d->setActive(false);
}

// Called by the rewarded-video button and by scene bindings. The gems are credited before
// showGems(), so the display picks up the new balance.
void Shop::rewardOnRewardedVideo() {
    if (GameEconomy::instance) GameEconomy::instance->SET_GET_TOTAL_GEMS_OF_GAME(gemsPerVideo);
    if (ui) ui->showGems();
    if (sound()) sound()->coinsAddSound(1.0f);
}

// Refreshes the texts owned by the UI; the shop's own stock texts are rewritten by showStocks().
void Shop::updateBoosterText() {
    if (ui) ui->updateBoosterText();
}

void Shop::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("gemsAndCoins", gemsAndCoins);
    v.field("coinsAndGemsImages", coinsAndGemsImages);
    v.field("whiteAndBlackSprites", whiteAndBlackSprites);
    v.field("boostersText", boostersText);
    v.field("infoDialogue", infoDialogue);
    v.field("infoText", infoText);
    v.field("ui", ui);
    v.field("freeCoinsButton", freeCoinsButton);
}

} // namespace qf
