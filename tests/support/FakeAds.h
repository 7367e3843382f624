// Scripted ad platforms for tests: each records what the game asks and raises what the test says.
#pragma once

#include "platform/MobileAds.h"
#include "platform/SecondAdNetwork.h"
#include "platform/VideoAds.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qf::test {

// What a fake banner went through; kept by the network, since the game drops replaced views.
struct FakeBannerState {
    std::string adUnitId;
    AdSize size = AdSize::Banner;
    AdPosition position = AdPosition::TopLeft;
    int loads = 0;
    bool hidden = false;
    // Cleared by hide() but not by destruction, so read isShowing() for the combined answer.
    bool showing = false;
    bool childDirected = false;
    bool destroyed = false;
    bool isShowing() const { return showing && !destroyed; }
};

// Shares its state with the network's list, so a test can still read the record after the game has
// destroyed the view.
class FakeBanner : public BannerView {
public:
    // The base is built before the state member, so the id, size and position are read before s is
    // moved from.
    FakeBanner(std::shared_ptr<FakeBannerState> s)
        : BannerView(s->adUnitId, s->size, s->position), state(std::move(s)) {}
    ~FakeBanner() override { state->destroyed = true; }
    void loadAd(const AdRequest& r) override {
        ++state->loads;
        state->childDirected = r.tagForChildDirectedTreatment;
        // A hide sticks: after hide(), a later load still counts but leaves the banner off screen.
        if (!state->hidden) state->showing = true;
    }
    void hide() override {
        state->hidden = true;
        state->showing = false;
    }
    bool isShowing() const override { return state->isShowing(); }
    std::shared_ptr<FakeBannerState> state;
};

// Loading only records the request; a test sets loaded itself and raises the events.
class FakeRewardVideo : public RewardBasedVideoAd {
public:
    void loadAd(const AdRequest& r, const std::string& id) override {
        ++loadCalls;
        lastUnitId = id;
        childDirected = r.tagForChildDirectedTreatment;
        // Raised inside loadAd, after the call is recorded, so a handler already sees this attempt
        // in loadCalls.
        if (failAtOnce) OnAdFailedToLoad.raise("no fill");
    }
    bool IsLoaded() const override { return loaded; }
    // Counts every call, loaded or not, and uses up the ad; no event follows by itself.
    void Show() override {
        ++shows;
        loaded = false;
    }
    int loadCalls = 0;
    int shows = 0;
    bool loaded = false;
    bool childDirected = false;
    bool failAtOnce = false; // a network that fails every load on the spot
    std::string lastUnitId;
};

class FakeMobileAds : public MobileAds {
public:
    void initialize(const std::string& id) override { appIds.push_back(id); }
    std::unique_ptr<BannerView> createBanner(const std::string& id, AdSize size, AdPosition pos) override {
        auto st = std::make_shared<FakeBannerState>();
        st->adUnitId = id;
        st->size = size;
        st->position = pos;
        banners.push_back(st);
        return std::make_unique<FakeBanner>(st);
    }
    // The same object on every call, so handlers and counts carry over between callers.
    RewardBasedVideoAd& rewardBasedVideo() override { return video; }
    FakeRewardVideo video;
    std::vector<std::string> appIds;
    std::vector<std::shared_ptr<FakeBannerState>> banners; // every one made, in order
};

class FakeSecondAd : public RewardedVideoAd {
public:
    using RewardedVideoAd::RewardedVideoAd;
    void loadAd() override { ++loadCalls; }
    // A refused show is not counted; a successful one uses up the ad, so a second needs another
    // finishLoad().
    bool show() override {
        if (!loaded) return false;
        ++shows;
        loaded = false;
        return true;
    }
    bool isLoaded() const override { return loaded; }
    // What the network would raise.
    void finishLoad() {
        // Set before the event, so a handler that calls show() at once succeeds.
        loaded = true;
        raiseLoaded();
    }
    void fail(const std::string& e) { raiseFailed(e); }
    void impression() { raiseImpression(); }
    void click() { raiseClicked(); }
    void close() { raiseClosed(); }
    // True while at least one of the five is set; false only once all are cleared.
    bool hasCallbacks() const { return onLoaded || onFailed || onImpression || onClicked || onClosed; }
    GameObject* owner() const { return owner_; }
    int loadCalls = 0;
    int shows = 0;
    bool loaded = false;
};

class FakeSecondNetwork : public SecondAdNetwork {
public:
    std::shared_ptr<RewardedVideoAd> createRewardedVideoAd(const std::string& id) override {
        auto a = std::make_shared<FakeSecondAd>(id);
        // The list shares ownership, so a test can still raise events on an ad the game has let
        // go.
        ads.push_back(a);
        return a;
    }
    // Null before the first ad is created; otherwise the pointer stays owned by the list.
    FakeSecondAd* last() const { return ads.empty() ? nullptr : ads.back().get(); }
    std::vector<std::shared_ptr<FakeSecondAd>> ads;
};

class FakeVideoAds : public VideoAds {
public:
    void initialize(const std::string& id, bool test) override {
        gameId = id;
        testMode = test;
    }
    bool isReady(const std::string& p) const override { return ready && p == "rewardedVideo"; }
    bool hasVideoContent(const std::string& p) const override { return isReady(p); }
    // Holds the callback until finish(); ready is neither checked nor changed here.
    void show(const std::string&, std::function<void(ShowResult)> f) override {
        ++shows;
        pending = std::move(f);
    }
    // Ends the video now shown.
    void finish(ShowResult r) {
        auto f = std::move(pending);
        // Emptied before the callback runs, so a show() made from inside it keeps its new
        // callback, and a second finish() without a new show does nothing.
        pending = nullptr;
        if (f) f(r);
    }
    bool ready = false;
    int shows = 0;
    std::string gameId;
    bool testMode = true;
    std::function<void(ShowResult)> pending;
};

class FakeReachability : public Reachability {
public:
    bool isReachable() const override { return reachable; }
    bool reachable = true;
};

} // namespace qf::test
