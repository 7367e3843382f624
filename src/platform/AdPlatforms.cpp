/*
 * Keeps one component per engine that holds the ad platforms and polls them each frame. The static
 * accessors find or make it through centre(), and a slot that is still empty is filled with a
 * share of one common house network. install() overwrites a slot, so later lookups return the new
 * platform while earlier shares keep the old one alive.
 */
#include "platform/AdPlatforms.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "platform/HouseAdNetwork.h"

#include <algorithm>

namespace qf {

QF_REGISTER_COMPONENT(AdPlatforms);

AdPlatforms& AdPlatforms::centre(Engine& engine) {
    // Only root objects are searched, and a root already marked destroyed is passed over, so a
    // dying centre is not handed out again.
    for (auto& root : engine.roots())
        if (!root->destroyed())
            if (auto* c = root->getComponent<AdPlatforms>()) return *c;
    GameObject* o = engine.createObject(objectName);
    o->setPersistent(true);
    return *o->addComponent<AdPlatforms>();
}

void AdPlatforms::ensureHouse() {
    if (!house_) house_ = std::make_shared<HouseAdNetwork>(engine());
}

HouseAdNetwork& AdPlatforms::house(Engine& engine) {
    AdPlatforms& c = centre(engine);
    c.ensureHouse();
    return *c.house_;
}

// Unless replaced, every platform is a share of the house network.
std::shared_ptr<MobileAds> AdPlatforms::shareMobileAds(Engine& engine) {
    AdPlatforms& c = centre(engine);
    if (!c.mobile_) {
        c.ensureHouse();
        // Points at the MobileAds side but counts as an owner of the whole house network, so a
        // holder of this share keeps all of it alive.
        c.mobile_ = std::shared_ptr<MobileAds>(c.house_, c.house_.get());
    }
    return c.mobile_;
}

std::shared_ptr<SecondAdNetwork> AdPlatforms::shareSecondNetwork(Engine& engine) {
    AdPlatforms& c = centre(engine);
    if (!c.second_) {
        c.ensureHouse();
        c.second_ = std::shared_ptr<SecondAdNetwork>(c.house_, c.house_.get());
    }
    return c.second_;
}

std::shared_ptr<VideoAds> AdPlatforms::shareVideoAds(Engine& engine) {
    AdPlatforms& c = centre(engine);
    if (!c.video_) {
        c.ensureHouse();
        c.video_ = std::shared_ptr<VideoAds>(c.house_, c.house_.get());
    }
    return c.video_;
}

std::shared_ptr<Reachability> AdPlatforms::shareReachability(Engine& engine) {
    AdPlatforms& c = centre(engine);
    if (!c.reach_) {
        c.ensureHouse();
        c.reach_ = std::shared_ptr<Reachability>(c.house_, c.house_.get());
    }
    return c.reach_;
}

// The temporary share ends with this call; the reference stays good only as long as the centre's
// slot, or another share, holds the platform.
MobileAds& AdPlatforms::mobileAds(Engine& engine) { return *shareMobileAds(engine); }
SecondAdNetwork& AdPlatforms::secondNetwork(Engine& engine) { return *shareSecondNetwork(engine); }
VideoAds& AdPlatforms::videoAds(Engine& engine) { return *shareVideoAds(engine); }
Reachability& AdPlatforms::reachability(Engine& engine) { return *shareReachability(engine); }

void AdPlatforms::install(Engine& engine, std::shared_ptr<MobileAds> p) { centre(engine).mobile_ = std::move(p); }
void AdPlatforms::install(Engine& engine, std::shared_ptr<SecondAdNetwork> p) { centre(engine).second_ = std::move(p); }
void AdPlatforms::install(Engine& engine, std::shared_ptr<VideoAds> p) { centre(engine).video_ = std::move(p); }
void AdPlatforms::install(Engine& engine, std::shared_ptr<Reachability> p) { centre(engine).reach_ = std::move(p); }

void AdPlatforms::update() {
    // Each platform once, also when one object stands for several. A fixed list: every frame
    // runs this, and an idle frame allocates nothing.
    AdService* seen[5] = {};
    int count = 0;
    auto pollOnce = [&](AdService* s) {
        if (!s || std::find(seen, seen + count, s) != seen + count) return;
        seen[count++] = s;
        s->poll(engine());
    };
    pollOnce(mobile_.get());
    pollOnce(second_.get());
    pollOnce(video_.get());
    pollOnce(reach_.get());
    // Polled by itself too, because house() can create the network while every slot holds
    // something else.
    pollOnce(house_.get());
}

void AdPlatforms::onDestroy() {
    mobile_.reset();
    second_.reset();
    video_.reset();
    reach_.reset();
    house_.reset();
}

} // namespace qf
