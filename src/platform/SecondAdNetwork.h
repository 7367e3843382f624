// The second rewarded-video network: a new ad object per load, with five callbacks.
#pragma once

#include "platform/AdEvents.h"

#include <functional>
#include <memory>
#include <string>

namespace qf {

class GameObject;

// One ad of the second network. After dispose it raises nothing: a replaced or closed
// ad can never reach the component that made it.
class RewardedVideoAd {
public:
    explicit RewardedVideoAd(std::string placementId) : placementId_(std::move(placementId)) {}
    virtual ~RewardedVideoAd() = default;

    std::function<void()> onLoaded;
    std::function<void(const std::string&)> onFailed;
    std::function<void()> onImpression;
    std::function<void()> onClicked;
    std::function<void()> onClosed;

    // The scene object that owns the ad (the network keys its lifetime to it).
    void registerGameObject(GameObject* owner) { owner_ = owner; }
    virtual void loadAd() = 0;
    // Shows a loaded video; false when there is none.
    virtual bool show() = 0;
    virtual bool isLoaded() const = 0;
    virtual void dispose() {
        disposed_ = true;
        onLoaded = nullptr;
        onFailed = nullptr;
        onImpression = nullptr;
        onClicked = nullptr;
        onClosed = nullptr;
    }
    bool disposed() const { return disposed_; }
    const std::string& placementId() const { return placementId_; }

protected:
    // Main thread only: each runs its callback unless the ad has been disposed.
    // A copy runs, since a callback may dispose the ad and clear the original.
    void raiseLoaded() { run(onLoaded); }
    void raiseFailed(const std::string& error) {
        if (disposed_ || !onFailed) return;
        auto f = onFailed;
        f(error);
    }
    void raiseImpression() { run(onImpression); }
    void raiseClicked() { run(onClicked); }
    void raiseClosed() { run(onClosed); }

    GameObject* owner_ = nullptr;

private:
    void run(const std::function<void()>& fn) {
        if (disposed_ || !fn) return;
        auto f = fn;
        f();
    }

    std::string placementId_;
    bool disposed_ = false;
};

class SecondAdNetwork : public virtual AdService {
public:
    virtual std::shared_ptr<RewardedVideoAd> createRewardedVideoAd(const std::string& placementId) = 0;
};

} // namespace qf
