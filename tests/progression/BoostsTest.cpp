// Boost buttons and their manager: open levels, first-use offer, select and deselect, buying, and using the flags.
#include "progression/ProgressionHarness.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "progression/BoostsManager.h"
#include "progression/PowerUpBoosts.h"
#include "services/Shop.h"
#include "state/GameConstants.h"

#include <array>

namespace qf::test {
namespace {

// Wires up the manager, shop and dialogs once per test, but leaves the boost buttons to
// buildButtons, because whether a button is open depends on the level stored when it starts. Two
// numberings meet here: the power-up number is the index in manager->boosts and powerUpImages,
// while boostNumber tells the manager which stock a purchase goes to.
class BoostsTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        shop = screen->shopDialogue->addComponent<Shop>();
        // Five panes are needed because the tests address them by index; the boost pane is number
        // 3.
        for (int i = 0; i < 5; ++i) shop->gemsAndCoins.push_back(make("Pane" + std::to_string(i), screen->shopDialogue.get()));
        backdrop = make("Target Backdrop", canvas);
        target = make("Target Screen", backdrop);
        manager = make("Boosts", canvas)->addComponent<BoostsManager>();
        manager->ui = screen;
        screen->boostManager = manager;
        dialog = make("Boost Dialog", backdrop);
        // Hidden at the start, so an active dialog later means that the manager opened it.
        dialog->setActive(false);
        manager->bootsDialogue = dialog;
        manager->dialogueInformationPart = make("Information Part", dialog);
        manager->moreGemsRequiredObject = make("More Gems", dialog);
        manager->buyGemsButton = make("Buy Gems", dialog);
        manager->buyBoostButton = make("Buy Boost", dialog);
        manager->getFreeButton = make("Get Free", dialog);
        manager->textForStatment = make("Statement", dialog)->addComponent<Text>();
        manager->textOfInformation = make("Information", dialog)->addComponent<Text>();
        manager->priceText = make("Price", dialog)->addComponent<Text>();
        GameObject* info = make("Boost Information", backdrop);
        info->setActive(false);
        manager->dialogueInformation = info;
        manager->informationOfunlockItem = make("Unlock Text", info)->addComponent<Text>();
        // Three slots for five icons, at x = 100, 200 and 300, so that tests can tell by position
        // which slot an icon took.
        for (int i = 0; i < 3; ++i) {
            GameObject* slot = make("Slot" + std::to_string(i), canvas);
            slot->transform().setPosition({100.0f * static_cast<float>(i + 1), 400.0f});
            manager->positions.push_back(slot);
        }
        for (int i = 0; i < 5; ++i) {
            GameObject* icon = make("PowerUp" + std::to_string(i), canvas);
            // Icons are stored by power-up number and stay hidden until their boost is used.
            icon->setActive(false);
            manager->powerUpImages.push_back(icon->addComponent<Image>());
        }
    }

