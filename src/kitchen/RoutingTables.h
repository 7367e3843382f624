// The four routing tables as data: which receiver class takes which item class, and how.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qf {

class Component;
class GameObject;
class ReadyToServeItemHolder;
class Table;

// One level of a tutorial step: the dish id sent on that level, optionally only while a
// played flag (an int preference) holds 1.
struct TutorialLevelId {
    int level = 0;
    std::string_view dishId;
    std::string flagKey; // empty: no flag test
};

// The plate manager's line operations that rows name instead of listing levels.
enum class TutorialLine {
    None,
    Table4Donut,
    Table4Cake,
    Table5Dango,
    Table5Noodles,
    Table5Tokoyaki,
    Table6Rice,
    Table6CulterFish,
    Table6IceCup,
    Table7,
};

struct TutorialSteps {
    std::vector<TutorialLevelId> levels;
    TutorialLine line = TutorialLine::None;
};

// Raw items to stations.
struct StoveRow {
    std::string_view stoveClass;
    std::string_view itemClass;
    // The station held in the item's occupiesStove takes it, not the station being tried.
    bool itemsOwnStove = false;
};

// Cooked main items to plates.
enum class MainFreeTest { MainFree, CanAdOn2Added, None };
enum class MainTarget { PlaceMainItem, AdOn2, EmpanadaBatch, PieBatch, IcecreamBatch };
struct MainItemRow {
    std::string_view plateClass;
    std::string_view itemClass;
    MainFreeTest freeTest = MainFreeTest::MainFree;
    // The row applies only when its free test passes.
    bool freeTestGatesRow = false;
    TutorialSteps tutorial;
    MainTarget target = MainTarget::PlaceMainItem;
    // A failed free test at this plate index destroys the item and ends the routing (-1: none).
    int destroyAtIndex = -1;
};

// Add-ons to plate slots.
enum class SlotTest {
    Slot1,
    Slot2,
    Slot3,
    Slot4,
    Slot2WithSlot3Filled,
    Slot2WithSlot1Filled,
    AtMostTwoCones,     // the bowl's NumberOfIceCramCone is 2 or less
    ChocolateOpen,      // isChocolateAdded clear and the main item on
    WaferOpen,          // isWaferAdded clear and the main item on
    MainOpen,           // isMainItemPlaced and isLocked both clear
};
enum class AddOnTarget { AdOn1, AdOn2, AdOn3, AdOn4, PlaceMainItem };
enum class SiblingPlace { Keep, First, Last };
struct AddOnRow {
    std::string_view group;     // Table1_Plate ... Table7_Plate
    std::string_view plateKind;
    std::vector<std::string_view> itemClasses;
    SlotTest slot = SlotTest::Slot1;
    TutorialSteps tutorial;
    AddOnTarget target = AddOnTarget::AdOn1;
    SiblingPlace sibling = SiblingPlace::Keep;
    // Table.UpgradeImageInCup with this colour before the placement (empty: none).
    std::string_view cupColour;
    // The holder the item waits in is freed before the placement, and the tutorial follows it.
    bool freesHolder = false;
    // When the slot test fails at this plate index (or later, with stopFromIndex), the
    // routing stops and the item stays where it is (-1: none).
    int stopIndex = -1;
    bool stopFromIndex = false;
    // Items the stop holds; empty: every item of the row.
    std::vector<std::string_view> stopItemClasses;
    // Written when the stop holds the item (empty: nothing).
    std::string_view stopDebugLine;
};

// Machine products to holders.
struct HolderRow {
    std::string_view holderClass;
    std::string_view itemClass;
};

class RoutingTables {
public:
    static const std::vector<StoveRow>& stoveRows();
    static const std::vector<MainItemRow>& mainItemRows();
    static const std::vector<AddOnRow>& addOnRows();
    static const std::vector<HolderRow>& holderRows();
    // Plate groups of the add-on routing, in the order a plate's group is found.
    static const std::vector<std::string_view>& addOnGroups();
    // Add-ons that stay where they are when no plate takes them.
    static const std::vector<std::string_view>& addOnsThatStay();

    static constexpr std::string_view noPlaceDebugLine = "Item is Placed NoWhere :";
    static constexpr std::string_view riceStaysDebugLine =
        "it is rice adOn or Lemon AdOn Which should not be destroyed :";

    // Class tests by registered name; an unregistered name never matches.
    static bool isClass(const Component* c, std::string_view className);
    // True when some component of the object is of the class.
    static bool isClass(const GameObject* o, std::string_view className);

    // The dish id a step sends on a level, or empty; played flags are read from the economy store.
    static std::string tutorialId(const TutorialSteps& def, int level);
    static std::string lineTutorialId(TutorialLine line, int level);
    // The level being played, from the economy store (0 without one).
    static int currentLevel();

    // The holder an item waits in or flies to: its readyToserveItemHolder field when it has
    // one, else the holder of the table's holder manager that holds it.
    static ReadyToServeItemHolder* holderOf(GameObject* item, Table* table);
    // Destroys an item that no receiver took; the holder it waited in becomes free again.
    static void discard(GameObject* item, Table* table);
    // Writes a debug line on the item's engine.
    static void debugLine(GameObject* item, std::string_view line);
};

} // namespace qf
