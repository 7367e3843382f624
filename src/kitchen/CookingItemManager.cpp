/*
 * Registers the component and passes its item list to field visitors; nothing here reads or
 * changes the items.
 */
#include "kitchen/CookingItemManager.h"

#include "engine/ComponentRegistry.h"
#include "kitchen/CookingItem.h"

namespace qf {

QF_REGISTER_COMPONENT(CookingItemManager);

CookingItemManager::CookingItemManager() = default;
CookingItemManager::~CookingItemManager() = default;

void CookingItemManager::visitFields(FieldVisitor& v) { v.field("cookingItems", cookingItems); }

} // namespace qf
