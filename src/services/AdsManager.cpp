/*
 * Starts the ad platforms once consent is stored, then manages one banner and a rewarded video
 * with a retry after failed loads. The surviving instance publishes the banner and the video
 * object through statics. Starting creates a hidden banner; later banner calls replace it. Video
 * handlers are attached on the first load request and have to be removed before the driver goes,
 * because they capture it.
 */
#include "services/AdsManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "platform/AdPlatforms.h"
#include "services/KorvelAds.h"

#include <algorithm>
#include <sstream>

namespace qf {

QF_REGISTER_COMPONENT(AdsManager);

AdsManager* AdsManager::instance = nullptr;
std::unique_ptr<BannerView> AdsManager::bannerView;
RewardBasedVideoAd* AdsManager::rewardBasedVideo = nullptr;

void AdsManager::awake() {
    // A second driver removes its whole object and leaves the first one's statics alone.
    if (instance && instance != this) {
        engine().destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->setPersistent(true);
}

void AdsManager::start() { startPlatforms(); }

// Consent may be given after start(), so the check repeats on each update until the platforms have
// started.
void AdsManager::update() {
    if (!platformsStarted_) startPlatforms();
}

void AdsManager::startPlatforms() {
    // A copy placed switched on in a scene the run starts in still waits for the consent.
    if (engine().prefs().getInt("HasAgreedWithPrivacy", 0) != 1) return;
    // Set first so that update() does not start the platforms a second time.
    platformsStarted_ = true;
    Engine& e = engine();
    mobile_ = AdPlatforms::shareMobileAds(e);
    // The ids come from statics that KorvelAds::awake() fills, so that has to run before this.
    mobile_->initialize(KorvelAds::app_id);
    AdPlatforms::videoAds(e).initialize(KorvelAds::video_ad_id, false);
    rewardBasedVideo = &mobile_->rewardBasedVideo();
    Banner_Default();
}

void AdsManager::onDestroy() {
    // A discarded copy must not clear the statics that belong to the surviving driver.
    if (instance != this) return;
    if (rewardBasedVideo && handlersAttached_) {
        RewardBasedVideoAd& v = *rewardBasedVideo;
        // The ids are in the order of attachHandlers(); a handler added there needs its own slot
        // and a matching disconnect here.
        v.OnAdLoaded.disconnect(handlerIds_[0]);
        v.OnAdFailedToLoad.disconnect(handlerIds_[1]);
        v.OnAdOpening.disconnect(handlerIds_[2]);
        v.OnAdStarted.disconnect(handlerIds_[3]);
        v.OnAdRewarded.disconnect(handlerIds_[4]);
        v.OnAdClosed.disconnect(handlerIds_[5]);
        v.OnAdLeavingApplication.disconnect(handlerIds_[6]);
    }
    instance = nullptr;
    bannerView.reset();
    rewardBasedVideo = nullptr;
    // Released last, after the handlers are off and the raw pointer to its video object is
    // cleared.
    mobile_.reset();
}

// Loaded but hidden: bannerView is set while bannerWanted() still returns false.
void AdsManager::Banner_Default() {
    bannerView = AdPlatforms::mobileAds(engine()).createBanner(KorvelAds::banner_id, AdSize::Banner, AdPosition::TopLeft);
    bannerView->loadAd(AdRequest{});
    bannerView->hide();
    bannerHidden_ = true;
}

void AdsManager::replaceBanner(AdSize size, AdPosition position) {
    // Hides the old banner before it is replaced. This also sets bannerHidden_, which is why the
    // flag is cleared only after the new view exists.
    Hide_Banner();
    // The old view goes: only one banner is ever current.
    bannerView = AdPlatforms::mobileAds(engine()).createBanner(KorvelAds::banner_id, size, position);
    bannerHidden_ = false;
    bannerView->loadAd(AdRequest{});
}

void AdsManager::Banner_Top_Smart() { replaceBanner(AdSize::SmartBanner, AdPosition::Top); }
void AdsManager::Banner_Bottom_Smart() { replaceBanner(AdSize::SmartBanner, AdPosition::Bottom); }
void AdsManager::Banner_Top_Left() { replaceBanner(AdSize::Banner, AdPosition::TopLeft); }
void AdsManager::Banner_Top_Center() { replaceBanner(AdSize::Banner, AdPosition::Top); }
void AdsManager::Banner_Top_Right() { replaceBanner(AdSize::Banner, AdPosition::TopRight); }
void AdsManager::Banner_Bottom_Left() { replaceBanner(AdSize::Banner, AdPosition::BottomLeft); }
void AdsManager::Banner_Bottom_Center() { replaceBanner(AdSize::Banner, AdPosition::Bottom); }
void AdsManager::Banner_Bottom_Right() { replaceBanner(AdSize::Banner, AdPosition::BottomRight); }

void AdsManager::Hide_Banner() {
    if (!bannerView) return;
    bannerView->hide();
    bannerHidden_ = true;
}

// Repeated load requests come through here, so the flag keeps each event from being connected
// twice.
void AdsManager::attachHandlers() {
    if (handlersAttached_ || !rewardBasedVideo) return;
    handlersAttached_ = true;
    RewardBasedVideoAd& v = *rewardBasedVideo;
    handlerIds_[0] = v.OnAdLoaded.connect([this] {
        // A successful load ends the backoff; the next failure waits 2 s again.
        retryDelay_ = firstRetryDelay;
        engine().platform().log("HandleRewardBasedVideoLoaded event received");
    });
    handlerIds_[1] = v.OnAdFailedToLoad.connect([this](const std::string& message) {
        engine().platform().log("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
        // Not again at once: a network that fails on the spot would loop for ever.
        if (isInvoking("Load_RewardBasedVideo")) return;
        invokeUnscaled("Load_RewardBasedVideo", retryDelay_, [this] { Load_RewardBasedVideo(); });
        // Doubled after the current wait is scheduled: failures in a row wait 2, 4, 8, 16 and 32
        // s, then 60 s, since 64 is capped.
        retryDelay_ = std::min(retryDelay_ * 2.0f, longestRetryDelay);
    });
    handlerIds_[2] = v.OnAdOpening.connect([this] { engine().platform().log("HandleRewardBasedVideoOpened event received"); });
    handlerIds_[3] = v.OnAdStarted.connect([this] { engine().platform().log("HandleRewardBasedVideoStarted event received"); });
    handlerIds_[4] = v.OnAdRewarded.connect([this](const AdReward& r) {
        std::ostringstream amount;
        amount << r.amount;
        engine().platform().log("HandleRewardBasedVideoRewarded event received for " + amount.str() + " " + r.type);
    });
    handlerIds_[5] = v.OnAdClosed.connect([this] { engine().platform().log("HandleRewardBasedVideoClosed event received"); });
    handlerIds_[6] = v.OnAdLeavingApplication.connect(
        [this] { engine().platform().log("HandleRewardBasedVideoLeftApplication event received"); });
}

void AdsManager::Load_RewardBasedVideo() {
    if (!rewardBasedVideo) return;
    // Handlers go on before the request, so an immediate result is not missed.
    attachHandlers();
    rewardBasedVideo->loadAd(AdRequest{.tagForChildDirectedTreatment = true}, KorvelAds::rewarded_id);
}

// Does nothing unless a video is loaded; it does not request one in that case.
void AdsManager::Show_Rewarded_Video() {
    if (!rewardBasedVideo || !rewardBasedVideo->IsLoaded()) return;
    rewardBasedVideo->Show();
    // Asks for the next video right after showing this one.
    Load_RewardBasedVideo();
}

bool AdsManager::is_reward_loaded() const { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

} // namespace qf
