// A rewarded-video button: shows a video from the first ready ad platform and pays the
// reward of the screen it stands on.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "platform/MobileAds.h"
#include "platform/SecondAdNetwork.h"
#include "platform/VideoAds.h"

#include <memory>
#include <string>

namespace qf {

class Button;
class EnergyHandler;
class GameComplete;
class Shop;

class Korvel_Rewarded_Canvas : public Component {
    QF_COMPONENT(Korvel_Rewarded_Canvas)
public:
    Korvel_Rewarded_Canvas();
    ~Korvel_Rewarded_Canvas() override;

    static constexpr float dimmedAlpha = 0.6f;

    RewardBasedVideoAd* rewardBasedVideo = nullptr;
    // The first of these set is paid: the results screen, the shop, or the map's energy dialog.
    Ref<GameComplete> gameComplete;
    Ref<Shop> shop;
    Ref<EnergyHandler> energyHandler;
    Ref<Button> myButton;
    std::string placementId = "rewardedVideo";
    bool admod_reward = false;
    std::shared_ptr<RewardedVideoAd> rewardedVideoAd;
    bool isLoaded = false;

    void RequestRewardBasedVideo();
    void Load_FB_RewardedVideo();
    void ShowAd();
    void Show_FB_RewardedVideo();
    void WaitForAd();
    void AdFinished(ShowResult result);

    // Paid out on the results screen: no more taps, reloads or pay-outs.
    bool spent() const { return spent_; }

    void start() override;
    void update() override;
    void onDestroy() override;
    void visitFields(FieldVisitor& v) override;

private:
    void attachHandlers();
    void detachHandlers();
    void rewardHandOff();
    void spend();
    bool reachable();
    void log(const std::string& line);

    std::shared_ptr<MobileAds> mobile_;
    std::shared_ptr<SecondAdNetwork> second_;
    std::shared_ptr<VideoAds> video_;
    int handlerIds_[7] = {};
    bool attached_ = false;
    // Only the button whose tap showed a video of the shared object pays for it.
    bool showedMobileVideo_ = false;
    bool spent_ = false;
};

} // namespace qf
