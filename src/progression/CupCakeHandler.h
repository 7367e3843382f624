// The map's cupcake maker: its two gem prices and the delivery of a baked batch.
#pragma once

#include "engine/Component.h"

namespace qf {

// For now the prices the level screen charges; the maker's countdown and batches come later.
class CupCakeHandler : public Component {
    QF_COMPONENT(CupCakeHandler)
public:
    CupCakeHandler();
    ~CupCakeHandler() override;

    int priceOfUpgradeMaker = 0;
    int priceOfInstantDelivery = 0;

    void makeAppearCupCakes();

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
