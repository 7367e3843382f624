// Base of the five boost buttons: open check, select and deselect, stock label and recommendation badge.
#pragma once

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace qf {

class BoostsManager;
class GameEconomy;
class GameObject;
class Text;

// What tells the five boosts apart.
struct BoostKind {
    int openAboveLevel;
    std::string_view firstUseKey;
    std::string_view selectionFlag;
    int powerUpNumber;
    int (GameEconomy::*stock)() const;
    int GameEconomy::*price;
};

// Child 0 of the button is the selection mark, child 1 the stock badge.
class Boosts : public Component {
    QF_COMPONENT(Boosts)
public:
    Boosts();
    ~Boosts() override;

    Ref<BoostsManager> boostsManager;
    Ref<GameObject> Recomended;
    SpritePtr changeImage;
    Ref<Text> textForNumberOfBoosts;
    int priceOfBoost = 0;
    // Chooses the stock a purchase adds to (1 instant cook ... 5 auto serve).
    int boostNumber = 0;
    int numberOfBoostsAvailable = 0;
    bool unlocked = false;
    bool isBuy = false;
    bool isFirstTry = false;
    std::string textForStatemt;
    std::string unlockReqString;
    // Jobs the boost is recommended for, as "level-job" ("12-2").
    std::vector<std::string> recomendedLevels;

    // Virtual operations, in slot order.
    virtual void clickOnBoost();
    virtual void boostItem();
    virtual void unBoostItem();
    virtual void updateBoosts();
    virtual void boostItemUnderUse();

    void boostItemCommon();
    void unBoostItemCommon();
    void showRecomendIfNeeded(const std::string& levelNumber);

    void visitFields(FieldVisitor& v) override;

protected:
    // The shared bodies the subclasses run with their own kind.
    void openCheck(const BoostKind& kind);
    void tap(const BoostKind& kind);
    void select(const BoostKind& kind);
    void deselect(const BoostKind& kind);
    void refresh(const BoostKind& kind);
    static int stockOf(const BoostKind& kind);
};

} // namespace qf
