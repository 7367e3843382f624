// The rewarded-video button over scripted platforms: the fallback chain, who pays what and
// when, the reload timelines in unscaled time, and events from another thread.
#include "kitchen/KitchenScreenHarness.h"
#include "support/FakeAds.h"

#include "engine/ComponentRegistry.h"
#include "platform/AdPlatforms.h"
#include "services/KorvelAds.h"
#include "services/Korvel_Rewarded_Canvas.h"
#include "progression/EnergyHandler.h"

#include <thread>

namespace qf::test {
namespace {

// Tells makeButton which one of the component's three target pointers to fill. None leaves all
// three null, which the payout table uses to check that a watched video then pays nothing.
enum class Target { Results, Shop, Energy, None };

// All buttons of a test share one mobile video, one service video and one reachability fake, while
// each button gets its own ad from the second network. The tests therefore compare the shared
// counters as differences and reach a button's own ad through second->last().
class RewardedCanvasTest : public KitchenScreenTest {
protected:
    // The platforms and the unit ids have to be in place before makeButton runs, because a button
    // asks both loading networks for an ad as soon as it starts.
    void SetUp() override {
        KitchenScreenTest::SetUp();
        AdPlatforms::install(engine(), mobile);
        AdPlatforms::install(engine(), second);
        AdPlatforms::install(engine(), videoAds);
        AdPlatforms::install(engine(), reach);
        KorvelAds::rewarded_id = "rewarded";
        KorvelAds::fb_rewarded_id = "second";
        energy = make("Energy")->addComponent<EnergyHandler>();
        // The payout table pays one energy in each of two cases, so both fit into this room of
        // five.
        energy->energyBuyAndAdd = 5; // room below the maximum
        energy->energyRefillTimer = 20;
        // The results button pays twice this amount, so 40 here becomes the 80 coins that the
        // tests expect.
        table->currentCoins = 40;
    }
    // The ids are static members of KorvelAds and outlive the fixture. Left set, they would still
    // be there for whichever test runs next in the same process.
    void TearDown() override {
        KorvelAds::rewarded_id.clear();
        KorvelAds::fb_rewarded_id.clear();
    }

    // Builds the button's object complete with Image, Button and target before the step that
    // starts the component, so its start already finds them. Buttons are 300 wide and placed 320
    // apart, at x = -600, -280, 40 and so on, which keeps a tap on one from landing on its
    // neighbour.
    Korvel_Rewarded_Canvas* makeButton(Target t, const std::string& name = "Video Button") {
        GameObject* o = make(name);
        o->size = {300.0f, 120.0f};
        o->transform().setPosition({static_cast<float>(buttons_++) * 320.0f - 600.0f, 0.0f});
        o->addComponent<Image>();
        o->addComponent<Button>();
        auto* c = o->addComponent<Korvel_Rewarded_Canvas>();
        if (t == Target::Results) c->gameComplete = results;
        if (t == Target::Shop) c->shop = shop;
        if (t == Target::Energy) c->energyHandler = energy;
        step(); // starts
        return c;
    }
    // The frame after the tap lets the engine deal with it, so the caller can check the result
    // straight away.
    void tap(GameObject* o) {
        engine().input().tapObject(o);
        step();
    }
    // Called without an argument the economy accessors only read the total. With an argument they
    // add it, so a test must not pass the value it wants to end up with.
    int gems() { return economy->SET_GET_TOTAL_GEMS_OF_GAME(); }
    int coins() { return economy->SET_GET_TOTAL_COINS_OF_GAME(); }
    static float alpha(Korvel_Rewarded_Canvas* c) { return c->getComponent<Image>()->color.a; }
    static Button* button(Korvel_Rewarded_Canvas* c) { return c->getComponent<Button>(); }