    // The five buttons by power-up number, made as a target screen opening would make them.
    void buildButtons(int levelNumber) {
        // Must be stored before the buttons start, since they decide then whether they are open.
        prefs().setInt(GameConstants::levelNumber, levelNumber);
        // Removes the buttons of an earlier call, skipping entries whose object is already gone.
        // The list is then emptied so that the indexes start at 0 again.
        for (auto& b : manager->boosts)
            if (b) engine().destroy(b->gameObject());
        manager->boosts.clear();
        // The order of these calls sets the power-up number and the argument sets boostNumber.
        // Instant cook, for example, is power-up 2 but purchase number 1.
        add<NoAngryCustomerBoost>(3);
        add<SaveBurnBoost>(2);
        add<InstantCookBoost>(1);
        add<DoubleCoinsBoost>(4);
        add<AutoServeCustomerBoost>(5);
        // The new buttons start in this frame; their open state, price and first-use offer can be
        // read only after it.
        step();
    }
    template <class T>
    void add(int boostNumber) {
        GameObject* o = make(std::string(T::staticTypeName()), target);
        o->addComponent<Image>();
        o->addComponent<Button>();
        // Must be the first child and the badge the second, because selected() and badgeShown()
        // find them by index.
        make("Selected", o)->setActive(false);
        GameObject* badge = make("Badge", o);
        badge->setActive(false);
        T* b = o->addComponent<T>();
        b->boostsManager = manager;
        b->boostNumber = boostNumber;
        // The face for an open boost. The image starts without a sprite, so a sprite on it later
        // shows that the button opened.
        b->changeImage = sprite(std::string("open-") + T::staticTypeName());
        b->textForNumberOfBoosts = make("Count", badge)->addComponent<Text>();
        b->Recomended = make("Recommended", o);
        b->textForStatemt = std::string("About ") + T::staticTypeName();
        b->unlockReqString = std::string("Opens later: ") + T::staticTypeName();
        manager->boosts.push_back(b);
    }
    // Takes the power-up number, 0 to 4, without a range check, and not the boostNumber.
    Boosts* boost(int powerUp) { return manager->boosts[static_cast<size_t>(powerUp)].get(); }
    static bool selected(Boosts* b) { return b->gameObject()->child(0)->activeSelf(); }
    static bool badgeShown(Boosts* b) { return b->gameObject()->child(1)->activeSelf(); }
    // Counts exact matches in the screen's call log, so a call recorded with an argument needs
    // that argument in the text.
    int count(const std::string& call) {
        int n = 0;
        for (auto& c : screen->calls) n += c == call;
        return n;
    }

    Shop* shop = nullptr;
    GameObject* backdrop = nullptr;
    GameObject* target = nullptr;
    GameObject* dialog = nullptr;
    BoostsManager* manager = nullptr;
};

TEST_F(BoostsTest, EachBoostOpensStrictlyAboveItsLevel) {
    struct Case {
        int level;
        std::array<bool, 5> open; // by power-up number
    };
    // At level 8 nothing is open and at 9 only power-up 2 is, so its limit is 8 and reaching the
    // limit is not enough. Power-up 1 has joined by 13, and the other three by 19.
    for (Case c : {Case{8, {false, false, false, false, false}}, Case{9, {false, false, true, false, false}},
                   Case{13, {false, true, true, false, false}}, Case{19, {true, true, true, true, true}}}) {
        buildButtons(c.level);
        for (int n = 0; n < 5; ++n) {
            Boosts* b = boost(n);
            EXPECT_EQ(b->unlocked, c.open[n]) << "level " << c.level << ", power-up " << n;
            EXPECT_EQ(badgeShown(b), c.open[n]);
            // A closed boost must leave the image without the open sprite.
            Image* image = b->getComponent<Image>();
            EXPECT_EQ(image->sprite != nullptr, c.open[n]) << "the open face";
        }
    }
    // The setup assigns no prices, so these come from the boosts themselves.
    EXPECT_EQ(boost(2)->priceOfBoost, 25);
    EXPECT_EQ(boost(0)->priceOfBoost, 35);
    EXPECT_EQ(boost(3)->priceOfBoost, 40);
}

TEST_F(BoostsTest, TheFirstUseOfferComesOncePerBoost) {
    buildButtons(9);
    EXPECT_TRUE(boost(2)->isFirstTry);
    // The offer is marked as used when the open button starts, before any tap. That is why the
    // rebuild at level 11 finds it gone although nobody took it.
    EXPECT_EQ(prefs().getInt(GameConstants::instantCookBoostFirstUse), 1);
    EXPECT_EQ(prefs().getInt(GameConstants::noBurnBoostFirstUse), 0) << "closed boosts keep theirs";
    buildButtons(11);
    EXPECT_FALSE(boost(2)->isFirstTry);
    // Power-up 1 was still closed at level 9 and kept its offer, so the offer comes now that it is
    // open.
    EXPECT_TRUE(boost(1)->isFirstTry);
}

