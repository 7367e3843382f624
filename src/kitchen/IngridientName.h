// Sits on an order icon and records which item key the icon shows.
#pragma once

#include "engine/Component.h"

#include <string>

namespace qf {

class IngridientName : public Component {
    QF_COMPONENT(IngridientName)
public:
    std::string ingridientName;

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
