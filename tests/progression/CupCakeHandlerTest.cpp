// The cupcake maker on the map: closed up to level 10, the first gift and batch, collecting, the bake timer.
#include "progression/ProgressionHarness.h"

#include "engine/Button.h"
#include "progression/CupCakeHandler.h"
#include "state/GameConstants.h"

namespace qf::test {
namespace {

// Each test builds the map with openMap and, to play a later visit, drops it with leaveMap and
// opens it again. What carries over between visits is held outside the map objects, in the
// preferences, the economy and the clock.
class CupCakeHandlerTest : public ProgressionFixture {
protected:
    CupCakeHandler* openMap(int levelNumber, int timer = 120) {
        prefs().setInt(GameConstants::levelNumber, levelNumber);
        GameObject* o = make("Maker", canvas);
        // The object stays inactive while its fields are filled in, so the component starts on
        // setActive(true) below with its texts, sprites and jar in place. Activating it earlier
        // would start it with null pointers.
        o->setActive(false);
        maker = o->addComponent<CupCakeHandler>();
        maker->timer = timer;
        maker->upgradeButton = make("Upgrade", o);
        maker->timerPart = make("Timer Part", o);
        maker->textForMakerTimer = {make("Timer", maker->timerPart.get())->addComponent<Text>(),
                                    make("Dialog Timer", canvas)->addComponent<Text>()};
        maker->cupCakeAppear = make("Ready Batch", o);
        maker->cupCakeAppear->setActive(false);
        GameObject* tmpl = make("Cupcake", o);
        tmpl->setActive(false);
        tmpl->transform().setPosition({0.0f, 100.0f});
        maker->cupCakeForCloning = tmpl;
        maker->cupCakeText = make("Count", o)->addComponent<Text>();
        GameObject* face = make("Face", o);
        maker->maker = face->addComponent<Image>();
        // The button begins untappable so that the closed-maker test can tell that the handler
        // itself turned it on.
        face->addComponent<Button>()->interactable = false;
        maker->makerSprite = sprite("maker-closed");
        jar = make("Jar", canvas);
        jar->transform().setPosition({600.0f, -300.0f});
        jar->transform().localScale = {0.7f, 0.7f};
        maker->cupCakeForCollection = jar;
        o->setActive(true);
        step();
        return maker;
    }
    // The jar hangs under the canvas, not under the maker, so it has to be destroyed separately.
    // The clock moves only after both are gone, which makes the minutes count as time away. Both
    // pointers are stale until the next openMap.
    void leaveMap(int64_t minutesAway) {
        engine().destroy(maker->gameObject());
        engine().destroy(jar);
        step();
        clock().advance(minutesAway * 60'000);
    }
    int cupcakes() { return economy->SET_GET_TOTAL_CUPCAKE_OF_GAME(); }

    CupCakeHandler* maker = nullptr;
    GameObject* jar = nullptr;
};

TEST_F(CupCakeHandlerTest, UpToLevelTenTheMakerIsClosed) {
    openMap(10);
    EXPECT_FALSE(maker->timerPart->activeSelf());
    EXPECT_FALSE(maker->upgradeButton->activeSelf());
    EXPECT_EQ(maker->maker->sprite->name, "maker-closed");
    EXPECT_TRUE(maker->maker->getComponent<Button>()->interactable);
    EXPECT_EQ(cupcakes(), 0);
    EXPECT_EQ(prefs().getInt(GameConstants::isTimerRunningForCupCakeMaker), 0);
    engine().applicationPause(true);
    engine().applicationPause(false);
    EXPECT_FALSE(maker->timerPart->activeSelf()) << "still closed after a pause";
}

TEST_F(CupCakeHandlerTest, TheFirstOpenMapGivesFiveAndStartsABatch) {
    openMap(11);
    EXPECT_EQ(cupcakes(), 5);
    EXPECT_EQ(maker->cupCakeText->text, "5");
    EXPECT_EQ(prefs().getInt(GameConstants::isTimerRunningForCupCakeMaker), 1);
    // The timer is given in minutes and stored in seconds: 120 * 60 = 7200.
    EXPECT_EQ(prefs().getInt(GameConstants::cupCakeMakerTimeToStore), 7200);
    EXPECT_EQ(maker->textForMakerTimer[1]->text, "2h:0m:0") << "every countdown text";
    leaveMap(30);
    openMap(11);
    EXPECT_EQ(cupcakes(), 5) << "the gift comes once";
    // Of 7200 s, 30 minutes away take 1800 and leave 5400, or 1h 30m; the text is already one
    // second below that.
    EXPECT_EQ(maker->textForMakerTimer[0]->text, "1h:29m:59");
}

TEST_F(CupCakeHandlerTest, ABatchBakedWhileAwayIsReadyAndCollectingFillsTheJarOnce) {
    // The argument is added to the stored value, so passing the difference brings the batch size
    // to exactly 8 whatever it was before.
    economy->SET_GET_DELIVERY_CUPCAKE_OF_GAME(8 - economy->SET_GET_DELIVERY_CUPCAKE_OF_GAME());
    ASSERT_EQ(economy->SET_GET_DELIVERY_CUPCAKE_OF_GAME(), 8);
    openMap(11);
    // One minute more than the 120-minute bake, so the batch is finished before the map opens
    // again.
    leaveMap(121);
    openMap(11);
    stepSeconds(1.1);
    EXPECT_TRUE(maker->cupCakeAppear->activeSelf());
    EXPECT_FALSE(maker->timerPart->activeSelf());
    maker->collectCupCakes();
    // The second call finds no ready batch and must add nothing: 5 from the gift plus 8 gives 13,
    // not 21.
    maker->collectCupCakes();
    EXPECT_EQ(cupcakes(), 13) << "8 at once, before the flights land";
    EXPECT_EQ(maker->cupCakeText->text, "13");
    // One child per flying cupcake, so the count falls back to 0 when the flights are over.
    EXPECT_EQ(jar->childCount(), 8);
    EXPECT_FALSE(maker->cupCakeAppear->activeSelf());
    EXPECT_EQ(prefs().getInt(GameConstants::isTimerRunningForCupCakeMaker), 1) << "the next batch bakes";
    stepSeconds(4.5);
    EXPECT_EQ(jar->childCount(), 0) << "every flight ends in the jar within 4 s";
}

TEST_F(CupCakeHandlerTest, FifteenUpgradesHideTheUpgradeButton) {
    economy->SET_GET_NUMBER_OF_DELIVERY_CUPCAKE(14);
    openMap(11);
    EXPECT_TRUE(maker->upgradeButton->activeSelf());
    leaveMap(0);
    // This adds one to the 14 above and makes fifteen. The map is closed first, so the new count
    // is met by a handler that starts afresh.
    economy->SET_GET_NUMBER_OF_DELIVERY_CUPCAKE(1);
    openMap(11);
    EXPECT_FALSE(maker->upgradeButton->activeSelf());
}

TEST_F(CupCakeHandlerTest, ABakeTimeBelowOneMinuteCountsAsOne) {
    openMap(11, 0);
    EXPECT_EQ(prefs().getInt(GameConstants::cupCakeMakerTimeToStore), 60);
    stepSeconds(30.0);
    EXPECT_FALSE(maker->cupCakeAppear->activeSelf());
    // 30 s plus 31 s passes the 60 s minimum, while the check at 30 s shows that a timer of 0 does
    // not finish at once.
    stepSeconds(31.0);
    EXPECT_TRUE(maker->cupCakeAppear->activeSelf());
}

} // namespace
} // namespace qf::test
