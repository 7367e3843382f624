// The ad driver: starts the ad platforms after consent, keeps the one banner, and has a
// rewarded video of its own that pays nothing.
#pragma once

#include "engine/Component.h"
#include "platform/MobileAds.h"

#include <memory>

namespace qf {

class AdsManager : public Component {
    QF_COMPONENT(AdsManager)
public:
    static AdsManager* instance;
    // The one current banner; empty until the driver starts.
    static std::unique_ptr<BannerView> bannerView;
    // The network's shared rewarded-video object, also used by every rewarded-video button.
    static RewardBasedVideoAd* rewardBasedVideo;

    // Backoff of the retry after a failed load: from 2 s, doubling up to 60 s.
    static constexpr float firstRetryDelay = 2.0f;
    static constexpr float longestRetryDelay = 60.0f;

    void Banner_Default();
    void Banner_Top_Smart();
    void Banner_Bottom_Smart();
    void Banner_Top_Left();
    void Banner_Top_Center();
    void Banner_Top_Right();
    void Banner_Bottom_Left();
    void Banner_Bottom_Center();
    void Banner_Bottom_Right();
    void Hide_Banner();

    void Load_RewardBasedVideo();
    void Show_Rewarded_Video();
    bool is_reward_loaded() const;

    // That network shows no banners, and mediation banners are not used.
    void FB_Banner_Top() {}
    void FB_Banner_Bottom() {}
    void Hide_FB_Banner() {}
    void ShowMediationBanner_Top() {}
    void ShowMediationBanner_Bottom() {}

    bool bannerWanted() const { return bannerView && !bannerHidden_; }
    float retryDelay() const { return retryDelay_; }

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void replaceBanner(AdSize size, AdPosition position);
    void attachHandlers();
    void startPlatforms();

    // Kept so the shared video object outlives this driver's handlers on it.
    std::shared_ptr<MobileAds> mobile_;
    bool bannerHidden_ = true;
    bool handlersAttached_ = false;
    bool platformsStarted_ = false;
    float retryDelay_ = firstRetryDelay;
    int handlerIds_[7] = {};
};

} // namespace qf
