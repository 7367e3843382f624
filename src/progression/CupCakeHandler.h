// The map's cupcake maker: a batch bakes on a real-time countdown, and a tap collects it into the jar.
#pragma once

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "progression/RealTimeCountdown.h"

#include <vector>

namespace qf {

class GameObject;
class Image;
class Text;

// Closed up to level 10; then baking (countdown running) or ready (flag 0 after the first batch).
class CupCakeHandler : public Component {
    QF_COMPONENT(CupCakeHandler)
public:
    CupCakeHandler();
    ~CupCakeHandler() override;

    Ref<GameObject> upgradeButton;
    Ref<GameObject> timerPart;
    Ref<GameObject> cupCakeAppear;
    Ref<GameObject> cupCakeForCloning;
    std::vector<Ref<Text>> textForMakerTimer;
    Ref<Text> cupCakeText;
    Ref<Image> maker;
    SpritePtr makerSprite;
    Ref<GameObject> cupCakeForCollection;
    // Baking time in minutes.
    int timer = 120;
    int priceOfUpgradeMaker = 0;
    int priceOfInstantDelivery = 0;
    // The baking countdown: hours, minutes, seconds, stamps and the tick routine.
    RealTimeCountdown countdown;

    static constexpr int opensAboveLevel = 10;
    static constexpr int firstGift = 5;
    static constexpr int maxUpgrades = 15;

    void calculateTimer();
    void cupCakeMakerValuesOnApllicationQuit();
    void startCupCakeMaking();
    void makeAppearCupCakes();
    void collectCupCakes();
    Routine animateCupCake(Ref<GameObject> clone);

    void awake() override;
    void start() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
    void onDestroy() override;
    void visitFields(FieldVisitor& v) override;

private:
    void showBalance();
    // At level 10 or below: the closed maker's face, no countdown and no upgrade button.
    bool showClosedIfClosed();
};

} // namespace qf
