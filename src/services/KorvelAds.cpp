/*
 * Holds the ad ids and turns banner and video requests into calls on the AdsManager attached to
 * the same object. Waking copies the Android ids from the instance fields into statics, which the
 * driver reads when it starts the platforms and creates banners. Without a driver the requests
 * have no visible effect.
 */
#include "services/KorvelAds.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "services/AdsManager.h"

namespace qf {

QF_REGISTER_COMPONENT(KorvelAds);

KorvelAds* KorvelAds::instance = nullptr;

void KorvelAds::awake() {
    if (instance && instance != this) {
        // A later copy of the menu's ad object: it goes before anything of it starts.
        engine().destroy(gameObject());
        // Leaving here keeps the copy's own ids from overwriting those already published.
        return;
    }
    instance = this;
    // The driver's startPlatforms() and banner calls read these statics, so they have to be filled
    // first. Only the Android set is published.
    app_id = AndroidAppID;
    banner_id = AndroidBannerID;
    rewarded_id = AndroidRewardedID;
    fb_banner_id = FBAndroidBannerID;
    fb_rewarded_id = FBAndroidRewardedID;
    video_ad_id = VideoAdsAndroidID;
}

void KorvelAds::onDestroy() {
    // A removed copy must not clear the ids the surviving instance published.
    if (instance != this) return;
    instance = nullptr;
    app_id.clear();
    banner_id.clear();
    rewarded_id.clear();
    fb_banner_id.clear();
    fb_rewarded_id.clear();
    video_ad_id.clear();
}

// Looked up on each call and null when the object has no AdsManager, so callers check the result.
AdsManager* KorvelAds::driver() const { return getComponent<AdsManager>(); }

// Each known position replaces the current banner with a new one at that place.
void KorvelAds::ShowBanner(BannerPosition pos) {
    AdsManager* m = driver();
    switch (pos) {
    case BannerPosition::TopSmart: if (m) m->Banner_Top_Smart(); break;
    case BannerPosition::BottomSmart: if (m) m->Banner_Bottom_Smart(); break;
    case BannerPosition::TopLeft: if (m) m->Banner_Top_Left(); break;
    case BannerPosition::TopCcenter: if (m) m->Banner_Top_Center(); break;
    case BannerPosition::TopRight: if (m) m->Banner_Top_Right(); break;
    case BannerPosition::BottomLeft: if (m) m->Banner_Bottom_Left(); break;
    case BannerPosition::BottomRight: if (m) m->Banner_Bottom_Right(); break;
    case BannerPosition::BottomCenter: if (m) m->Banner_Bottom_Center(); break;
    default:
        engine().platform().log("Default Banner");
        // An unknown position leaves both the current banner and the remembered position
        // unchanged.
        return;
    }
    // Remembered even without a driver, so it tells what was last asked for, not what is on
    // screen.
    bannerPosition_ = pos;
}

void KorvelAds::Hide_Banner() {
    if (AdsManager* m = driver()) m->Hide_Banner();
}

void KorvelAds::Show_Mediation_Banner(BannerPosition pos) {
    AdsManager* m = driver();
    // The ordinary banner is hidden before the position is checked, so it goes even for a position
    // that is only logged. The driver's mediation calls are empty, so no banner takes its place.
    if (m) m->Hide_Banner();
    if (pos == BannerPosition::TopSmart) {
        if (m) m->ShowMediationBanner_Top();
    } else if (pos == BannerPosition::BottomSmart) {
        if (m) m->ShowMediationBanner_Bottom();
    } else {
        engine().platform().log("Default Mediation Banner");
    }
}

void KorvelAds::Show_Rewarded_Video() {
    if (AdsManager* m = driver()) m->Show_Rewarded_Video();
}

// True once a banner has been asked for and not hidden since; it does not tell whether an ad has
// loaded.
bool KorvelAds::bannerShown() const {
    AdsManager* m = driver();
    return m && m->bannerWanted();
}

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
