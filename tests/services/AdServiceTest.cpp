// The ad facade and driver over scripted platforms: start after consent, the single copy,
// the banner table, the driver's own video and its retry backoff.
#include "support/EngineFixture.h"
#include "support/FakeAds.h"

#include "platform/AdPlatforms.h"
#include "services/AdsManager.h"
#include "services/KorvelAds.h"

#include <algorithm>

namespace qf::test {
namespace {

using BP = KorvelAds::BannerPosition;

// Runs the ad start, the banners and the rewarded video against fake platforms that record each
// request instead of showing ads. The constructor installs the fakes and gives consent,
// makeAdObject() builds a switched-off object carrying both ad components, and started() switches
// it on and steps until the driver is up. Tests then act through KorvelAds and read the result
// from the fakes' records, the log or the static fields of the two components. Those statics
// outlive a scene change, which is what the test of a second copy relies on.
class AdServiceTest : public EngineFixture {
protected:
    // Both fakes are declared at the end of the class, but member initialisers run before this
    // body, so they exist when they are installed. Consent is given here because most tests need
    // it; the one about waiting takes it back.
    AdServiceTest() {
        AdPlatforms::install(engine(), mobile);
        AdPlatforms::install(engine(), videoAds);
        engine().prefs().setInt("HasAgreedWithPrivacy", 1);
    }
    // The menu's ad object, switched off as in the scene.
    GameObject* makeAdObject(const std::string& suffix = "") {
        // Switched off before any component is added, so nothing starts while the ids are still
        // being filled in. The suffix marks the ids of a second copy, which lets a test tell whose
        // ids are in use.
        GameObject* o = make("Ads");
        o->setActive(false);
        auto* k = o->addComponent<KorvelAds>();
        k->AndroidAppID = "app" + suffix;
        k->AndroidBannerID = "banner" + suffix;
        k->AndroidRewardedID = "rewarded" + suffix;
        k->VideoAdsAndroidID = "game" + suffix;
        o->addComponent<AdsManager>();
        return o;
    }
    // The two frames give the components time to start; only then is the instance pointer expected
    // to be set.
    KorvelAds& started() {
        makeAdObject()->setActive(true);
        step(2);
        return *KorvelAds::instance;
    }
    // Counts whole lines that match exactly, so a result of 1 also rules out a handler that ran
    // twice.
    int logged(const std::string& line) {
        auto& l = recording()->logs;
        return static_cast<int>(std::count(l.begin(), l.end(), line));
    }
    // Returns null while there is no banner. A test may keep the pointer after the banner is
    // replaced, since the fake platform's list holds on to the state of each one made.
    FakeBannerState* current() {
        auto* b = static_cast<FakeBanner*>(AdsManager::bannerView.get());
        return b ? b->state.get() : nullptr;
    }

