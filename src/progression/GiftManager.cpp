/*
 * Reads the saved progress and the key or letter balance once per refresh and hands the same two
 * numbers to the gates in its list; each gate then settles its own state. One refresh serves the
 * regular maps with plain preference keys, the other serves the event map with keys joined to the
 * selected event's name.
 */
#include "progression/GiftManager.h"

#include "engine/ComponentRegistry.h"
#include "progression/LevelAndUpgradeManager.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "progression/EventGift.h"
#include "progression/Gift.h"
#include "progression/MapKeys.h"
#include "state/GameConstants.h"

namespace qf {

QF_REGISTER_COMPONENT(GiftManager);

GiftManager::GiftManager() = default;
GiftManager::~GiftManager() = default;

void GiftManager::updateGiftStatus() {
    PreferenceStore& prefs = engine().prefs();
    int levelsDone = prefs.getInt(GameConstants::levelNumber, 0);
    int keys = prefs.getInt(GameConstants::keyValue, 0);
    for (auto& g : gift)
        if (g) g->updateGiftStatus(keys, levelsDone);
}

void GiftManager::updateLetterGiftStatus() {
    PreferenceStore& prefs = engine().prefs();
    // With no event stored, the first event's name is used, so both joined keys below still refer
    // to the same event.
    std::string event = prefs.getString(GameConstants::selectedEventName, GameConstants::event1Name);
    int levelsDone = prefs.getInt(mapkeys::join(GameConstants::levelNumber, event), 0);
    int letters = prefs.getInt(mapkeys::join(GameConstants::eventLettersValue, event), 0);
    for (auto& g : eventGifts)
        if (g) g->updateGiftStatus(letters, levelsDone);
}

void GiftManager::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("levelAndUpgradeMAnager", levelAndUpgradeMAnager);
    v.field("gift", gift);
    v.field("eventGifts", eventGifts);
}

} // namespace qf
