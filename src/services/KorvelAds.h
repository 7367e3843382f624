// The ad facade: one live instance offering banners and rewarded videos to the rest of the game.
#pragma once

#include "engine/Component.h"

#include <string>

namespace qf {

// This build has no ad network behind it: the facade keeps the banner's state, which the
// services' own work replaces with real banners.
class KorvelAds : public Component {
    QF_COMPONENT(KorvelAds)
public:
    enum class BannerPosition { TopSmart, BottomSmart, TopLeft, TopCcenter, TopRight, BottomLeft, BottomRight, BottomCenter };

    static KorvelAds* instance;

    // Shared ids, copied from the first facade's fields.
    static inline std::string app_id, banner_id, rewarded_id, fb_banner_id, fb_rewarded_id, video_ad_id;

    std::string AndroidAppID, AndroidBannerID, AndroidRewardedID, FBAndroidBannerID, FBAndroidRewardedID, VideoAdsAndroidID;
    std::string IOSAppID, IOSBannerID, IOSRewardedID, FB_IOSBannerID, FB_IOSRewardedID, VideoAdsIOS_ID;

    void ShowBanner(BannerPosition pos);
    void Hide_Banner();
    void Default_Hide_Banner() { Hide_Banner(); }

    bool bannerShown() const { return bannerShown_; }
    BannerPosition bannerPosition() const { return bannerPosition_; }

    void awake() override;
    void onDestroy() override;
    void visitFields(FieldVisitor& v) override;

private:
    bool bannerShown_ = false;
    BannerPosition bannerPosition_ = BannerPosition::TopLeft;
};

} // namespace qf
