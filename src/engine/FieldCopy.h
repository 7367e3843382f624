// Copies one component's listed fields onto another of the same class (cloning).
#pragma once

#include "engine/Component.h"

#include <functional>
#include <map>

namespace qf {

// Copies src's fields onto dst, then passes each ref through remap (cloned trees point at their copies).
void copyFields(Component& src, Component& dst, const std::function<Object*(Object*)>& remap);

} // namespace qf
