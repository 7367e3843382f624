// Loads the order icons of the restaurant being played into the dish catalogue at job start.
#pragma once

#include "engine/Component.h"

namespace qf {

class OrderImagesHandler : public Component {
    QF_COMPONENT(OrderImagesHandler)
public:
    // Restaurant handlers hand the catalogue their stage sprites first, then call this.
    virtual void LoadOrderImages();
};

} // namespace qf