TEST_F(BoostsTest, AnEmptyStockShowsPlusWhenCreatedAndDigitsAfterARefresh) {
    buildButtons(19);
    // The same empty stock is written in two ways: the button's start puts a plus, while
    // updateBoosts writes the number.
    EXPECT_EQ(boost(4)->textForNumberOfBoosts->text, "+");
    manager->updateBoosts();
    EXPECT_EQ(boost(4)->textForNumberOfBoosts->text, "0");
}

TEST_F(BoostsTest, ADoubleTappedFreeOfferGivesOneBoostForNoGemsAndIsTakenOnce) {
    buildButtons(9);
    boost(2)->clickOnBoost();
    EXPECT_EQ(count("hideTargetScreen"), 1);
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_TRUE(manager->getFreeButton->activeSelf());
    // The free offer goes through the normal purchase with a price of 0.
    EXPECT_EQ(manager->boostsReqCoins, 0);
    // This is the purchase number of instant cook, not its index 2.
    EXPECT_EQ(manager->boostNumberSelected, 1);
    // Three confirms, two in one frame and one a frame later while the dialog is still closing.
    // Only the first may count, so the stock ends at 1.
    manager->clickOnOkButton();
    manager->clickOnOkButton();
    step();
    manager->clickOnOkButton();
    EXPECT_EQ(economy->SET_GET_TOTAL_BOOST_INSTANT_COOK(), 1);
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(prefs().getInt(GameConstants::instantCooking), 1) << "bought and selected";
    EXPECT_TRUE(boost(2)->isBuy);
    EXPECT_TRUE(selected(boost(2)));
    EXPECT_FALSE(badgeShown(boost(2)));
    EXPECT_FALSE(boost(2)->isFirstTry);
    // The dialog needs up to half a second to close; after that the target screen comes back, once
    // despite the three confirms.
    stepSeconds(0.5);
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_EQ(count("showTargetScreen"), 1);

    // Deselected and used up elsewhere: the next offer costs gems.
    boost(2)->clickOnBoost();
    // Deselecting clears the flag only. The stock was not touched by selecting, so the badge shows
    // 1 again.
    EXPECT_EQ(prefs().getInt(GameConstants::instantCooking), 0);
    EXPECT_EQ(boost(2)->textForNumberOfBoosts->text, "1");
    // Empties the stock behind the button's back, so the next tap has to offer a purchase instead
    // of selecting.
    economy->SUBTRACT_TOTAL_BOOST_INSTANT_COOK(1);
    boost(2)->clickOnBoost();
    EXPECT_EQ(manager->boostsReqCoins, 25);
    // Status 2 stands for too few gems and 1 for enough; the confirm button acts on it.
    EXPECT_EQ(manager->okStatus, 2);
    EXPECT_EQ(manager->textOfInformation->text, "Need 25");
}

TEST_F(BoostsTest, BuyingWithEnoughGemsTakesThePriceAndSelectsTheBoost) {
    buildButtons(19);
    economy->SET_GET_TOTAL_GEMS_OF_GAME(100);
    // Without this the first tap would bring the free offer and the price would be 0.
    boost(3)->isFirstTry = false;
    boost(3)->clickOnBoost();
    EXPECT_EQ(manager->okStatus, 1);
    EXPECT_EQ(manager->priceText->text, "40");
    EXPECT_TRUE(manager->buyBoostButton->activeSelf());
    EXPECT_FALSE(manager->buyGemsButton->activeSelf());
    EXPECT_FALSE(manager->getFreeButton->activeSelf());
    EXPECT_EQ(manager->textForStatment->text, "About DoubleCoinsBoost");
    manager->clickOnOkButton();
    // A second confirm must not pay again: 100 - 40 leaves 60, not 20.
    manager->clickOnOkButton();
    EXPECT_EQ(gems(), 60);
    // The gem display is refreshed by the purchase itself.
    EXPECT_EQ(gemText->text, "60");
    EXPECT_EQ(economy->SET_GET_TOTAL_BOOST_DOUBLE_COINS(), 1);
    EXPECT_EQ(prefs().getInt(GameConstants::doubleCoins), 1);
}

