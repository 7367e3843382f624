// Base of restaurant 1's plates: the dish id by restaurant 1's lookup, serving and the throw-away.
#pragma once

#include "kitchen/Plate.h"

#include <string_view>

namespace qf {

class Table1_PlateManager;

class Table1_Plate : public Plate {
    QF_COMPONENT(Table1_Plate)
public:
    Table1_Plate();
    ~Table1_Plate() override;

    Ref<Table1_PlateManager> plateManager;

    void findId() override;
    // Only a plate holding its main item is offered to the customers.
    void serveOrder() override;
    void increaseDoubleTapCounter() override;
    // The cooked item in its plate look, then the shared placement.
    void placeMainItemInPlate(GameObject* item) override;

    void visitFields(FieldVisitor& v) override;

protected:
    // What both plate kinds do with their own keys.
    // Opens when the stored unlock value reaches unlockedNumber; the item key is set either way.
    void refreshPlate(std::string_view unlockKey, std::string_view plateKey);
    // The played flag's step is done: the tutorial is hidden before the shared serving tap.
    void tapWithPlayedFlag(std::string_view playedFlag);
    // The plate's salad goes beneath everything else, then the shared placement end.
    void scaleWithSaladBeneath(GameObject* item, std::string_view saladClass);
};

} // namespace qf
