// The end-of-job offers: the warning dialog's extra time or customers, the second chance, the rate request.
#include "kitchen/KitchenScreenHarness.h"

#include "state/GameConstants.h"

namespace qf::test {
namespace {

// Plays the dialogs that close a job: the offer of more time or customers, the second chance after
// a broken side rule, and the request to rate. A test puts the table, the clock and the stock into
// an end-of-job state, opens a dialog and steps until its pop has frozen the time scale. A button
// sets the scale back to 1 at once, but its effect follows when the closing animation ends, so
// checks come after a further wait. The results are read from the table's counters, the clock, the
// stored stock and the dialogs on show.
class DialogTest : public KitchenScreenTest {
protected:
    void SetUp() override {
        KitchenScreenTest::SetUp();
        table->levelNumber = 3;
        table->totalCustomersOfLevel = 10;
    }
    // A time-mode job whose clock ran out and was evaluated.
    void timeJobOver() {
        // Selects time mode, so the warning offers seconds rather than customers.
        table->warningNumber = 0;
        ui->setTargetIconAndTextForCustomerOrTime(0, 1);
        ui->runClock();
        stepSeconds(1.0);
        table->isTimeOut = true;
        table->isGameCompleted = true;
        // Both counters are above 0, so the later checks for 0 show that buying time starts the
        // customers over.
        table->customerCounter = 9;
        table->customersInOut = 7;
    }
    // Opens the warning dialog and lets it freeze the game.
    void hideAll() {
        // The rate test leaves its dialog at half size with the backdrop on, so the scale and the
        // parent have to be put back before it can open again.
        for (GameObject* d : {complete, rate}) {
            d->setActive(false);
            d->parent()->setActive(false);
            d->transform().localScale = {1.0f, 1.0f};
        }
    }
    void offer() {
        // The half second lets the pop finish, after which the time scale is 0.
        ui->showWarningDialogue();
        stepSeconds(0.5);
    }
};

TEST_F(DialogTest, TimeModeWarningSellsFortySecondsAndRestartsTheJob) {
    economy->SET_GET_TOTAL_EXTRA_TIME_SECONDS(2);
    timeJobOver();
    offer();
    EXPECT_TRUE(shown(warning));
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    EXPECT_EQ(ui->totalNumberOfAvailableExtraCustomerOrSeconds->text, "2");
    EXPECT_EQ(ui->warningHeading->text, "Out of Time!");
    EXPECT_EQ(ui->warningdialogueText->text, "Want 40 Seconds More?");
    EXPECT_EQ(ui->imageOfAlertDialogue->sprite->name, "alert-time");
    EXPECT_EQ(ui->warningDialogueCounter, 1);

    // The tap restores the time scale first, since the 0.6 s closing pop could not run in frozen
    // time. At 0.55 s nothing has been bought; the next 0.1 s passes the end of the pop, uses one
    // of the two items and puts 40 on the run-out clock.
    ui->clickOnBuyButtonOfWarningDialogue();
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    stepSeconds(0.55);
    EXPECT_TRUE(shown(warning)) << "the purchase runs when the 0.6 s pop completes";
    stepSeconds(0.1);
    EXPECT_TRUE(hidden(warning));
    EXPECT_EQ(economy->SET_GET_TOTAL_EXTRA_TIME_SECONDS(), 1);
    EXPECT_EQ(clock->totalToDecrease, 40);
    EXPECT_FALSE(table->isTimeOut);
    EXPECT_FALSE(table->isGameCompleted);
    EXPECT_EQ(table->customerCounter, 0);
    EXPECT_EQ(table->customersInOut, 0);
    EXPECT_TRUE(ui->gamePlayUI->activeSelf());
    EXPECT_TRUE(ui->isWarningDialogueClicked) << "cleared by the next evaluation";
}

TEST_F(DialogTest, CustomerModeWarningSellsFourCustomers) {
    economy->SET_GET_TOTAL_EXTRA_CUSTOMER(1);
    table->warningNumber = 1;
    ui->setTargetIconAndTextForCustomerOrTime(1, 10);
    table->isGameCompleted = true;
    table->customerCounter = 14;
    table->customersInOut = 10;
    offer();
    EXPECT_EQ(ui->warningHeading->text, "Out of Customers!");
    EXPECT_EQ(ui->warningdialogueText->text, "Want 4 Customers More?");
    EXPECT_EQ(ui->imageOfAlertDialogue->sprite->name, "alert-customers");
    EXPECT_EQ(ui->totalNumberOfAvailableExtraCustomerOrSeconds->text, "1");
    // Four more customers set customerCounter back by 8, from 14 to 6, and customersInOut back by
    // 4, from 10 to 6.
    ui->clickOnBuyButtonOfWarningDialogue();
    stepSeconds(0.7);
    EXPECT_EQ(economy->SET_GET_TOTAL_EXTRA_CUSTOMER(), 0);
    EXPECT_EQ(clock->totalToDecrease, 4);
    EXPECT_EQ(table->customerCounter, 6);
    EXPECT_EQ(table->customersInOut, 6);
    EXPECT_FALSE(table->isGameCompleted);
}

TEST_F(DialogTest, CustomerPurchaseNeverAsksForAnOrderBelowTheFirst) {
    // A short job, or one evaluated before its fourth scheduled send: the counters would go
    // below 0 by the plain subtraction.
    struct Case {
        int orders, counter, left, counterAfter;
    };
    // In the first case 5 - 8 would give -3 and 3 - 4 would give -1, so both counters stop at 0.
    // The clock shows 3 there instead of 4, as the job has no more orders than that.
    for (const Case& c : {Case{3, 5, 3, 0}, Case{2, 2, 2, 0}, Case{4, 8, 4, 0}}) {
        SCOPED_TRACE(c.orders);
        economy->SET_GET_TOTAL_EXTRA_CUSTOMER(1);
        table->warningNumber = 1;
        table->totalCustomersOfLevel = c.orders;
        table->customerCounter = c.counter;
        table->customersInOut = c.left;
        table->isGameCompleted = true;
        // Each case is a job of its own, so the click mark and the number of offers made start
        // afresh; otherwise the third case would meet the limit on offers.
        ui->isWarningDialogueClicked = false;
        ui->warningDialogueCounter = 0;
        offer();
        ui->clickOnBuyButtonOfWarningDialogue();
        stepSeconds(0.7);
        EXPECT_EQ(table->customerCounter, c.counterAfter);
        EXPECT_EQ(clock->totalToDecrease, std::min(4, c.orders)) << "the display counts what really comes";
        EXPECT_GE(table->customerCounter + 1, 1) << "the next send asks for order 1 or later";
        EXPECT_GE(table->customersInOut, 0);
    }
}

TEST_F(DialogTest, ThirdMissedTargetFailsAtOnceWithoutADialog) {
    economy->SET_GET_TOTAL_EXTRA_TIME_SECONDS(5);
    timeJobOver();
    for (int i = 0; i < 2; ++i) {
        offer();
        ui->clickOnBuyButtonOfWarningDialogue();
        stepSeconds(0.7);
        // Does by hand what the next evaluation of the job would do before making another offer.
        ui->isWarningDialogueClicked = false;
    }
    EXPECT_TRUE(hidden(fail));
    // Two offers have been made and bought, taking the stock from 5 to 3. The third call shows the
    // fail screen directly, with the counter still at 2 and nothing taken from the stock.
    ui->showWarningDialogue();
    EXPECT_TRUE(hidden(warning));
    EXPECT_TRUE(shown(fail));
    EXPECT_EQ(ui->warningDialogueCounter, 2);
    EXPECT_EQ(economy->SET_GET_TOTAL_EXTRA_TIME_SECONDS(), 3);
}

TEST_F(DialogTest, BuyingWithoutAnItemGoesThroughTheShopWithoutUsingAnOffer) {
    timeJobOver();
    offer();
    // Nothing is in stock, so the tap leads to the shop. The click mark stays false because
    // nothing was bought, which leaves the offer open for the return.
    ui->clickOnBuyButtonOfWarningDialogue();
    stepSeconds(0.7);
    EXPECT_TRUE(hidden(warning));
    EXPECT_TRUE(shown(shopDialog));
    EXPECT_TRUE(shop->gemsAndCoins[3]->activeSelf());
    EXPECT_FALSE(ui->isWarningDialogueClicked);
    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    economy->SET_GET_TOTAL_EXTRA_TIME_SECONDS(3); // bought in the shop
    // Closing the shop brings the same warning back with its number read again. The counter still
    // says 1, so the detour does not use up one of the two offers.
    ui->clickOnCrossButtonOfShop();
    stepSeconds(0.4);
    EXPECT_TRUE(shown(warning));
    EXPECT_EQ(ui->totalNumberOfAvailableExtraCustomerOrSeconds->text, "3");
    EXPECT_EQ(ui->warningDialogueCounter, 1);
    stepSeconds(0.4);
    ui->clickOnBuyButtonOfWarningDialogue();
    stepSeconds(0.7);
    EXPECT_EQ(economy->SET_GET_TOTAL_EXTRA_TIME_SECONDS(), 2);
}

TEST_F(DialogTest, TwoQuickTapsOnBuyBuyOnce) {
    economy->SET_GET_TOTAL_EXTRA_TIME_SECONDS(2);
    timeJobOver();
    offer();
    ui->clickOnBuyButtonOfWarningDialogue();
    // Three frames later the closing pop is still running. The second tap must not start another
    // purchase, which would use both items and give 80 seconds.
    step(3);
    ui->clickOnBuyButtonOfWarningDialogue();
    stepSeconds(1.0);
    EXPECT_EQ(economy->SET_GET_TOTAL_EXTRA_TIME_SECONDS(), 1);
    EXPECT_EQ(clock->totalToDecrease, 40);
}

TEST_F(DialogTest, UnknownModeFindsNoItemAndOpensTheShop) {
    economy->SET_GET_TOTAL_EXTRA_TIME_SECONDS(2);
    economy->SET_GET_TOTAL_EXTRA_CUSTOMER(2);
    // Mode 2 is neither time nor customers. Both items are in stock, yet neither may be spent, and
    // the tap leads to the shop as if the stock were empty.
    table->warningNumber = 2;
    offer();
    ui->clickOnBuyButtonOfWarningDialogue();
    stepSeconds(0.7);
    EXPECT_TRUE(shown(shopDialog));
    EXPECT_EQ(economy->SET_GET_TOTAL_EXTRA_TIME_SECONDS(), 2);
    EXPECT_EQ(economy->SET_GET_TOTAL_EXTRA_CUSTOMER(), 2);
}

TEST_F(DialogTest, DecliningEitherOfferFailsTheJobForOneEnergy) {
    economy->SET_GET_TOTAL_ENERGY_OF_GAME(5);
    for (GameObject* dialog : {warning, secondChance}) {
        SCOPED_TRACE(dialog->name());
        if (dialog == warning) ui->showWarningDialogue();
        else ui->showSecondChanceDialogue(0);
        stepSeconds(0.5);
        ui->clickOnNoButtonOfWarningDialogues(dialog);
        EXPECT_FLOAT_EQ(timeScale(), 1.0f);
        stepSeconds(0.7);
        EXPECT_TRUE(hidden(dialog));
        EXPECT_TRUE(shown(fail));
        stepSeconds(1.0); // the fail screen's pop freezes the game
        // The fail screen froze time, and the second dialog in the loop needs it running for its
        // own animation.
        engine().time().setTimeScale(1.0f);
    }
    // The job fails twice in this loop but is charged once, so 5 becomes 4 and not 3.
    EXPECT_EQ(economy->SET_GET_TOTAL_ENERGY_OF_GAME(), 4) << "one job, one energy";
}

TEST_F(DialogTest, SecondChanceShowsTheRuleAndSpendsOneChance) {
    struct Case {
        int side;
        const char* text;
        const char* icon;
    };
    for (const Case& c : {Case{1, "You have made customer Arngry!", "sc-angry"}, Case{2, "You have burned something!", "sc-burn"},
                          Case{3, "You have trashed something!", "sc-bin"}}) {
        SCOPED_TRACE(c.side);
        // Passes the difference between one and the present stock, so each case is meant to begin
        // with a single chance.
        economy->SET_GET_TOTAL_SECOND_CHANCE(1 - economy->SET_GET_TOTAL_SECOND_CHANCE());
        table->sideTarget = c.side;
        table->isSecondChanceAvail = false;
        ui->setTargetIconAndTextForCustomerOrTime(0, 30);
        ui->runClock();
        stepSeconds(1.0);
        // The clock has to have run before it is held, because resuming does nothing for one that
        // never started. It stands at 29 here, and the purchase sets it counting again.
        ui->stopTimer(); // the break holds the clock
        // The dialog counts the rules from 0 while sideTarget counts them from 1, hence the
        // subtraction.
        ui->showSecondChanceDialogue(c.side - 1);
        EXPECT_EQ(ui->secondChanceText->text, c.text);
        EXPECT_EQ(ui->imageOfSecondChanceIcon->sprite->name, c.icon);
        EXPECT_EQ(ui->totalNumberOfSecondChance->text, "1");
        stepSeconds(0.5);
        ASSERT_FLOAT_EQ(timeScale(), 0.0f);
        ui->clickOnBuyButtonOfSecondChanceDialogue();
        // With a single chance in stock, a second purchase would take the number below 0.
        ui->clickOnBuyButtonOfSecondChanceDialogue(); // a second quick tap spends nothing more
        stepSeconds(0.7);
        EXPECT_TRUE(hidden(secondChance));
        EXPECT_EQ(economy->SET_GET_TOTAL_SECOND_CHANCE(), 0);
        EXPECT_TRUE(table->isSecondChanceAvail);
        EXPECT_TRUE(clock->isCounting());
        EXPECT_TRUE(ui->gamePlayUI->activeSelf());
        clock->stopTime();
    }
}

TEST_F(DialogTest, SecondChanceWithoutStockGoesThroughTheShop) {
    table->sideTarget = 2;
    ui->showSecondChanceDialogue(1);
    stepSeconds(0.5);
    ui->clickOnBuyButtonOfSecondChanceDialogue();
    stepSeconds(0.7);
    EXPECT_TRUE(shown(shopDialog));
    EXPECT_FALSE(table->isSecondChanceAvail);
    // An empty stock leads to the shop and leaves both the number and the table's flag as they
    // were.
    EXPECT_EQ(economy->SET_GET_TOTAL_SECOND_CHANCE(), 0) << "never a negative stock";
    stepSeconds(0.5);
    economy->SET_GET_TOTAL_SECOND_CHANCE(1);
    // As with the warning, closing the shop returns to the dialog that led there, now showing the
    // chance added meanwhile.
    ui->clickOnCrossButtonOfShop();
    stepSeconds(0.4);
    EXPECT_TRUE(shown(secondChance));
    EXPECT_EQ(ui->totalNumberOfSecondChance->text, "1");
}

TEST_F(DialogTest, RateDialogButtonsStoreTheAnswerAndOpenTheResults) {
    struct Case {
        std::function<void()> button;
        int stored;
        bool opensStore;
    };
    ui->rateUsAddress = "https://store.example/quillfern";
    // Putting the request off stores 0, while either opinion stores 1. Liking the game is the one
    // answer that also opens the store address.
    const Case cases[] = {{[this] { ui->clickOnNotNow(); }, 0, false},
                          {[this] { ui->clickOnDontLikeButton(); }, 1, false},
                          {[this] { ui->clickOnLikeButton(); }, 1, true}};
    for (const Case& c : cases) {
        // The stored answer and the list of opened addresses are cleared, so that each case shows
        // the effect of its own button.
        prefs().setInt("callRateDialogue", 0);
        platform().urls.clear();
        hideAll();
        ui->callRateDialogue();
        stepSeconds(0.5);
        ASSERT_TRUE(shown(rate));
        ASSERT_FLOAT_EQ(timeScale(), 0.0f);
        c.button();
        EXPECT_FLOAT_EQ(timeScale(), 1.0f);
        EXPECT_EQ(prefs().getInt("callRateDialogue"), c.stored);
        EXPECT_EQ(platform().urls.size(), c.opensStore ? 1u : 0u);
        // In this time the dialog shrinks to half size and is switched off by itself. Its parent
        // stays on, because the results screen that opens next uses the same backdrop.
        stepSeconds(0.3);
        EXPECT_NEAR(rate->transform().localScale.x, 0.5f, 1e-4);
        EXPECT_FALSE(rate->activeSelf());
        EXPECT_TRUE(rate->parent()->activeSelf()) << "the backdrop stays for the results";
        EXPECT_TRUE(shown(complete));
    }
}

} // namespace
} // namespace qf::test
