// The banner and rewarded-video network as the game sees it: banners at anchors and one
// shared rewarded-video object with its seven events.
#pragma once

#include "platform/AdEvents.h"

#include <memory>
#include <string>

namespace qf {

enum class AdSize { Banner, SmartBanner };
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct AdRequest {
    bool tagForChildDirectedTreatment = false;
};

struct AdReward {
    double amount = 0.0;
    std::string type;
};

// A banner made for one ad unit at one size and anchor; it shows itself once loaded.
class BannerView {
public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position)
        : adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}
    virtual ~BannerView() = default;

    virtual void loadAd(const AdRequest& request) = 0;
    virtual void hide() = 0;
    // Showing on the screen now.
    virtual bool isShowing() const = 0;

    const std::string& adUnitId() const { return adUnitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

private:
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
};

// The network's one rewarded-video object for the whole application.
class RewardBasedVideoAd {
public:
    virtual ~RewardBasedVideoAd() = default;

    virtual void loadAd(const AdRequest& request, const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    AdEvent<> OnAdLoaded;
    AdEvent<std::string> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdStarted;
    AdEvent<AdReward> OnAdRewarded;
    AdEvent<> OnAdClosed;
    AdEvent<> OnAdLeavingApplication;
};

class MobileAds : public virtual AdService {
public:
    virtual void initialize(const std::string& appId) = 0;
    virtual std::unique_ptr<BannerView> createBanner(const std::string& adUnitId, AdSize size, AdPosition position) = 0;
    virtual RewardBasedVideoAd& rewardBasedVideo() = 0;
};

} // namespace qf
