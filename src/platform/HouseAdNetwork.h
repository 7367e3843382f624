// The built-in house-ad network: all three ad platforms and the reachability query in one,
// with placeholder videos and banners of our own.
#pragma once

#include "platform/HouseAdCard.h"
#include "platform/MobileAds.h"
#include "platform/SecondAdNetwork.h"
#include "platform/VideoAds.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qf {

class Engine;

enum class HousePlatform { MobileAds, SecondNetwork, VideoAds };

// How one platform of the house network behaves; together they make it ready, empty or failing.
struct HouseAdSettings {
    bool fill = true;           // has a video (and a banner) to give
    double readyDelay = 1.0;    // seconds of unscaled time from a load to loaded
    std::string failureMessage; // set: every load fails with it
    bool reachable = true;      // off: loads fail as offline
};

class HouseAdNetwork : public MobileAds, public SecondAdNetwork, public VideoAds, public Reachability {
public:
    explicit HouseAdNetwork(Engine& engine);
    ~HouseAdNetwork() override;

    HouseAdSettings& settings(HousePlatform p) { return settings_[static_cast<int>(p)]; }
    HouseAdCard& card() { return card_; }
    static const char* name(HousePlatform p);

    void poll(Engine& engine) override;

    // Mobile ads
    void initialize(const std::string& appId) override;
    std::unique_ptr<BannerView> createBanner(const std::string& adUnitId, AdSize size, AdPosition position) override;
    RewardBasedVideoAd& rewardBasedVideo() override;
    const std::string& appId() const { return appId_; }

    // Second network
    std::shared_ptr<RewardedVideoAd> createRewardedVideoAd(const std::string& placementId) override;

    // Video ads
    void initialize(const std::string& gameId, bool testMode) override;
    bool isReady(const std::string& placementId) const override;
    bool hasVideoContent(const std::string& placementId) const override;
    void show(const std::string& placementId, std::function<void(ShowResult)> finished) override;
    const std::string& gameId() const { return gameId_; }

    // Any of the platforms answers.
    bool isReachable() const override;

    // Why a load of this platform for this id fails now, or empty when it will load.
    std::string loadFailure(HousePlatform p, const std::string& id) const;
    int64_t now() const;
    int64_t readyAt(HousePlatform p) const;

    struct Banner;
    class Video;
    class SecondAd;

private:
    void raiseTop(GameObject* o);

    Engine& engine_;
    HouseAdSettings settings_[3];
    HouseAdCard card_;
    std::string appId_, gameId_;
    std::unique_ptr<Video> video_;
    std::vector<std::weak_ptr<Banner>> banners_;
    std::vector<std::weak_ptr<SecondAd>> secondAds_;
    std::vector<std::weak_ptr<SecondAd>> polling_; // scratch for poll()
    bool videoAdsStarted_ = false;
    bool videoAdsReady_ = false;
    int64_t videoAdsDue_ = -1;
};

} // namespace qf