    // Shared with the engine, so the fixture can still read the records after the ad object is
    // destroyed.
    std::shared_ptr<FakeMobileAds> mobile = std::make_shared<FakeMobileAds>();
    std::shared_ptr<FakeVideoAds> videoAds = std::make_shared<FakeVideoAds>();
};

TEST_F(AdServiceTest, NothingStartsBeforeConsentThenTheDriverStartsAndMakesAHiddenBanner) {
    GameObject* ads = makeAdObject();
    // Consent is already stored, so the switched-off object is the only thing holding the start
    // back.
    step(3);
    EXPECT_EQ(KorvelAds::instance, nullptr);
    EXPECT_TRUE(mobile->appIds.empty());
    EXPECT_TRUE(KorvelAds::app_id.empty());

    ads->setActive(true);
    step(2);
    EXPECT_EQ(KorvelAds::rewarded_id, "rewarded");
    EXPECT_EQ(mobile->appIds, std::vector<std::string>{"app"});
    EXPECT_EQ(videoAds->gameId, "game");
    EXPECT_FALSE(videoAds->testMode);
    // The manager has to use the platform's own video object, not one of its own, or events raised
    // on the fake would not reach it.
    EXPECT_EQ(AdsManager::rewardBasedVideo, &mobile->video);
    ASSERT_EQ(mobile->banners.size(), 1u);
    FakeBannerState* b = mobile->banners[0].get();
    EXPECT_EQ(b->adUnitId, "banner");
    EXPECT_EQ(b->size, AdSize::Banner);
    EXPECT_EQ(b->position, AdPosition::TopLeft);
    EXPECT_EQ(b->loads, 1);
    EXPECT_FALSE(b->childDirected);
    EXPECT_FALSE(b->isShowing());
    // Persistence carries the object through a scene change, so the ads do not start over with the
    // next menu.
    EXPECT_TRUE(ads->persistent());
}

TEST_F(AdServiceTest, AnAdObjectSwitchedOnWithoutConsentWaitsForIt) {
    // Takes back the consent given by the constructor. Five frames pass without a start, then a
    // single frame after consent is enough, so the waiting object has to keep checking.
    engine().prefs().setInt("HasAgreedWithPrivacy", 0);
    makeAdObject()->setActive(true);
    step(5);
    EXPECT_TRUE(mobile->appIds.empty());
    engine().prefs().setInt("HasAgreedWithPrivacy", 1);
    step();
    EXPECT_EQ(mobile->appIds.size(), 1u);
}

TEST_F(AdServiceTest, EachPositionReplacesTheBannerAtItsSizeAndAnchor) {
    struct Case {
        BP pos;
        AdSize size;
        AdPosition anchor;
    };
    const Case cases[] = {
        {BP::TopSmart, AdSize::SmartBanner, AdPosition::Top},
        {BP::BottomSmart, AdSize::SmartBanner, AdPosition::Bottom},
        {BP::TopLeft, AdSize::Banner, AdPosition::TopLeft},
        {BP::TopCcenter, AdSize::Banner, AdPosition::Top},
        {BP::TopRight, AdSize::Banner, AdPosition::TopRight},
        {BP::BottomLeft, AdSize::Banner, AdPosition::BottomLeft},
        {BP::BottomRight, AdSize::Banner, AdPosition::BottomRight},
        {BP::BottomCenter, AdSize::Banner, AdPosition::Bottom},
    };
    KorvelAds& ads = started();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pos));
        // Read before the call so that the old banner can be checked afterwards. Even the first
        // round has one, the hidden banner made at the start.
        FakeBannerState* before = current();
        ads.ShowBanner(c.pos);
        EXPECT_TRUE(before->hidden);
        // Stops the test if the banner was not replaced, since the checks below would then
        // describe the old one.
        ASSERT_NE(current(), before);
        EXPECT_EQ(current()->size, c.size);
        EXPECT_EQ(current()->position, c.anchor);
        EXPECT_EQ(current()->adUnitId, "banner");
        EXPECT_TRUE(current()->isShowing());
        EXPECT_FALSE(current()->childDirected);
        EXPECT_TRUE(ads.bannerShown());
    }
}

TEST_F(AdServiceTest, BannerEdges) {
    KorvelAds& ads = started();
    // Twice at the bottom left: one current banner, the first hidden.
    ads.ShowBanner(BP::BottomLeft);
    FakeBannerState* first = current();
    ads.ShowBanner(BP::BottomLeft);
    EXPECT_TRUE(first->hidden);
    // The count skips the first element, the hidden start-up banner, and looks only at those made
    // by the two calls.
    EXPECT_EQ(std::count_if(mobile->banners.begin() + 1, mobile->banners.end(), [](auto& b) { return b->isShowing(); }), 1);
    EXPECT_EQ(current()->position, AdPosition::BottomLeft);

    // Out of range: a line and no change.
    FakeBannerState* shown = current();
    // Kept so that a banner created and then dropped would be noticed, even if the current one
    // looked the same.
    size_t made = mobile->banners.size();
    ads.ShowBanner(static_cast<BP>(8));
    EXPECT_EQ(logged("Default Banner"), 1);
    EXPECT_EQ(current(), shown);
    EXPECT_EQ(mobile->banners.size(), made);
    EXPECT_TRUE(shown->isShowing());
    EXPECT_EQ(ads.bannerPosition(), BP::BottomLeft);

    // Mediation banners hide the banner and show nothing.
    ads.Show_Mediation_Banner(BP::TopSmart);
    EXPECT_FALSE(shown->isShowing());
    EXPECT_EQ(mobile->banners.size(), made);
    EXPECT_FALSE(ads.bannerShown());
    ads.Show_Mediation_Banner(BP::TopLeft);
    EXPECT_EQ(logged("Default Mediation Banner"), 1);
    EXPECT_EQ(mobile->banners.size(), made);

    // A banner has to be showing again first, otherwise hiding it would prove nothing.
    ads.ShowBanner(BP::TopRight);
    ads.Hide_Banner();
    EXPECT_FALSE(current()->isShowing());
    ads.Default_Hide_Banner(); // twice is harmless
    EXPECT_FALSE(ads.bannerShown());
}

TEST_F(AdServiceTest, ALaterCopyDestroysItselfBeforeStartingAnything) {
    started();
    GameObject* firstObject = KorvelAds::instance->gameObject();
    // The persistent ad object survives the clearing, so the copy made next meets a live instance.
    engine().clearScene(); // a second menu load
    GameObject* copy = makeAdObject("-copy");
    copy->setActive(true);
    // The copy's ids end in "-copy", so the plain id checked below shows that it left the shared
    // settings alone. One app id and one banner show that it did not start the platform either.
    step(3);
    EXPECT_EQ(KorvelAds::instance->gameObject(), firstObject);
    EXPECT_EQ(AdsManager::instance->gameObject(), firstObject);
    EXPECT_EQ(engine().find("Ads"), firstObject); // the copy is gone
    EXPECT_EQ(KorvelAds::rewarded_id, "rewarded");
    EXPECT_EQ(mobile->appIds.size(), 1u);
    EXPECT_EQ(mobile->banners.size(), 1u);
}

