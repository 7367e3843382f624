// A glass of restaurant 1 standing in its holder: filled by its machine, served, refilled.
#pragma once

#include "kitchen/ReadyToServeItems.h"

#include <string_view>

namespace qf {

class Image;
class Table1;
class Table1_ReadyToServeItemHolder;

class Table1_Glass : public ReadyToServeItems {
    QF_COMPONENT(Table1_Glass)
public:
    Table1_Glass();
    ~Table1_Glass() override;

    Ref<Table1> table;
    Ref<Table1_ReadyToServeItemHolder> readyToserveItemHolder;
    // Where the machine stands while it pours into this glass.
    Ref<GameObject> positionOfJug;
    bool isFilled = false;
    // Fill-layer sprite per upgrade stage.
    std::vector<SpritePtr> fillImages;

    // The tap hides the tutorial while the line's step has been played, then serves.
    void onPointerClick() override;
    // Back from the customer: empty in its holder, asking for a refill.
    void onServingAction() override;
    void findId() override;
    // Only a full glass in a holder is offered; an unmatched one simply stays full.
    void serveOrder() override;
    void upgradeItem() override;

    // The child image whose fill shows how full the glass is.
    Image* fillLayer() const;

    // The line's constants.
    virtual std::string_view itemKey() const;
    virtual std::string_view stageKey() const;
    virtual std::string_view playedFlag() const;
    virtual int currentPrice() const;

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