TEST_F(BoostsTest, ConfirmingShortOfGemsOpensTheShopOnItsBoostPaneWithoutABuy) {
    buildButtons(19);
    economy->SET_GET_TOTAL_GEMS_OF_GAME(10);
    boost(1)->isFirstTry = false;
    boost(1)->clickOnBoost();
    // The text names the missing gems, not the price: 30 - 10 = 20.
    EXPECT_EQ(manager->textOfInformation->text, "Need 20");
    EXPECT_TRUE(manager->moreGemsRequiredObject->activeSelf());
    EXPECT_TRUE(manager->buyGemsButton->activeSelf());
    EXPECT_FALSE(manager->buyBoostButton->activeSelf());
    // With too few gems the same button leads to the shop, and neither gems nor stock change.
    manager->clickOnOkButton();
    EXPECT_EQ(gems(), 10);
    EXPECT_EQ(economy->SET_GET_TOTAL_BOOST_NO_BURN(), 0);
    EXPECT_TRUE(shop->gemsAndCoins[3]->activeSelf());
    EXPECT_FALSE(shop->gemsAndCoins[2]->activeSelf());
    EXPECT_TRUE(shown(screen->shopDialogue.get()));
    EXPECT_EQ(screen->lastDialogueOpened.get(), nullptr);
    // Lets the dialog finish closing. Unlike after the cross, the backdrop goes as well and the
    // target screen is not called back, because the shop is now in front.
    stepSeconds(0.5);
    EXPECT_FALSE(backdrop->activeSelf()) << "no bare backdrop left behind the shop";
    EXPECT_EQ(count("showTargetScreen"), 0);
}

TEST_F(BoostsTest, AClosedBoostOnlyExplainsItselfAndTheCrossBringsTheScreenBack) {
    buildButtons(9);
    boost(4)->clickOnBoost();
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_TRUE(manager->dialogueInformation->activeSelf());
    EXPECT_EQ(manager->informationOfunlockItem->text, "Opens later: AutoServeCustomerBoost");
    // This cross is told which panel to close, while the boost dialog below has a cross of its own
    // without an argument.
    manager->clickOnCrossButtn(manager->dialogueInformation.get());
    stepSeconds(0.5);
    EXPECT_FALSE(manager->dialogueInformation->activeSelf());
    EXPECT_EQ(count("showTargetScreen"), 1);

    economy->SET_GET_TOTAL_GEMS_OF_GAME(5);
    boost(2)->isFirstTry = false;
    boost(2)->clickOnBoost(); // short of gems
    manager->clickOnCrossButtonOfBoost();
    // Pressed while the dialog is still closing. The cross must have cancelled the pending choice,
    // or this would open the shop.
    manager->clickOnOkButton();
    stepSeconds(0.5);
    // One return from the information panel and one from the boost dialog.
    EXPECT_EQ(count("showTargetScreen"), 2);
    EXPECT_FALSE(shown(screen->shopDialogue.get())) << "a confirm after the cross does nothing";
}

TEST_F(BoostsTest, ASelectedBoostIsUsedUpAtJobStart) {
    buildButtons(19);
    // With stock in hand a tap selects the boost directly, without the purchase dialog.
    economy->SET_GET_TOTAL_BOOST_INSTANT_COOK(3);
    boost(2)->clickOnBoost();
    EXPECT_EQ(prefs().getInt(GameConstants::instantCooking), 1);
    // Starting the job turns the choice into use: the flag is cleared, one boost leaves the stock
    // (3 to 2) and the screen is given the power-up number. The button is locked but keeps its
    // selected look.
    manager->activeAnyPowerUpAvailable();
    EXPECT_EQ(prefs().getInt(GameConstants::instantCooking), 0);
    EXPECT_EQ(economy->SET_GET_TOTAL_BOOST_INSTANT_COOK(), 2);
    EXPECT_EQ(screen->calls.back(), "activePowerUp 2");
    EXPECT_FALSE(boost(2)->getComponent<Button>()->interactable);
    EXPECT_TRUE(selected(boost(2)));
    EXPECT_TRUE(manager->powerUpImages[2]->gameObject()->activeSelf());
}

