// A serving item built on the counter: main item, add-on slots 1 to 4, price sum and dish id.
#pragma once

#include "kitchen/OrderServingScript.h"

namespace qf {

class Plate : public OrderServingScript {
    QF_COMPONENT(Plate)
public:
    Plate();
    ~Plate() override;

    // Home place; the plate returns there when emptied.
    Ref<GameObject> originalPosition;
    // Where a placed item is put.
    Ref<GameObject> positionOfItems;
    // Holds the placed items; pulses at each placement, emptied with the plate.
    Ref<GameObject> parentOfItems;
    // The plate's own item key, first in every dish list of its kind.
    std::string nameOfItem;
    bool isAdOn1Added = false;
    bool isAdOn2Added = false;
    bool isAdOn3Added = false;
    bool isAdOn4Added = false;
    bool isMainItemPlaced = false;
    bool isLocked = false;
    bool isUpgraded = false;
    int unlockedNumber = 0;

    void onServingAction() override;
    void autoServePowerUpisActive() override;

    // Virtual operations added, in slot order. Item arguments are the placed item's object.
    virtual void upgradeItems();
    virtual void placeMainItemInPlate(GameObject* item);
    // The common end of every placement: key, pulse, price, dish id, auto-serve.
    virtual void scalePlate(GameObject* item);
    virtual bool canAdOn1Added();
    virtual bool canAdOn2Added();
    virtual bool canAdOn3Added();
    virtual bool canAdOn4Added();
    virtual void adAdOn1(GameObject* item);
    virtual void adAdOn4(GameObject* item);
    virtual void adAdOn2(GameObject* item);
    virtual void adAdOn3(GameObject* item);
    virtual void commonThings(GameObject* item);
    virtual void doFreePlates();
    virtual void serveAutoITem();
    // Waits 0.5 s of game time, then serveOrder.
    virtual Routine servePlateAuto();

    void serveReadyItems();

    // The main-item placement every restaurant plate's placeMainItemInPlate follows: the tap
    // sound, the item's stove freed, the plate's own key first, the item put on the plate at
    // scale 1, then scalePlate. The item then takes no taps on any of its images: they reach
    // the plate. The restaurant sets the on-plate look before or after.
    void putMainItemOnPlate(GameObject* item);

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
