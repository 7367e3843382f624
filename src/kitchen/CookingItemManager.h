// Holds a kitchen's cooking items for the scene; it has no behaviour.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace qf {

class CookingItem;

class CookingItemManager : public Component {
    QF_COMPONENT(CookingItemManager)
public:
    CookingItemManager();
    ~CookingItemManager() override;

    std::vector<Ref<CookingItem>> cookingItems;

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
