/*
 * Plays three ad services and the reachability check with one object that needs no real network. A
 * load asks loadFailure() first and, if that is empty, stores a due tick from readyAt(); poll()
 * later turns a tick that has passed into a loaded ad. All videos share one card, so a second one
 * is refused while the first shows. Results travel through the event queue and reach the game in a
 * later poll, not inside the call that caused them.
 */
#include "platform/HouseAdNetwork.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/SpriteLibrary.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace qf {

namespace {

constexpr float standardWidth = 640.0f;
constexpr float bannerHeight = 100.0f;

// Gives a banner's centre, measured from the middle of the canvas. On a canvas of 1920 by 1080 a
// 640 wide banner gets top = 540 - 50 = 490 and side = 960 - 320 = 640. A banner of full width
// gets side 0, so its corner places fall together with the middle ones.
Vec2 anchorPoint(AdPosition p, float width) {
    const float top = Input::canvasHeight / 2 - bannerHeight / 2;
    const float side = Input::canvasWidth / 2 - width / 2;
    switch (p) {
    case AdPosition::Top: return {0.0f, top};
    case AdPosition::Bottom: return {0.0f, -top};
    case AdPosition::TopLeft: return {-side, top};
    case AdPosition::TopRight: return {side, top};
    case AdPosition::BottomLeft: return {-side, -top};
    case AdPosition::BottomRight: return {side, -top};
    case AdPosition::Center: return {0.0f, 0.0f};
    }
    return {0.0f, 0.0f};
}

} // namespace

// A banner's state, shared between its view and the network that polls it.
struct HouseAdNetwork::Banner {
    Engine* engine = nullptr;
    Ref<GameObject> object;
    int64_t due = -1; // loading until then
    bool loaded = false;
    bool hidden = false;
};

namespace {

class HouseBannerView : public BannerView {
public:
    HouseBannerView(HouseAdNetwork& net, std::shared_ptr<HouseAdNetwork::Banner> state, const std::string& id,
                    AdSize size, AdPosition pos)
        : BannerView(id, size, pos), net_(net), state_(std::move(state)) {}
    ~HouseBannerView() override {
        // The object is persistent and no scene change removes it, so the view has to. The Ref is
        // empty if the engine has destroyed it already.
        if (GameObject* o = state_->object.get()) state_->engine->destroy(o);
    }
    void loadAd(const AdRequest&) override {
        // A failed banner is not reported: it simply never shows.
        state_->loaded = false;
        // A new call restarts a load under way. A banner that is already on screen stays there
        // meanwhile.
        state_->due = net_.loadFailure(HousePlatform::MobileAds, adUnitId()).empty()
                          ? net_.readyAt(HousePlatform::MobileAds)
                          : -1;
    }
    void hide() override {
        // Remembered apart from the object's state, so a load that completes after this call does
        // not bring the banner up.
        state_->hidden = true;
        if (GameObject* o = state_->object.get()) o->setActive(false);
    }
    bool isShowing() const override {
        GameObject* o = state_->object.get();
        return o && o->activeSelf();
    }

private:
    HouseAdNetwork& net_;
    std::shared_ptr<HouseAdNetwork::Banner> state_;
};

} // namespace

// The mobile-ads network's one rewarded-video object.
class HouseAdNetwork::Video : public RewardBasedVideoAd {
public:
    explicit Video(HouseAdNetwork& net) : net_(net) {}

    void loadAd(const AdRequest&, const std::string& adUnitId) override {
        if (loaded_ || due_ >= 0) return; // one load at a time, as the SDK does
        std::string why = net_.loadFailure(HousePlatform::MobileAds, adUnitId);
        if (!why.empty()) {
            // Posted rather than raised, so a listener that answers a failure with another
            // loadAd() does not recurse into this call.
            net_.events.post([this, why] { OnAdFailedToLoad.raise(why); });
            return;
        }
        due_ = net_.readyAt(HousePlatform::MobileAds);
    }
    bool IsLoaded() const override { return loaded_; }
    void Show() override {
        if (!loaded_) return;
        HouseAdCard::Show s;
        s.title = "A video from the house";
        // The reward is posted when the countdown ends and the close event only once the player
        // closes the card, so the reward comes first.
        s.onCountdownDone = [this] { net_.events.post([this] { OnAdRewarded.raise(AdReward{1.0, "Reward"}); }); };
        s.onClose = [this] { net_.events.post([this] { OnAdClosed.raise(); }); };
        // A refused show keeps the ad loaded, and it can be shown later without another load.
        if (!net_.card().show(std::move(s))) return;
        loaded_ = false;
        net_.events.post([this] {
            OnAdOpening.raise();
            OnAdStarted.raise();
        });
    }
    void poll(int64_t now) {
        if (due_ >= 0 && now >= due_) {
            // Cleared before the event is raised, so a listener already sees the ad as loaded and
            // no second load can start from it.
            due_ = -1;
            loaded_ = true;
            OnAdLoaded.raise();
        }
    }

private:
    HouseAdNetwork& net_;
    bool loaded_ = false;
    int64_t due_ = -1;
};

