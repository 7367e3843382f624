// The ad facade: one live instance offering banners and rewarded videos to the rest of the game.
#pragma once

#include "engine/Component.h"

#include <string>

namespace qf {

class AdsManager;

// Forwards to the driver on the same object; the first copy keeps the shared ids for the run.
class KorvelAds : public Component {
    QF_COMPONENT(KorvelAds)
public:
    enum class BannerPosition { TopSmart, BottomSmart, TopLeft, TopCcenter, TopRight, BottomLeft, BottomRight, BottomCenter };

    static KorvelAds* instance;

    // Shared ids, copied from the first facade's fields.
    static inline std::string app_id, banner_id, rewarded_id, fb_banner_id, fb_rewarded_id, video_ad_id;

    std::string AndroidAppID, AndroidBannerID, AndroidRewardedID, FBAndroidBannerID, FBAndroidRewardedID, VideoAdsAndroidID;
    // Another platform's ids; this build never reads them.
    std::string IOSAppID, IOSBannerID, IOSRewardedID, FB_IOSBannerID, FB_IOSRewardedID, VideoAdsIOS_ID;

    void ShowBanner(BannerPosition pos);
    void Hide_Banner();
    void Default_Hide_Banner() { Hide_Banner(); }
    void Show_Mediation_Banner(BannerPosition pos);
    void Show_Rewarded_Video();

    // A banner is current and not hidden (it shows once its network has loaded it).
    bool bannerShown() const;
    BannerPosition bannerPosition() const { return bannerPosition_; }

    void awake() override;
    void onDestroy() override;
    void visitFields(FieldVisitor& v) override;

private:
    AdsManager* driver() const;
    BannerPosition bannerPosition_ = BannerPosition::TopLeft;
};

} // namespace qf
