// The words on an upgrade entry's card: its name, and its stage as text, so no state rests on colour alone.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <string_view>

namespace qf {

class Text;
class UpgradeItems;

class UpgradeItemLabels : public Component {
    QF_COMPONENT(UpgradeItemLabels)
public:
    Ref<UpgradeItems> entry;
    Ref<Text> nameText;
    Ref<Text> stageText;

    // "LOCKED", "STEP 1 OF 2", "STEP 2 OF 2" or "MAX".
    static std::string_view stageCaption(const UpgradeItems& entry);

    void start() override;
    void update() override;
    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
