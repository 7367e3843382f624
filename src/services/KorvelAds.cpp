#include "services/KorvelAds.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Platform.h"

namespace qf {

QF_REGISTER_COMPONENT(KorvelAds);

KorvelAds* KorvelAds::instance = nullptr;

void KorvelAds::awake() {
    if (instance && instance != this) {
        engine().destroy(gameObject());
        return;
    }
    instance = this;
    app_id = AndroidAppID;
    banner_id = AndroidBannerID;
    rewarded_id = AndroidRewardedID;
    fb_banner_id = FBAndroidBannerID;
    fb_rewarded_id = FBAndroidRewardedID;
    video_ad_id = VideoAdsAndroidID;
    gameObject()->setPersistent(true);
}

void KorvelAds::onDestroy() {
    if (instance == this) instance = nullptr;
}

void KorvelAds::ShowBanner(BannerPosition pos) {
    int p = static_cast<int>(pos);
    if (p < 0 || p > 7) {
        engine().platform().log("Default Banner");
        return;
    }
    bannerShown_ = true;
    bannerPosition_ = pos;
}

void KorvelAds::Hide_Banner() { bannerShown_ = false; }

void KorvelAds::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("AndroidAppID", AndroidAppID);
    v.field("AndroidBannerID", AndroidBannerID);
    v.field("AndroidRewardedID", AndroidRewardedID);
    v.field("FBAndroidBannerID", FBAndroidBannerID);
    v.field("FBAndroidRewardedID", FBAndroidRewardedID);
    v.field("VideoAdsAndroidID", VideoAdsAndroidID);
    v.field("IOSAppID", IOSAppID);
    v.field("IOSBannerID", IOSBannerID);
    v.field("IOSRewardedID", IOSRewardedID);
    v.field("FB_IOSBannerID", FB_IOSBannerID);
    v.field("FB_IOSRewardedID", FB_IOSRewardedID);
    v.field("VideoAdsIOS_ID", VideoAdsIOS_ID);
}

} // namespace qf
