// A main ingredient cooked on a stove: stage sprites, cooked and burnt state, and its stove.
#pragma once

#include "kitchen/Item.h"

namespace qf {

class Stove;

class CookingItem : public Item {
    QF_COMPONENT(CookingItem)
public:
    CookingItem();
    ~CookingItem() override;

    // The stove this item is cooking on; set by the stove, cleared by doFreeStove.
    Ref<Stove> occupiesStove;
    // The last clone a tap on this tile made.
    Ref<GameObject> itemClone;
    // Cooking-stage sprites in use: 0 raw, 1 cooked, 2 burnt.
    std::vector<SpritePtr> imagesTransforamtion;
    std::vector<SpritePtr> Upgraded0mages;
    std::vector<SpritePtr> Upgraded1Images;
    std::vector<SpritePtr> upgraded2Images;
    bool isCooked = false;
    bool isBurnt = false;
    // This tile's first tap has already hidden the tutorial overlay.
    bool HastutorialRun = false;
    // Scene value some restaurants compare with a stored unlock value.
    int unlockedNumber = 0;

    // Virtual operations added, in slot order.
    virtual void disableTouch();
    virtual void enaableTouch();
    // Frees the stove the item sits on, stops the item's animation and forgets the stove.
    virtual void doFreeStove();

    // Copies the three looks of a stored upgrade stage (Upgraded0mages, Upgraded1Images or
    // upgraded2Images) into imagesTransforamtion; a stage out of 0 to 2 reads as the nearest.
    void useLooksOfStage(int stage);

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