TEST_F(AdServiceTest, DriverVideoShowsWhenLoadedAttachesOnceAndLogsEachEventOnce) {
    KorvelAds& ads = started();
    // With no video ready the call does nothing at all: it shows nothing and does not ask for a
    // load.
    ads.Show_Rewarded_Video(); // nothing loaded
    EXPECT_EQ(mobile->video.shows, 0);
    EXPECT_EQ(mobile->video.loadCalls, 0);
    // Each round marks a video as ready again. Every show is followed by one request for the next,
    // so three rounds give three shows and three loads, and the handlers still have to be attached
    // only once.
    for (int i = 0; i < 3; ++i) {
        mobile->video.loaded = true;
        ads.Show_Rewarded_Video();
    }
    EXPECT_EQ(mobile->video.shows, 3);
    EXPECT_EQ(mobile->video.loadCalls, 3);
    EXPECT_TRUE(mobile->video.childDirected);
    EXPECT_EQ(mobile->video.lastUnitId, "rewarded");
    EXPECT_EQ(mobile->video.OnAdRewarded.listenerCount(), 1u);
    RewardBasedVideoAd& v = mobile->video;
    v.OnAdLoaded.raise();
    v.OnAdOpening.raise();
    v.OnAdStarted.raise();
    // The amount and the type both end up in the logged line, which therefore reads "for 10
    // coins".
    v.OnAdRewarded.raise({10, "coins"});
    v.OnAdClosed.raise();
    v.OnAdLeavingApplication.raise();
    for (const char* line : {"HandleRewardBasedVideoLoaded event received", "HandleRewardBasedVideoOpened event received",
                             "HandleRewardBasedVideoStarted event received",
                             "HandleRewardBasedVideoRewarded event received for 10 coins",
                             "HandleRewardBasedVideoClosed event received",
                             "HandleRewardBasedVideoLeftApplication event received"})
        EXPECT_EQ(logged(line), 1) << line;
    EXPECT_TRUE(ads.getComponent<AdsManager>()->is_reward_loaded() == false);

    // The video belongs to the platform and outlives the ad object, so the handlers have to be
    // detached on destruction or a later event would call into a destroyed component.
    engine().destroy(ads.gameObject());
    step();
    EXPECT_EQ(mobile->video.OnAdRewarded.listenerCount(), 0u);
    EXPECT_EQ(AdsManager::bannerView, nullptr);
}

TEST_F(AdServiceTest, AFailedLoadIsRetriedWithABackoffThatALoadResets) {
    engine().time().setTimeScale(0.0f); // the retries count unscaled time
    KorvelAds& ads = started();
    // The failure arrives inside the load call itself. A retry made straight from the handler
    // would fail again at once and keep calling itself, which is why a delay has to come between.
    mobile->video.failAtOnce = true;
    mobile->video.loaded = true;
    ads.Show_Rewarded_Video(); // shows, then asks for the next: fails on the spot
    EXPECT_EQ(mobile->video.loadCalls, 1);
    step(10);
    EXPECT_EQ(mobile->video.loadCalls, 1); // not again at once
    // Retries at 2, 4, 8, 16, 32, 60 and 60 s after each failure.
    std::vector<int> gaps;
    // The first load has already been made, so counting starts at 1 and ends at 8, which gives
    // seven gaps. The frame count restarts at each retry, so the limit of 400 seconds applies to a
    // single gap and ends the loop if the retries stop.
    int frames = 0, calls = 1;
    while (calls < 8 && frames < 60 * 400) {
        step();
        ++frames;
        if (mobile->video.loadCalls != calls) {
            calls = mobile->video.loadCalls;
            // At 60 frames a second, rounding absorbs a frame or so of delay: 121 frames still
            // count as 2 seconds.
            gaps.push_back(static_cast<int>(std::lround(frames / 60.0)));
            frames = 0;
        }
    }
    EXPECT_EQ(gaps, (std::vector<int>{2, 4, 8, 16, 32, 60, 60}));
    mobile->video.failAtOnce = false;
    // By now the delay has grown to its ceiling of 60, so a value of 2 can only come from the
    // reset.
    mobile->video.OnAdLoaded.raise();
    EXPECT_FLOAT_EQ(ads.getComponent<AdsManager>()->retryDelay(), 2.0f);
}

} // namespace
} // namespace qf::test
