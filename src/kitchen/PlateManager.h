// Holds a kitchen's plates, routes cooked items and add-ons onto them and sends tutorial ids.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace qf {

class GameObject;
class Plate;
class Table;
struct TutorialSteps;
enum class MainFreeTest;
enum class SlotTest;

class PlateManager : public Component {
    QF_COMPONENT(PlateManager)
public:
    PlateManager();
    ~PlateManager() override;

    Ref<Table> table;
    // Plates, cups, bowls and trays, tried in this order.
    std::vector<Ref<Plate>> plates;

    // Virtual operations, in slot order.
    virtual void clickedOnPlate(GameObject* plate);
    virtual void upgradePlates();
    // The main-item routing; with no taker the item stays on its stove.
    virtual void placeCookingItemInPlate(GameObject* item);
    // Restaurant 3's batch plating; nothing in the base.
    virtual void placeEmpanadaInPlate(GameObject* item);
    virtual void placePieInPlate(GameObject* item);
    virtual void placeIcecreamInPlate(GameObject* item);
    virtual void placeEggInPlate(GameObject* item);
    // The add-on routing; with no taker the item goes, except the kinds that wait in holders.
    virtual void adAdOn(GameObject* item);
    virtual void itemIsInBin(int sideTargetNumber);
    virtual void doFreePlates();
    virtual void autoServePowerUpisActive();
    virtual void serveReadyItems();
    virtual void trashItem(GameObject* item);
    virtual bool isPlateForChickenFree();

    // Tutorial ids of the dish lines, sent by the level being played.
    void playTutorialForTable_4_Donut();
    void playToturialFor_Table_4_Cake();
    void playTutorialFor_Table_5_Dango();
    void playTutorialFor_Table_5_Noodles();
    void playTutorialFor_Table_5_Tokoyaki();
    void playToturialFor_Table_6_Rice();
    void playToturialFor_Table_6_CulterFish();
    void playToturialFor_Table_6_IceCup();
    void playTutorialForTable7();

    // Restaurant 2: a slice onto the first tray place that is free, else it goes.
    void placeCucumberInCucumberPlate(GameObject* cucumber);
    // Restaurant 2: a slice from the tray onto the first bread plate with slot 1 open.
    void placeCucumberInPlate(GameObject* cucumber);

    void visitFields(FieldVisitor& v) override;

    // The routing's own plate tests, shared with tools that predict where an item lands.
    static bool mainIsFree(Plate& p, MainFreeTest t);
    static bool slotIsOpen(Plate& p, SlotTest t);

protected:
    // Sends a dish id to the tutorial, through the table when there is one.
    void sendTutorialId(const std::string& id);
    void runTutorial(const TutorialSteps& def);
    // Destroys an item no receiver took and frees the holder it came from.
    void discard(GameObject* item);
};

} // namespace qf
