/*
 * Shows an upgrade entry's name and stage as text, writing the name once at start and then
 * checking the entry's flags on every update.
 */
#include "progression/UpgradeItemLabels.h"

#include "engine/ComponentRegistry.h"
#include "engine/Text.h"
#include "progression/UpgradeItems.h"

namespace qf {

QF_REGISTER_COMPONENT(UpgradeItemLabels);

// A locked entry reads "LOCKED" whatever its other fields say. Past that, any unlockedNumber but
// 2, even 0, gives "STEP 1 OF 2".
std::string_view UpgradeItemLabels::stageCaption(const UpgradeItems& e) {
    if (!e.isUnlocked) return "LOCKED";
    if (e.isUpgradedComplete) return "MAX";
    return e.unlockedNumber == 2 ? "STEP 2 OF 2" : "STEP 1 OF 2";
}

void UpgradeItemLabels::start() {
    if (entry && nameText) nameText->text = entry->nameOfItem;
    update();
}

void UpgradeItemLabels::update() {
    // The entry redraws itself from several places; the caption follows it without being told.
    if (!entry || !stageText) return;
    std::string_view caption = stageCaption(*entry);
    if (stageText->text != caption) stageText->text = caption;
}

void UpgradeItemLabels::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("entry", entry);
    v.field("nameText", nameText);
    v.field("stageText", stageText);
}

} // namespace qf
