// The shop dialog's controller: one pane at a time under a row of tabs.
#pragma once

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace qf {

class GameObject;
class Image;
class Text;
class UI;

// So far the pane switch that the screens and the kitchen call; the packs, the info dialog
// and the shop's video reward come with the services.
class Shop : public Component {
    QF_COMPONENT(Shop)
public:
    Shop();
    ~Shop() override;

    std::vector<Ref<GameObject>> gemsAndCoins;      // the panes
    std::vector<Ref<Image>> coinsAndGemsImages;     // each pane's tab
    std::vector<SpritePtr> whiteAndBlackSprites;    // [0] selected tab, [1] the others
    std::vector<Ref<Text>> boostersText;
    Ref<GameObject> infoDialogue;
    Ref<Text> infoText;
    Ref<UI> ui;
    Ref<GameObject> freeCoinsButton;

    // Shows pane number and marks its tab; a number outside the panes hides them all.
    void clickOnEnableMode(int number);

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