// One ad object of the second network.
class HouseAdNetwork::SecondAd : public RewardedVideoAd, public std::enable_shared_from_this<SecondAd> {
public:
    SecondAd(HouseAdNetwork& net, std::string placementId) : RewardedVideoAd(std::move(placementId)), net_(net) {}

    void loadAd() override {
        if (disposed() || loaded_ || due_ >= 0) return;
        std::string why = net_.loadFailure(HousePlatform::SecondNetwork, placementId());
        if (!why.empty()) {
            post([why](SecondAd& a) { a.raiseFailed(why); });
            return;
        }
        due_ = net_.readyAt(HousePlatform::SecondNetwork);
    }
    bool isLoaded() const override { return loaded_ && !disposed(); }
    // Sets no countdown callback: for this ad the end of the countdown only brings up the close
    // button.
    bool show() override {
        if (!isLoaded()) return false;
        HouseAdCard::Show s;
        s.title = "A video from the house";
        std::weak_ptr<SecondAd> self = weak_from_this();
        // The game may drop the ad while its video shows (a reload replaces it).
        s.onClose = [self] {
            if (auto a = self.lock()) a->post([](SecondAd& x) { x.raiseClosed(); });
        };
        if (!net_.card().show(std::move(s))) return false;
        // Lets this object load again, even while its video is still on the card.
        loaded_ = false;
        // This network counts the impression, and pays, as the video starts.
        post([](SecondAd& a) { a.raiseImpression(); });
        return true;
    }
    void poll(int64_t now) {
        // An ad disposed while it loads never becomes loaded and raises nothing.
        if (due_ >= 0 && now >= due_ && !disposed()) {
            due_ = -1;
            loaded_ = true;
            raiseLoaded();
        }
    }

private:
    // Queues f for this ad. It relies on the ad being held by a shared_ptr, as
    // createRewardedVideoAd() arranges; otherwise the weak pointer would be empty and the event
    // would be lost.
    template <class F>
    void post(F f) {
        // The ad may be dropped before its event comes: the queue holds it only weakly.
        std::weak_ptr<SecondAd> self = weak_from_this();
        net_.events.post([self, f] {
            if (auto a = self.lock()) f(*a);
        });
    }

    HouseAdNetwork& net_;
    bool loaded_ = false;
    int64_t due_ = -1;
};

// Video gets a reference to a network still under construction, and its constructor only stores
// it.
HouseAdNetwork::HouseAdNetwork(Engine& engine) : engine_(engine), card_(engine), video_(std::make_unique<Video>(*this)) {}

// Defined here because Video is complete only in this file, and the unique_ptr needs the full type
// to delete it.
HouseAdNetwork::~HouseAdNetwork() = default;

const char* HouseAdNetwork::name(HousePlatform p) {
    switch (p) {
    case HousePlatform::MobileAds: return "mobile-ads";
    case HousePlatform::SecondNetwork: return "second-network";
    case HousePlatform::VideoAds: return "video-ads";
    }
    return "";
}

int64_t HouseAdNetwork::now() const { return engine_.time().unscaledTicks(); }

int64_t HouseAdNetwork::readyAt(HousePlatform p) const {
    // A negative delay counts as 0, which makes the ad ready at the next poll.
    double d = settings_[static_cast<int>(p)].readyDelay;
    return now() + Time::toTicks(d > 0.0 ? d : 0.0);
}

// Returns why a load would fail, or an empty string when it succeeds. The order matters: an
// unreachable platform is reported before a missing id, and a set failure message wins over "No
// fill".
std::string HouseAdNetwork::loadFailure(HousePlatform p, const std::string& id) const {
    const HouseAdSettings& s = settings_[static_cast<int>(p)];
    if (!s.reachable) return "Network is unreachable";
    if (id.empty()) return "Invalid ad unit id";
    if (!s.failureMessage.empty()) return s.failureMessage;
    if (!s.fill) return "No fill";
    return {};
}

bool HouseAdNetwork::isReachable() const {
    // One reachable platform is enough; only when all are switched off does the game look offline.
    for (const HouseAdSettings& s : settings_)
        if (s.reachable) return true;
    return false;
}

void HouseAdNetwork::initialize(const std::string& appId) { appId_ = appId; }

