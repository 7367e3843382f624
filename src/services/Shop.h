// The shop dialog's controller: one pane at a time under a row of tabs, boost packs for gems,
// an info dialog per boost and the gems of the shop's rewarded video.
#pragma once

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace qf {

class GameEconomy;
class GameObject;
class Image;
class Text;
class UI;

class Shop : public Component {
    QF_COMPONENT(Shop)
public:
    Shop();
    ~Shop() override;

    static constexpr int packCount = 8;
    static constexpr int gemsPerVideo = 10;
    static constexpr int gemsPane = 2;

    std::vector<Ref<GameObject>> gemsAndCoins;      // the panes
    std::vector<Ref<Image>> coinsAndGemsImages;     // each pane's tab
    std::vector<SpritePtr> whiteAndBlackSprites;    // [0] selected tab, [1] the others
    std::vector<Ref<Text>> boostersText;            // stock of each pack, by pack index
    Ref<GameObject> infoDialogue;
    Ref<Text> infoText;
    Ref<UI> ui;
    Ref<GameObject> freeCoinsButton;

    // Shows pane number and marks its tab; a number outside the panes hides them all.
    void clickOnEnableMode(int number);

    void buyInstantBoost(int price);
    void buyNoBurntBoost(int price);
    void buyNoAngryCustomerBoost(int price);
    void buydoubleCurrencyBoost(int price);
    void buyExtraCustomerBoost(int price);
    void buyExtraTimeInSecondsBoost(int price);
    void buyAutoServeBoost(int price);
    void buySecondChanceBoost(int price);

    void clickOnBoostInfo(const std::string& info);
    void clickOnOKbutton();
    void rewardOnRewardedVideo();
    void updateBoosterText();

    // Pack i's stock as the store holds it now; 0 without an economy.
    static int stockOf(const GameEconomy& e, int pack);
    // Rewrites every stock text.
    void showStocks();

    void onEnable() override;
    void start() override;
    void visitFields(FieldVisitor& v) override;

private:
    void buyPack(int pack, int price);
    void showStock(int pack);
};

} // namespace qf
