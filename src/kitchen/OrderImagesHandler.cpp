#include "kitchen/OrderImagesHandler.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace qf {

QF_REGISTER_COMPONENT(OrderImagesHandler);

void OrderImagesHandler::LoadOrderImages() {}

} // namespace qf
