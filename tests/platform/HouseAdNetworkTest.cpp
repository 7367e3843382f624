// The built-in house-ad network: load outcomes by setting, the card's timeline in unscaled
// time, each platform's events, banners at their anchors, and events from other threads.
#include "support/EngineFixture.h"

#include "engine/Button.h"
#include "platform/AdPlatforms.h"
#include "platform/HouseAdNetwork.h"

#include <thread>

namespace qf::test {
namespace {

// Gives each test an engine with its house network. Requests are made directly on the network, and
// step() or stepSeconds() then lets loads, countdowns and events come due, so checks before and
// after a step tell immediate effects from later ones.
class HouseAdNetworkTest : public EngineFixture {
protected:
    HouseAdNetworkTest() {
        // The network is handed out by reference for this engine, so the fixture keeps a plain
        // pointer and does not own it.
        net = &AdPlatforms::house(engine());
        step(); // the platform holder starts
    }
    HouseAdNetwork* net;
    // Looks the button up afresh at each call. The lookup also finds inactive objects, which lets
    // tests check that a button exists but is hidden.
    GameObject* closeButton() { return engine().find("House Ad/Close"); }
    GameObject* skipButton() { return engine().find("House Ad/Skip"); }
};

TEST_F(HouseAdNetworkTest, SettingsMakeEachPlatformReadyEmptyOrFailing) {
    struct Case {
        const char* name;
        HouseAdSettings settings;
        std::string id;
        bool loads;
        std::string error;
    };
    // The defaults describe a platform that loads, so each failing row changes one thing. The last
    // row keeps the defaults and fails because of its empty id alone.
    const Case cases[] = {
        {"ready", {}, "unit", true, ""},
        {"empty", {.fill = false}, "unit", false, "No fill"},
        {"failing", {.failureMessage = "Server error 500"}, "unit", false, "Server error 500"},
        {"offline", {.reachable = false}, "unit", false, "Network is unreachable"},
        {"missing id", {}, "", false, "Invalid ad unit id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case runs on its own engine instead of the fixture's, so no settings, handlers or
        // loaded ads carry over to the next case.
        EngineHarness h;
        HouseAdNetwork& n = AdPlatforms::house(h.engine());
        h.step();
        // Settings are kept per platform, so both get the same ones, and they are in place before
        // either load is requested.
        for (HousePlatform p : {HousePlatform::MobileAds, HousePlatform::SecondNetwork}) n.settings(p) = c.settings;
        std::vector<std::string> log;
        RewardBasedVideoAd& v = n.rewardBasedVideo();
        v.OnAdLoaded.connect([&] { log.push_back("mobile loaded"); });
        v.OnAdFailedToLoad.connect([&](std::string e) { log.push_back("mobile failed: " + e); });
        v.loadAd({}, c.id);
        auto ad = n.createRewardedVideoAd(c.id);
        ad->onLoaded = [&] { log.push_back("second loaded"); };
        ad->onFailed = [&](const std::string& e) { log.push_back("second failed: " + e); };
        ad->loadAd();
        // A successful load takes about one second: nothing is reported at 0.9 and both ads are
        // ready at 1.1. Failures are checked only at 1.1, so they may arrive sooner.
        h.stepSeconds(0.9);
        if (c.loads) {
            EXPECT_TRUE(log.empty());
        }
        h.stepSeconds(0.2);
        if (c.loads)
            EXPECT_THAT(log, ::testing::ElementsAre("mobile loaded", "second loaded"));
        else
            EXPECT_THAT(log, ::testing::ElementsAre("mobile failed: " + c.error, "second failed: " + c.error));
        // The state must agree with the event: after a failure the ad does not count as loaded.
        EXPECT_EQ(v.IsLoaded(), c.loads);
        EXPECT_EQ(ad->isLoaded(), c.loads);
    }
}

TEST_F(HouseAdNetworkTest, MobileVideoRewardsAfterTheCountdownInUnscaledTimeAndTakesEveryTap) {
    // With scaled time frozen, the load and the countdown below can finish only if they are
    // counted in unscaled time.
    engine().time().setTimeScale(0.0f); // a dialog holds the game still
    // The button covers the whole 1920 by 1080 screen, so a tap in the middle reaches it unless
    // the card takes the tap.
    GameObject* under = makeTappable("Under", {0.0f, 0.0f}, {1920.0f, 1080.0f});
    int underTaps = 0;
    under->addComponent<Button>()->addListener([&] { ++underTaps; });
    std::vector<std::string> log;
    RewardBasedVideoAd& v = net->rewardBasedVideo();
    v.OnAdOpening.connect([&] { log.push_back("opening"); });
    v.OnAdStarted.connect([&] { log.push_back("started"); });
    v.OnAdRewarded.connect([&](AdReward r) { log.push_back("rewarded " + std::to_string(int(r.amount)) + " " + r.type); });
    v.OnAdClosed.connect([&] { log.push_back("closed"); });
    v.loadAd({true}, "unit");
    stepSeconds(1.0);
    ASSERT_TRUE(v.IsLoaded());
    v.Show();
    // Show uses up the loaded video at once, before the next frame runs.
    EXPECT_FALSE(v.IsLoaded());
    step();
    EXPECT_THAT(log, ::testing::ElementsAre("opening", "started"));
    tapAt({0.0f, 0.0f});
    EXPECT_EQ(underTaps, 0);
    ASSERT_TRUE(closeButton());
    EXPECT_FALSE(closeButton()->activeSelf());
    EXPECT_FALSE(skipButton()->activeSelf()); // this network's card cannot be skipped
    // The reward is due five seconds after the start: at 4.9 the log still holds two entries, and
    // 0.2 later the third is there. The close button appears together with it.
    stepSeconds(4.9);
    EXPECT_EQ(log.size(), 2u);
    stepSeconds(0.2);
    EXPECT_THAT(log, ::testing::ElementsAre("opening", "started", "rewarded 1 Reward"));
    EXPECT_TRUE(closeButton()->activeSelf());
    tap(closeButton());
    step();
    EXPECT_EQ(log.back(), "closed");
    EXPECT_FALSE(engine().find("House Ad")->activeSelf());
    // The same tap now gets through. This also proves that the earlier one was held back by the
    // card and did not simply miss the button.
    tapAt({0.0f, 0.0f});
    EXPECT_EQ(underTaps, 1);
}

TEST_F(HouseAdNetworkTest, SecondNetworkCountsItsImpressionAtTheStartAndADisposedAdRaisesNothing) {
    std::vector<std::string> log;
    auto ad = net->createRewardedVideoAd("placement");
    // Only the impression and closed handlers are set, so the load and the end of the countdown
    // must cope with the handlers left empty.
    ad->onImpression = [&] { log.push_back("impression"); };
    ad->onClosed = [&] { log.push_back("closed"); };
    ad->loadAd();
    stepSeconds(1.0);
    ASSERT_TRUE(ad->show());
    step();
    // One frame after show the impression is already counted, long before the video has run its
    // five seconds.
    EXPECT_THAT(log, ::testing::ElementsAre("impression"));
    stepSeconds(5.0);
    tap(closeButton());
    step();
    EXPECT_THAT(log, ::testing::ElementsAre("impression", "closed"));

    // An ad dropped while its video shows: the card still closes, and nothing is raised.
    auto dropped = net->createRewardedVideoAd("placement");
    dropped->onClosed = [&] { log.push_back("dropped closed"); };
    dropped->loadAd();
    stepSeconds(1.0);
    ASSERT_TRUE(dropped->show());
    // Destroys the ad while its card is up. The card outlives it, so the countdown and the close
    // button must work without reaching back into the ad.
    dropped.reset();
    stepSeconds(5.0);
    tap(closeButton());
    step();
    EXPECT_FALSE(engine().find("House Ad")->activeSelf());
    // Still the two entries of the first ad.
    EXPECT_EQ(log.size(), 2u);

    auto other = net->createRewardedVideoAd("placement");
    other->onLoaded = [&] { log.push_back("replaced loaded"); };
    other->loadAd();
    // The object stays alive here, so this covers dispose() itself: the pending load must neither
    // raise onLoaded nor mark the ad as loaded, even after twice the usual load time.
    other->dispose();
    stepSeconds(2.0);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_FALSE(other->isLoaded());
}

TEST_F(HouseAdNetworkTest, VideoServiceFinishesSkipsOrFailsAndRefillsItself) {
    std::vector<ShowResult> results;
    auto record = [&](ShowResult r) { results.push_back(r); };
    // The service has not been initialized, yet the callback must still get an answer, which is
    // the Failed at the head of the final list.
    net->show("rewardedVideo", record); // before start
    step();
    // Initializing starts the first load by itself; no load is requested anywhere in this test.
    net->initialize("game", false);
    stepSeconds(1.0);
    ASSERT_TRUE(net->isReady("rewardedVideo"));
    net->show("rewardedVideo", record);
    EXPECT_FALSE(net->isReady("rewardedVideo"));
    step();
    ASSERT_TRUE(skipButton()->activeSelf());
    tap(skipButton());
    step();
    // After the skip the next video loads on its own and is ready a second later.
    stepSeconds(1.0);
    ASSERT_TRUE(net->isReady("rewardedVideo"));
    net->show("rewardedVideo", record);
    // Once the countdown is over the skip button gives way to the close button, so leaving now
    // reports Finished instead of Skipped.
    stepSeconds(5.0);
    EXPECT_FALSE(skipButton()->activeSelf());
    tap(closeButton());
    step();
    EXPECT_THAT(results, ::testing::ElementsAre(ShowResult::Failed, ShowResult::Skipped, ShowResult::Finished));
}

TEST_F(HouseAdNetworkTest, BannersShowAtTheirAnchorOnceLoadedAndCatchNoTaps) {
    struct Case {
        AdSize size;
        AdPosition pos;
        Vec2 at;
        float width;
    };
    // The positions are centres on a screen reaching from -960 to 960 and from -540 to 540. A
    // banner 640 wide at the left edge is centred at -960 + 320 = -640, and 490 leaves 50 to the
    // top edge. The smart banner spans the full width, so its centre is at 0.
    const Case cases[] = {
        {AdSize::Banner, AdPosition::TopLeft, {-640.0f, 490.0f}, 640.0f},
        {AdSize::Banner, AdPosition::Top, {0.0f, 490.0f}, 640.0f},
        {AdSize::Banner, AdPosition::BottomRight, {640.0f, -490.0f}, 640.0f},
        {AdSize::SmartBanner, AdPosition::Bottom, {0.0f, -490.0f}, 1920.0f},
    };
    for (const Case& c : cases) {
        auto b = net->createBanner("unit", c.size, c.pos);
        b->loadAd({});
        EXPECT_FALSE(b->isShowing());
        stepSeconds(1.0);
        EXPECT_TRUE(b->isShowing());
        // Takes the newest root object for the banner, so nothing else may be added as a root
        // between the load and this line.
        GameObject* o = engine().roots().back().get();
        EXPECT_EQ(o->name(), "House Banner");
        EXPECT_FLOAT_EQ(o->transform().position().x, c.at.x);
        EXPECT_FLOAT_EQ(o->transform().position().y, c.at.y);
        EXPECT_FLOAT_EQ(o->size.x, c.width);
        // The point lies in the middle of the banner, yet no object is hit, so the banner does not
        // block taps meant for the game.
        EXPECT_EQ(engine().input().hitTest(c.at), nullptr);
        b->hide();
        EXPECT_FALSE(b->isShowing());
    }
    // Hidden at once after its load: it never shows. An empty id never loads.
    auto hidden = net->createBanner("unit", AdSize::Banner, AdPosition::TopLeft);
    hidden->loadAd({});
    hidden->hide();
    auto empty = net->createBanner("", AdSize::Banner, AdPosition::TopLeft);
    empty->loadAd({});
    // One wait, twice the load time, covers both banners.
    stepSeconds(2.0);
    EXPECT_FALSE(hidden->isShowing());
    EXPECT_FALSE(empty->isShowing());
}

TEST_F(HouseAdNetworkTest, AnEventPostedOnAnotherThreadIsAppliedAtTheNextFrame) {
    bool loaded = false;
    net->rewardBasedVideo().OnAdLoaded.connect([&] { loaded = true; });
    // Only post runs on the other thread; the inner function, which raises the event, waits in the
    // queue until step().
    std::thread bridge([this] { net->events.post([this] { net->rewardBasedVideo().OnAdLoaded.raise(); }); });
    // Joining first makes sure the event is queued before the checks, so the false below shows
    // that posting alone raises nothing.
    bridge.join();
    EXPECT_FALSE(loaded);
    step();
    EXPECT_TRUE(loaded);
}

} // namespace
} // namespace qf::test
