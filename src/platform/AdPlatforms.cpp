#include "platform/AdPlatforms.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "platform/HouseAdNetwork.h"

#include <algorithm>

namespace qf {

QF_REGISTER_COMPONENT(AdPlatforms);

AdPlatforms& AdPlatforms::centre(Engine& engine) {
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

MobileAds& AdPlatforms::mobileAds(Engine& engine) {
    AdPlatforms& c = centre(engine);
    if (!c.mobile_) c.mobile_ = std::shared_ptr<MobileAds>(&house(engine), [](MobileAds*) {});
    return *c.mobile_;
}

SecondAdNetwork& AdPlatforms::secondNetwork(Engine& engine) {
    AdPlatforms& c = centre(engine);
    if (!c.second_) c.second_ = std::shared_ptr<SecondAdNetwork>(&house(engine), [](SecondAdNetwork*) {});
    return *c.second_;
}

VideoAds& AdPlatforms::videoAds(Engine& engine) {
    AdPlatforms& c = centre(engine);
    if (!c.video_) c.video_ = std::shared_ptr<VideoAds>(&house(engine), [](VideoAds*) {});
    return *c.video_;
}

Reachability& AdPlatforms::reachability(Engine& engine) {
    AdPlatforms& c = centre(engine);
    if (!c.reach_) c.reach_ = std::shared_ptr<Reachability>(&house(engine), [](Reachability*) {});
    return *c.reach_;
}

void AdPlatforms::install(Engine& engine, std::shared_ptr<MobileAds> p) { centre(engine).mobile_ = std::move(p); }
void AdPlatforms::install(Engine& engine, std::shared_ptr<SecondAdNetwork> p) { centre(engine).second_ = std::move(p); }
void AdPlatforms::install(Engine& engine, std::shared_ptr<VideoAds> p) { centre(engine).video_ = std::move(p); }
void AdPlatforms::install(Engine& engine, std::shared_ptr<Reachability> p) { centre(engine).reach_ = std::move(p); }

void AdPlatforms::update() {
    // Each platform once, also when one object stands for several.
    std::vector<AdService*> seen;
    auto pollOnce = [&](AdService* s) {
        if (!s || std::find(seen.begin(), seen.end(), s) != seen.end()) return;
        seen.push_back(s);
        s->poll(engine());
    };
    pollOnce(mobile_.get());
    pollOnce(second_.get());
    pollOnce(video_.get());
    pollOnce(reach_.get());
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