    std::shared_ptr<FakeMobileAds> mobile = std::make_shared<FakeMobileAds>();
    std::shared_ptr<FakeSecondNetwork> second = std::make_shared<FakeSecondNetwork>();
    std::shared_ptr<FakeVideoAds> videoAds = std::make_shared<FakeVideoAds>();
    std::shared_ptr<FakeReachability> reach = std::make_shared<FakeReachability>();
    EnergyHandler* energy = nullptr;
    // Read as a difference from an earlier value, like gems() and coins(), because the total keeps
    // growing through a test.
    int energyPaid() { return economy->SET_GET_TOTAL_ENERGY_OF_GAME(); }
    // Counts the buttons made so far and picks the next one's place. It does not go back when a
    // button is destroyed.
    int buttons_ = 0;
};

// The start alone must cause exactly one load on each of the two networks, before any tap or
// event. Later tests count on this when they expect loadCalls to be 1 at their beginning.
TEST_F(RewardedCanvasTest, StartAsksBothLoadingNetworksWithTheSharedIds) {
    makeButton(Target::Shop);
    EXPECT_EQ(mobile->video.loadCalls, 1);
    EXPECT_EQ(mobile->video.lastUnitId, "rewarded");
    EXPECT_TRUE(mobile->video.childDirected);
    // Stops the test here if no ad was made, because the lines below go through last().
    ASSERT_EQ(second->ads.size(), 1u);
    EXPECT_EQ(second->last()->placementId(), "second");
    EXPECT_EQ(second->last()->loadCalls, 1);
    EXPECT_NE(second->last()->owner(), nullptr);
    EXPECT_EQ(mobile->video.OnAdRewarded.listenerCount(), 1u);
}

// The order is second network, mobile, service video. The table holds all eight combinations of
// the three flags; with {false, true, true}, for example, the mobile video is shown and the
// service video stays untouched.
TEST_F(RewardedCanvasTest, TheFallbackChainShowsTheFirstReadyPlatform) {
    struct Case {
        bool secondReady, mobileReady, videoReady;
        const char* shows; // "second", "mobile", "video" or "none"
    };
    const Case cases[] = {
        {true, true, true, "second"},   {true, false, false, "second"}, {true, true, false, "second"},
        {false, true, true, "mobile"},  {false, true, false, "mobile"}, {false, false, true, "video"},
        {true, false, true, "second"},  {false, false, false, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows + std::string(" ") + std::to_string(c.secondReady) + std::to_string(c.mobileReady) +
                     std::to_string(c.videoReady));
        Korvel_Rewarded_Canvas* b = makeButton(Target::Shop);
        // This ad belongs to the new button alone, so its shows count starts at 0 and needs no
        // earlier value to subtract.
        FakeSecondAd* ad = second->last();
        int mobileShows = mobile->video.shows, videoShows = videoAds->shows;
        // The second network becomes ready through its load event, while the other two are simply
        // flags on the fakes.
        if (c.secondReady) ad->finishLoad();
        mobile->video.loaded = c.mobileReady;
        videoAds->ready = c.videoReady;
        // The button picks up the readiness on its next frame, so its look can be checked only
        // after this step.
        step();
        bool any = c.secondReady || c.mobileReady || c.videoReady;
        EXPECT_EQ(button(b)->interactable, any);
        EXPECT_EQ(button(b)->enabled(), any);
        // With nothing to show, the button is switched off and also dimmed to 0.6, so the player
        // can see that it is dead.
        EXPECT_FLOAT_EQ(alpha(b), any ? 1.0f : 0.6f);
        // The tap is made in the "none" case too, to prove that a switched-off button shows
        // nothing on any platform.
        tap(b->gameObject());
        EXPECT_EQ(ad->shows, std::string(c.shows) == "second" ? 1 : 0);
        EXPECT_EQ(mobile->video.shows - mobileShows, std::string(c.shows) == "mobile" ? 1 : 0);
        EXPECT_EQ(videoAds->shows - videoShows, std::string(c.shows) == "video" ? 1 : 0);
        engine().destroy(b->gameObject());
        // Ends the service video with a result that pays nothing, so that no video stays open into
        // the next case.
        videoAds->finish(ShowResult::Skipped);
        mobile->video.loaded = false;
        videoAds->ready = false;
        // Gives the destroyed button a frame to go before the next case makes its own.
        step();
    }
}

// The amounts in the table are increases, not totals. The mobile reward goes through a flag and is
// paid a frame later, while the second network's impression and the finished service video pay
// inside their own callback.
TEST_F(RewardedCanvasTest, EachPlatformPaysByItsRuleIntoTheFirstTargetSet) {
    enum class Way { MobileRewarded, SecondImpression, VideoFinished, VideoSkipped, VideoFailed };
    struct Case {
        const char* name;
        Way way;
        Target target;
        int coins, gems, energy;
    };
    const Case cases[] = {
        {"mobile into the shop", Way::MobileRewarded, Target::Shop, 0, 10, 0},
        {"second network into the shop", Way::SecondImpression, Target::Shop, 0, 10, 0},
        {"finished service video into the shop", Way::VideoFinished, Target::Shop, 0, 10, 0},
        {"skipped pays nothing", Way::VideoSkipped, Target::Shop, 0, 0, 0},
        {"failed pays nothing", Way::VideoFailed, Target::Shop, 0, 0, 0},
        {"mobile into energy", Way::MobileRewarded, Target::Energy, 0, 0, 1},
        {"second network into energy", Way::SecondImpression, Target::Energy, 0, 0, 1},
        {"results: twice the job's coins", Way::MobileRewarded, Target::Results, 80, 0, 0},
        {"no target pays nothing", Way::SecondImpression, Target::None, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Korvel_Rewarded_Canvas* b = makeButton(c.target);
        GameObject* o = b->gameObject(); // a results button removes its component when paid
        // The economy is shared by all cases, so each one measures from where the previous one
        // left off.
        int coins0 = coins(), gems0 = gems(), energy0 = energyPaid();
        switch (c.way) {
        case Way::MobileRewarded:
            mobile->video.loaded = true;
            step();
            tap(b->gameObject());
            // The event itself must only set admod_reward. The checks below pin this down: the
            // gems are unchanged until the step, which then pays.
            mobile->video.OnAdRewarded.raise({1, "Reward"});
            EXPECT_EQ(gems(), gems0) << "the flag pays on the next frame";
            EXPECT_TRUE(b->admod_reward);
            step();
            break;
        case Way::SecondImpression:
            second->last()->finishLoad();
            step();
            tap(b->gameObject());
            // No step follows before the amounts are checked, so this payment has to happen within
            // the impression itself.
            second->ads[second->ads.size() - 1]->impression();
            break;
        // Covers the three service video ways, which differ only in the result passed to finish.
        // Only Finished pays.
        default:
            videoAds->ready = true;
            step();
            tap(b->gameObject());
            videoAds->finish(c.way == Way::VideoFinished ? ShowResult::Finished
                                                         : c.way == Way::VideoSkipped ? ShowResult::Skipped : ShowResult::Failed);
            break;
        }
        EXPECT_EQ(coins() - coins0, c.coins);
        EXPECT_EQ(gems() - gems0, c.gems);
        EXPECT_EQ(energyPaid() - energy0, c.energy);
        // Lets a paid results button remove its component first. From here b may point to nothing,
        // so the cleanup goes through o.
        step();
        mobile->video.loaded = false;
        videoAds->ready = false;
        engine().destroy(o);
        step();
    }
}

// The results button is good for a single payment: 2 x 40 = 80 coins. Afterwards the component is
// gone but its object stays, so the Button and the Image must be left in the spent state, with
// nothing able to wake them again.
TEST_F(RewardedCanvasTest, TheResultsButtonPaysOnceThenIsSpentAndDimmed) {
    Korvel_Rewarded_Canvas* b = makeButton(Target::Results);
    GameObject* o = b->gameObject();
    second->last()->finishLoad();
    step();
    int coins0 = coins();
    tap(o);
    second->last()->impression();
    EXPECT_EQ(coins() - coins0, 80);
    // The payment is immediate, but the removal of the component is checked only after a frame.
    step();
    EXPECT_EQ(o->getComponent<Korvel_Rewarded_Canvas>(), nullptr) << "removed itself";
    Button* btn = o->getComponent<Button>();
    EXPECT_EQ(btn->listenerCount(), 0u);
    EXPECT_FALSE(btn->enabled());
    EXPECT_FLOAT_EQ(o->getComponent<Image>()->color.a, 0.6f);
    // With the listener gone, a later reward on the shared mobile video can no longer reach this
    // button.
    EXPECT_EQ(mobile->video.OnAdRewarded.listenerCount(), 0u);
    // Nothing more: no reload, no pay, no reaction.
    size_t ads = second->ads.size();
    int loads = mobile->video.loadCalls;
    // A ready video would switch a live button on again, so this tempts the spent one to light up.
    mobile->video.loaded = true;
    // Longer than both reload delays, 2 and 5 seconds, so a timeline that had survived the removal
    // would show up as an extra load.
    stepSeconds(6.0);
    mobile->video.OnAdRewarded.raise({1, "Reward"});
    step();
    tap(o);
    EXPECT_EQ(coins() - coins0, 80);
    EXPECT_EQ(second->ads.size(), ads);
    EXPECT_EQ(mobile->video.loadCalls, loads);
    EXPECT_EQ(mobile->video.shows, 0);
    EXPECT_FLOAT_EQ(o->getComponent<Image>()->color.a, 0.6f);
}

// Unlike the results button, the shop's button stays usable, so three videos pay 3 x 10 = 30 gems.
TEST_F(RewardedCanvasTest, TheShopPaysTenGemsForEveryVideo) {
    Korvel_Rewarded_Canvas* b = makeButton(Target::Shop);
    int gems0 = gems();
    for (int i = 0; i < 3; ++i) {
        mobile->video.loaded = true;
        step();
        tap(b->gameObject());
        mobile->video.OnAdRewarded.raise({1, "Reward"});
        // The close arrives before the frame that pays. The reward already noted must survive it,
        // or the round would pay nothing.
        mobile->video.OnAdClosed.raise();
        step();
    }
    EXPECT_EQ(gems() - gems0, 30);
}

// Both buttons listen to the same mobile video, so each hears every reward event. A button may pay
// only for a video that it showed itself, and only once for it.
TEST_F(RewardedCanvasTest, OnlyTheButtonThatShowedTheSharedVideoPaysAndTheDriversVideoPaysNone) {
    Korvel_Rewarded_Canvas* a = makeButton(Target::Shop, "A");
    makeButton(Target::Energy, "B");
    EXPECT_EQ(mobile->video.OnAdRewarded.listenerCount(), 2u);
    int gems0 = gems(), energy0 = energyPaid();
    // A video shown elsewhere (the driver's own) reaches both and pays neither.
    mobile->video.loaded = true;
    // Shown directly and not by a tap, so neither button counts as the one that showed it.
    mobile->video.Show();
    mobile->video.OnAdRewarded.raise({1, "Reward"});
    // A reward is paid on the frame after its event. The second frame would catch a payment that
    // came late or came twice.
    step(2);
    EXPECT_EQ(gems(), gems0);
    EXPECT_EQ(energyPaid(), energy0);
    // A's video pays A only, once.
    mobile->video.loaded = true;
    step();
    tap(a->gameObject());
    mobile->video.OnAdRewarded.raise({1, "Reward"});
    step(2);
    mobile->video.OnAdRewarded.raise({1, "Reward"}); // a second event for the same video
    step(2);
    EXPECT_EQ(gems() - gems0, 10);
    EXPECT_EQ(energyPaid(), energy0);
}

// Follows the reload delays of both networks in one run. Where the exact moment matters, the test
// stops one frame short, checks that nothing happened, then steps once more; a delay that used
// scaled time would never end with the time scale at 0.
TEST_F(RewardedCanvasTest, ReloadTimelinesRunInUnscaledTime) {
    engine().time().setTimeScale(0.0f); // the kitchen's shop and results hold the game at 0
    Korvel_Rewarded_Canvas* b = makeButton(Target::Shop);
    // Mobile: a failed load while reachable again after 2 s.
    mobile->video.OnAdFailedToLoad.raise("no fill");
    stepSeconds(2.0 - frame);
    // The one call counted so far is the load made at the start.
    EXPECT_EQ(mobile->video.loadCalls, 1);
    step();
    EXPECT_EQ(mobile->video.loadCalls, 2);
    // ... and not while unreachable.
    reach->reachable = false;
    mobile->video.OnAdFailedToLoad.raise("offline");
    second->last()->fail("offline");
    // Twice the longer delay, so a retry that was merely late would still be noticed.
    stepSeconds(10.0);
    EXPECT_EQ(mobile->video.loadCalls, 2);
    EXPECT_EQ(second->ads.size(), 1u);
    reach->reachable = true;
    // Second network: a failed load again after 5 s.
    second->last()->fail("no fill");
    stepSeconds(5.0 - frame);
    EXPECT_EQ(second->ads.size(), 1u);
    step();
    ASSERT_EQ(second->ads.size(), 2u);
    // The ad that failed is disposed when its replacement is made, so a button does not hold two
    // live ads.
    EXPECT_TRUE(second->ads[0]->disposed());
    // One watched video: reloads 2 s after the impression and 5 s after the show.
    std::shared_ptr<FakeSecondAd> shown = second->ads[1];
    shown->finishLoad();
    step();
    tap(b->gameObject());
    EXPECT_EQ(shown->shows, 1);
    shown->impression();
    // The shown ad is ads[1]. Two seconds after its impression ads[2] replaces it, and three
    // seconds later the timeline that began with the show has reached its 5 seconds and replaces
    // ads[2] with ads[3].
    stepSeconds(2.0);
    ASSERT_EQ(second->ads.size(), 3u);
    EXPECT_TRUE(shown->disposed());
    // With its callbacks cleared, the old ad has no way left to reach the button.
    EXPECT_FALSE(shown->hasCallbacks());
    std::shared_ptr<FakeSecondAd> firstReload = second->ads[2];
    stepSeconds(3.0);
    ASSERT_EQ(second->ads.size(), 4u);
    EXPECT_TRUE(firstReload->disposed());
    // A replaced ad that loads late never marks the button loaded.
    firstReload->finishLoad();
    EXPECT_FALSE(b->isLoaded);
    second->ads[3]->finishLoad();
    EXPECT_TRUE(b->isLoaded);
    // Mobile: 2 s after a paid video.
    int loads = mobile->video.loadCalls;
    // The second network comes first in the chain, so its ad has to look unloaded here or the tap
    // would show it instead of the mobile video.
    b->isLoaded = false;
    second->ads[3]->loaded = false;
    mobile->video.loaded = true;
    step();
    tap(b->gameObject());
    mobile->video.OnAdRewarded.raise({1, "Reward"});
    // This frame pays the reward and starts the 2 seconds, which is why the wait below is measured
    // from after it.
    step();
    stepSeconds(2.0 - frame);
    EXPECT_EQ(mobile->video.loadCalls, loads);
    step();
    EXPECT_EQ(mobile->video.loadCalls, loads + 1);
    // A video closed before its reward asks nothing of that network.
    mobile->video.loaded = true;
    step();
    tap(b->gameObject());
    // Without a reward there is no payment, and the mobile reload hangs on the payment. Ten
    // seconds later the count is still the same.
    mobile->video.OnAdClosed.raise();
    stepSeconds(10.0);
    EXPECT_EQ(mobile->video.loadCalls, loads + 1);
}

// The event is posted to the second network's queue and not delivered on the foreign thread, so
// the button's state changes only on the engine's own thread, during a frame.
TEST_F(RewardedCanvasTest, AnEventFromAnotherThreadTakesEffectAtTheNextFrame) {
    Korvel_Rewarded_Canvas* b = makeButton(Target::Shop);
    std::shared_ptr<FakeSecondAd> ad = second->ads.back();
    std::thread bridge([this, ad] { second->events.post([ad] { ad->finishLoad(); }); });
    // Joining first makes sure that the event is already queued. The check below then shows that
    // it waits for the frame, not that the thread was slow.
    bridge.join();
    EXPECT_FALSE(b->isLoaded);
    step();
    EXPECT_TRUE(b->isLoaded);
}

// Destroys only the component, not its object. Its listeners and its ad must go with it, since the
// networks live on and keep raising events.
TEST_F(RewardedCanvasTest, ADestroyedButtonIsReachedByNothing) {
    Korvel_Rewarded_Canvas* b = makeButton(Target::Shop);
    // This shared pointer keeps the fake ad alive after the button is gone, so that its events can
    // still be raised below.
    std::shared_ptr<FakeSecondAd> ad = second->ads.back();
    engine().destroy(b);
    step();
    EXPECT_EQ(mobile->video.OnAdRewarded.listenerCount(), 0u);
    EXPECT_EQ(mobile->video.OnAdFailedToLoad.listenerCount(), 0u);
    EXPECT_TRUE(ad->disposed());
    int gems0 = gems();
    ad->finishLoad();
    ad->impression();
    mobile->video.OnAdFailedToLoad.raise("x");
    // Past the 2-second mobile retry delay, so a retry started by the failure above would show as
    // a second load.
    stepSeconds(3.0);
    EXPECT_EQ(gems(), gems0);
    EXPECT_EQ(mobile->video.loadCalls, 1);
}

} // namespace
} // namespace qf::test
