// Holds the engine's ad platforms on a hidden persistent object and polls them each frame.
#pragma once

#include "engine/Component.h"
#include "platform/MobileAds.h"
#include "platform/SecondAdNetwork.h"
#include "platform/VideoAds.h"

#include <memory>
#include <vector>

namespace qf {

class Engine;
class HouseAdNetwork;

class AdPlatforms : public Component {
    QF_COMPONENT(AdPlatforms)
public:
    static constexpr const char* objectName = "Ad Platforms";

    // Each is the built-in house network unless another was installed.
    static MobileAds& mobileAds(Engine& engine);
    static SecondAdNetwork& secondNetwork(Engine& engine);
    static VideoAds& videoAds(Engine& engine);
    static Reachability& reachability(Engine& engine);
    // The same as shares, for holders that must not outlive their platform's objects.
    static std::shared_ptr<MobileAds> shareMobileAds(Engine& engine);
    static std::shared_ptr<SecondAdNetwork> shareSecondNetwork(Engine& engine);
    static std::shared_ptr<VideoAds> shareVideoAds(Engine& engine);
    static std::shared_ptr<Reachability> shareReachability(Engine& engine);
    // The built-in network, made on first use.
    static HouseAdNetwork& house(Engine& engine);

    // Replace one platform (tests install scripted fakes); the caller may keep a share.
    static void install(Engine& engine, std::shared_ptr<MobileAds> p);
    static void install(Engine& engine, std::shared_ptr<SecondAdNetwork> p);
    static void install(Engine& engine, std::shared_ptr<VideoAds> p);
    static void install(Engine& engine, std::shared_ptr<Reachability> p);

    void update() override;
    void onDestroy() override;

private:
    static AdPlatforms& centre(Engine& engine);
    void ensureHouse();

    std::shared_ptr<HouseAdNetwork> house_;
    std::shared_ptr<MobileAds> mobile_;
    std::shared_ptr<SecondAdNetwork> second_;
    std::shared_ptr<VideoAds> video_;
    std::shared_ptr<Reachability> reach_;
};

} // namespace qf
