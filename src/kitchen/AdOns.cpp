/*
 * Registers the component and defines its defaulted constructor and destructor.
 */
#include "kitchen/AdOns.h"

#include "engine/ComponentRegistry.h"

namespace qf {

QF_REGISTER_COMPONENT(AdOns);

AdOns::AdOns() = default;
AdOns::~AdOns() = default;

} // namespace qf