std::unique_ptr<BannerView> HouseAdNetwork::createBanner(const std::string& adUnitId, AdSize size, AdPosition position) {
    auto state = std::make_shared<Banner>();
    state->engine = &engine_;
    float width = size == AdSize::SmartBanner ? Input::canvasWidth : standardWidth;
    GameObject* o = engine_.createObject("House Banner");
    o->setPersistent(true);
    o->size = {width, bannerHeight};
    o->transform().setPosition(anchorPoint(position, width));
    Image* img = o->addComponent<Image>();
    img->sprite = engine_.sprites().get(size == AdSize::SmartBanner ? "house_ad_banner_wide" : "house_ad_banner");
    img->raycastTarget = false; // a banner never takes a tap meant for the scene
    GameObject* l = engine_.createObject("Label", o);
    // Beside the banner's icon.
    l->size = {width - 130.0f, bannerHeight};
    l->transform().setPosition(o->transform().position() + Vec2{50.0f, 0.0f});
    Text* t = l->addComponent<Text>();
    t->text = "House ad: Quillfern, seven kitchens to run";
    t->fontSize = 24;
    t->color = {0.25f, 0.12f, 0.05f, 1.0f};
    // Stays off until poll() sees the load complete.
    o->setActive(false);
    state->object = o;
    banners_.push_back(state);
    return std::make_unique<HouseBannerView>(*this, state, adUnitId, size, position);
}

RewardBasedVideoAd& HouseAdNetwork::rewardBasedVideo() { return *video_; }

std::shared_ptr<RewardedVideoAd> HouseAdNetwork::createRewardedVideoAd(const std::string& placementId) {
    auto ad = std::make_shared<SecondAd>(*this, placementId);
    // Kept as a weak pointer, so the game's share alone decides how long the ad lives.
    secondAds_.push_back(ad);
    return ad;
}

void HouseAdNetwork::initialize(const std::string& gameId, bool) {
    gameId_ = gameId;
    videoAdsStarted_ = true;
    // A repeated call neither restarts a running load nor drops a ready video. After a failed load
    // both conditions hold again, so another call tries anew.
    if (!videoAdsReady_ && videoAdsDue_ < 0) videoAdsDue_ = readyAt(HousePlatform::VideoAds);
}

// All placements share one ready flag, so the placement asked for makes no difference.
bool HouseAdNetwork::isReady(const std::string&) const { return videoAdsReady_; }

bool HouseAdNetwork::hasVideoContent(const std::string&) const { return videoAdsReady_; }

void HouseAdNetwork::show(const std::string&, std::function<void(ShowResult)> finished) {
    // Each path through show() ends in one result, sent through the queue, so finished does not
    // run inside the caller's own call.
    auto done = [this, finished](ShowResult r) {
        if (finished) events.post([finished, r] { finished(r); });
    };
    if (!videoAdsReady_) {
        done(ShowResult::Failed);
        return;
    }
    HouseAdCard::Show s;
    s.title = "A video from the house";
    s.skippable = true;
    s.onClose = [done] { done(ShowResult::Finished); };
    s.onSkip = [done] { done(ShowResult::Skipped); };
    if (!card_.show(std::move(s))) {
        done(ShowResult::Failed);
        return;
    }
    // The service keeps its placement filled by itself.
    videoAdsReady_ = false;
    // The refill starts with the video, not after it. With a short delay isReady() can be true
    // while the card is still up; a show then ends as Failed because the card refuses it.
    videoAdsDue_ = readyAt(HousePlatform::VideoAds);
}

void HouseAdNetwork::raiseTop(GameObject* o) {
    int last = static_cast<int>(engine_.roots().size()) - 1;
    // Reorders only when needed, so a banner already on top costs just the lookup.
    if (engine_.rootIndex(o) != last) engine_.setRootIndex(o, last);
}

void HouseAdNetwork::poll(Engine&) {
    const int64_t t = now();
    // Drained before the timers and the card run, so what they post in this poll waits for the
    // next one.
    events.drain();
    video_->poll(t);
    // Forgets ads the game has dropped, which would otherwise pile up with every reload.
    std::erase_if(secondAds_, [](auto& w) { return w.expired(); });
    // A copy, since a poll may add or drop ads; kept from frame to frame so it costs no allocation.
    polling_.assign(secondAds_.begin(), secondAds_.end());
    for (auto& w : polling_)
        if (auto a = w.lock()) a->poll(t);
    polling_.clear();
    if (videoAdsStarted_ && videoAdsDue_ >= 0 && t >= videoAdsDue_) {
        videoAdsDue_ = -1;
        // An empty or failing service simply never becomes ready; the game only asks.
        videoAdsReady_ = loadFailure(HousePlatform::VideoAds, gameId_).empty();
    }
    std::erase_if(banners_, [](auto& w) { return w.expired(); });
    for (auto& w : banners_) {
        auto b = w.lock();
        if (!b) continue;
        if (b->due >= 0 && t >= b->due) {
            b->due = -1;
            b->loaded = true;
            // Loaded banners show themselves unless hidden meanwhile.
            if (!b->hidden)
                if (GameObject* o = b->object.get()) o->setActive(true);
        }
        // Done every frame, since a scene loaded meanwhile may have added roots above the banner.
        if (GameObject* o = b->object.get(); o && o->activeSelf()) raiseTop(o);
    }
    // Comes last, so a showing card moves back above the banners just raised.
    card_.poll();
}

} // namespace qf
