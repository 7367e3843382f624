/*
 * Drives a rewarded-video button over three ad sources and pays the screen it is wired to. start()
 * takes the shared platforms, subscribes to the shared video's events and requests the first ads,
 * while update() lights the button only as long as some source has a video. A tap goes through
 * ShowAd(), and each source reports back along its own path, all of them ending in
 * rewardHandOff(). A pay-out on the results screen runs spend(), which sets spent_ to stop further
 * loads, taps and pay-outs and then destroys the component.
 */
#include "services/Korvel_Rewarded_Canvas.h"

#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Platform.h"
#include "kitchen/GameComplete.h"
#include "platform/AdPlatforms.h"
#include "progression/EnergyHandler.h"
#include "services/KorvelAds.h"
#include "services/Shop.h"

namespace qf {

QF_REGISTER_COMPONENT(Korvel_Rewarded_Canvas);

Korvel_Rewarded_Canvas::Korvel_Rewarded_Canvas() = default;
Korvel_Rewarded_Canvas::~Korvel_Rewarded_Canvas() = default;

void Korvel_Rewarded_Canvas::log(const std::string& line) { engine().platform().log(line); }

bool Korvel_Rewarded_Canvas::reachable() { return AdPlatforms::reachability(engine()).isReachable(); }

void Korvel_Rewarded_Canvas::start() {
    Engine& e = engine();
    mobile_ = AdPlatforms::shareMobileAds(e);
    second_ = AdPlatforms::shareSecondNetwork(e);
    video_ = AdPlatforms::shareVideoAds(e);
    rewardBasedVideo = &mobile_->rewardBasedVideo();
    // Handlers go on before the first request, so its outcome cannot be missed.
    attachHandlers();
    RequestRewardBasedVideo();
    Load_FB_RewardedVideo();
    if (Button* b = getComponent<Button>()) {
        myButton = b;
        // The button's listener can be called after this component is gone, so it holds a Ref and
        // tests it before touching spent_.
        Ref<Korvel_Rewarded_Canvas> self(this);
        b->addListener([self] {
            if (self && !self->spent_) self->ShowAd();
        });
    }
}

void Korvel_Rewarded_Canvas::attachHandlers() {
    // A second attach would overwrite handlerIds_ and leave the first connections with no id to
    // disconnect them by.
    if (attached_ || !rewardBasedVideo) return;
    attached_ = true;
    RewardBasedVideoAd& v = *rewardBasedVideo;
    // Events arrive on the main thread (the platforms queue them), while this exists.
    handlerIds_[0] = v.OnAdLoaded.connect([this] { log("HandleRewardBasedVideoLoaded event received"); });
    handlerIds_[1] = v.OnAdFailedToLoad.connect([this](const std::string& message) {
        log("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
        // A failed load is tried again after 2 unscaled seconds, but only while the network is
        // reachable, so an offline device does not cycle through failures.
        if (reachable()) invokeUnscaled("RequestRewardBasedVideo", 2.0f, [this] { RequestRewardBasedVideo(); });
    });
    handlerIds_[2] = v.OnAdOpening.connect([this] { log("HandleRewardBasedVideoOpened event received"); });
    handlerIds_[3] = v.OnAdStarted.connect([this] { log("HandleRewardBasedVideoStarted event received"); });
    handlerIds_[4] = v.OnAdRewarded.connect([this](const AdReward&) {
        if (!showedMobileVideo_) return; // another button's video, or the driver's
        showedMobileVideo_ = false;
        // Only a flag is raised here and update() does the paying: a pay-out can run spend(),
        // which would disconnect this very handler while its event is still being delivered.
        admod_reward = true;
    });
    handlerIds_[5] = v.OnAdClosed.connect([this] {
        // Closing gives up the claim, so a later reward earned through another button is not paid
        // here. A reward therefore counts only if it arrives before the close.
        showedMobileVideo_ = false;
        log("HandleRewardBasedVideoClosed event received");
    });
    handlerIds_[6] = v.OnAdLeavingApplication.connect(
        [this] { log("HandleRewardBasedVideoLeftApplication event received"); });
}

// Runs from spend() and again from onDestroy(); attached_ turns the second call into a no-op. Each
// index must pair with the same event as in attachHandlers().
void Korvel_Rewarded_Canvas::detachHandlers() {
    if (!attached_ || !rewardBasedVideo) return;
    attached_ = false;
    RewardBasedVideoAd& v = *rewardBasedVideo;
    v.OnAdLoaded.disconnect(handlerIds_[0]);
    v.OnAdFailedToLoad.disconnect(handlerIds_[1]);
    v.OnAdOpening.disconnect(handlerIds_[2]);
    v.OnAdStarted.disconnect(handlerIds_[3]);
    v.OnAdRewarded.disconnect(handlerIds_[4]);
    v.OnAdClosed.disconnect(handlerIds_[5]);
    v.OnAdLeavingApplication.disconnect(handlerIds_[6]);
}

void Korvel_Rewarded_Canvas::RequestRewardBasedVideo() {
    if (spent_ || !rewardBasedVideo) return;
    rewardBasedVideo->loadAd(AdRequest{.tagForChildDirectedTreatment = true}, KorvelAds::rewarded_id);
}

// Replaces the held ad with a new one and starts loading it. isLoaded drops to false at once, so
// ShowAd() passes over this network until the new ad reports in.
void Korvel_Rewarded_Canvas::Load_FB_RewardedVideo() {
    if (spent_ || !second_) return;
    // The ad it replaces goes for good: none of its callbacks comes back here.
    if (rewardedVideoAd) rewardedVideoAd->dispose();
    std::shared_ptr<RewardedVideoAd> ad = second_->createRewardedVideoAd(KorvelAds::fb_rewarded_id);
    rewardedVideoAd = ad;
    isLoaded = false;
    ad->registerGameObject(gameObject());
    RewardedVideoAd* raw = ad.get();
    Ref<Korvel_Rewarded_Canvas> self(this);
    // A callback counts only while its own ad is still the held one. After a reload the addresses
    // differ, and a late event from the old ad can neither set isLoaded nor pay.
    auto current = [self, raw] { return self && self->rewardedVideoAd.get() == raw; };
    ad->onLoaded = [self, current] {
        if (!current()) return;
        self->log("RewardedVideo ad loaded.");
        self->isLoaded = true;
    };
    ad->onFailed = [self, current](const std::string& error) {
        if (!current()) return;
        self->log("RewardedVideo ad failed to load with error: " + error);
        if (self->reachable())
            self->invokeUnscaled("Load_FB_RewardedVideo", 5.0f, [s = self] { if (s) s->Load_FB_RewardedVideo(); });
    };
    ad->onImpression = [self, current] {
        if (!current()) return;
        self->log("RewardedVideo ad logged impression.");
        self->rewardHandOff();
        // The hand-off may just have spent the button, so both the Ref and spent_ are checked
        // again before another load is booked.
        if (self && !self->spent_)
            self->invokeUnscaled("Load_FB_RewardedVideo", 2.0f, [s = self] { if (s) s->Load_FB_RewardedVideo(); });
    };
    ad->onClicked = [self, current] {
        if (current()) self->log("RewardedVideo ad clicked.");
    };
    ad->onClosed = [self, raw] {
        if (!self) return;
        self->log("Rewarded video ad did close.");
        raw->dispose();
    };
    // Loading starts last, once every callback is in place.
    ad->loadAd();
}

// Tries the sources in a fixed order and shows at most one video per tap. If the second network
// and the shared video are both ready, the second network's plays and the shared one stays loaded
// for a later tap.
void Korvel_Rewarded_Canvas::ShowAd() {
    if (spent_) return;
    if (isLoaded) {
        Show_FB_RewardedVideo();
    } else if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) {
        // The claim is set before Show(), so a reward event raised by this video already finds it.
        showedMobileVideo_ = true;
        rewardBasedVideo->Show();
    } else if (video_ && video_->isReady(placementId)) {
        WaitForAd();
    }
}

void Korvel_Rewarded_Canvas::Show_FB_RewardedVideo() {
    if (!isLoaded) {
        log("Ad not loaded. Click load to request an ad.");
        return;
    }
    if (rewardedVideoAd) rewardedVideoAd->show();
    // The ad is used up by showing it, so the flag falls now and a replacement is booked for 5
    // seconds later.
    isLoaded = false;
    invokeUnscaled("Load_FB_RewardedVideo", 5.0f, [this] { Load_FB_RewardedVideo(); });
}

void Korvel_Rewarded_Canvas::WaitForAd() {
    if (!video_ || !video_->hasVideoContent(placementId)) return;
    Ref<Korvel_Rewarded_Canvas> self(this);
    video_->show(placementId, [self](ShowResult r) {
        if (self) self->AdFinished(r);
    });
}

// Any result other than Finished ends without a reward.
void Korvel_Rewarded_Canvas::AdFinished(ShowResult result) {
    if (result == ShowResult::Finished) rewardHandOff();
}

// Pays exactly one target, the first that is set, and nothing if none is. Only the results screen
// spends the button; the shop and the energy dialog can be paid again and again.
void Korvel_Rewarded_Canvas::rewardHandOff() {
    if (spent_) return;
    if (GameComplete* g = gameComplete.get()) {
        g->rewardOnRewardedVideo();
        spend();
    } else if (Shop* s = shop.get()) {
        s->rewardOnRewardedVideo();
    } else if (EnergyHandler* energy = energyHandler.get()) {
        energy->rewardOnRewardedVideo();
    }
}

void Korvel_Rewarded_Canvas::spend() {
    spent_ = true;
    admod_reward = false;
    if (Button* b = myButton.get()) {
        b->removeAllListeners();
        b->setEnabled(false);
    }
    if (Image* img = getComponent<Image>()) img->color = {1.0f, 1.0f, 1.0f, dimmedAlpha};
    // Drops the pending reloads, which would otherwise still be due after the ad is disposed.
    cancelInvoke();
    detachHandlers();
    if (rewardedVideoAd) rewardedVideoAd->dispose();
    engine().destroy(this);
}

void Korvel_Rewarded_Canvas::update() {
    if (spent_) return;
    // One ready source is enough. With none, the button is disabled and its image fades to 0.6
    // alpha.
    bool ready = (rewardBasedVideo && rewardBasedVideo->IsLoaded()) || (video_ && video_->isReady(placementId)) || isLoaded;
    if (Button* b = myButton.get()) {
        b->interactable = ready;
        if (Image* img = getComponent<Image>()) img->color = {1.0f, 1.0f, 1.0f, b->interactable ? 1.0f : dimmedAlpha};
        b->setEnabled(b->interactable);
    }
    if (admod_reward) {
        admod_reward = false;
        rewardHandOff();
        // Reached with spent_ still false for the shop and energy dialog, which need another
        // video.
        if (!spent_) invokeUnscaled("RequestRewardBasedVideo", 2.0f, [this] { RequestRewardBasedVideo(); });
    }
}

void Korvel_Rewarded_Canvas::onDestroy() {
    // detachHandlers() reads rewardBasedVideo, so the pointer is cleared only afterwards.
    detachHandlers();
    if (rewardedVideoAd) rewardedVideoAd->dispose();
    rewardedVideoAd.reset();
    rewardBasedVideo = nullptr;
}

void Korvel_Rewarded_Canvas::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("gameComplete", gameComplete);
    v.field("shop", shop);
    v.field("energyHandler", energyHandler);
    v.field("placementId", placementId);
}

} // namespace qf