TEST_F(BoostsTest, FlaggedBoostsStartInPowerUpOrderAndTakeTheFirstFreeSlots) {
    buildButtons(19);
    // The flags are set directly, power-up 3 before power-up 0, so the order expected below cannot
    // come from the order of setting.
    prefs().setInt(GameConstants::doubleCoins, 1);
    prefs().setInt(GameConstants::noAngryCustomer, 1);
    economy->SET_GET_TOTAL_BOOST_DOUBLE_COINS(1);
    economy->SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(1);
    // Drops the calls recorded so far, so that the whole log can be compared.
    screen->calls.clear();
    manager->activeAnyPowerUpAvailable();
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"activePowerUp 0", "activePowerUp 3"}));
    // Slots are handed out without gaps: power-up 3 takes the second slot, not one matching its
    // number.
    EXPECT_EQ(manager->positionStatus, (std::vector<bool>{true, true, false}));
    // The icons travel to their slots for about a second, so the positions are read after that.
    stepSeconds(1.1);
    EXPECT_EQ(manager->powerUpImages[0]->transform().position(), (Vec2{100.0f, 400.0f}));
    EXPECT_EQ(manager->powerUpImages[3]->transform().position(), (Vec2{200.0f, 400.0f}));
}

TEST_F(BoostsTest, AFlagWithNoStockIsClearedAndSwitchesNothingOn) {
    buildButtons(19);
    prefs().setInt(GameConstants::autoServeCustomers, 1);
    screen->calls.clear();
    // The flag alone is not enough. With an empty stock it is cleared, and the stock stays at 0
    // instead of dropping to -1.
    manager->activeAnyPowerUpAvailable();
    EXPECT_EQ(prefs().getInt(GameConstants::autoServeCustomers), 0);
    EXPECT_EQ(economy->SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(), 0);
    EXPECT_TRUE(screen->calls.empty());
    EXPECT_FALSE(manager->powerUpImages[4]->gameObject()->activeSelf());
}

TEST_F(BoostsTest, TheBadgeShowsOnlyForTheExactJob) {
    buildButtons(19);
    // The names are chosen to catch partial matches: "12-20" contains "12-2", and "12-2" contains
    // "2-2", yet power-up 1 must stay unmarked. An empty list, as on power-up 3, matches no job.
    boost(0)->recomendedLevels = {"12-2", "3-1"};
    boost(1)->recomendedLevels = {"12-20", "2-2"};
    boost(2)->recomendedLevels = {"12-2"};
    manager->showRecomendBoost("12-2");
    EXPECT_TRUE(boost(0)->Recomended->activeSelf());
    EXPECT_FALSE(boost(1)->Recomended->activeSelf());
    EXPECT_TRUE(boost(2)->Recomended->activeSelf());
    EXPECT_FALSE(boost(3)->Recomended->activeSelf());
    // The new job must also take away old badges: power-up 2 was marked for "12-2" and is not
    // listed for "3-1".
    manager->showRecomendBoost("3-1");
    EXPECT_FALSE(boost(2)->Recomended->activeSelf());
}

TEST_F(BoostsTest, PurchaseNumbersAddToTheirStocks) {
    // Runs past both ends on purpose. Numbers 1 to 5 add one boost each to a stock of their own,
    // while 0 and 6 add nothing, so each stock ends at exactly 1.
    for (int n = 0; n <= 6; ++n) {
        manager->boostNumberSelected = n;
        manager->increaseBoostNumber();
    }
    EXPECT_EQ(economy->SET_GET_TOTAL_BOOST_INSTANT_COOK(), 1);
    EXPECT_EQ(economy->SET_GET_TOTAL_BOOST_NO_BURN(), 1);
    EXPECT_EQ(economy->SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(), 1);
    EXPECT_EQ(economy->SET_GET_TOTAL_BOOST_DOUBLE_COINS(), 1);
    EXPECT_EQ(economy->SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(), 1);
}

} // namespace
} // namespace qf::test
