#include "kitchen/RoutingHooks.h"

namespace qf {

int RoutingFields::readInt(Component&, std::string_view) { return 0; }
bool RoutingFields::readBool(Component&, std::string_view) { return false; }
Object* RoutingFields::readRef(Component&, std::string_view) { return nullptr; }

} // namespace qf
