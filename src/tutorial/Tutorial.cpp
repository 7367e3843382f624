#include "tutorial/Tutorial.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "shell/SoundManager.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(Tutorial);

Tutorial::Tutorial() = default;
Tutorial::~Tutorial() = default;

void Tutorial::awake() { instance = this; }

void Tutorial::onDestroy() {
    if (instance == this) instance = nullptr;
}

void Tutorial::sendIDForTutorial(const std::string& id) {
    if (!GameEconomy::instance) return;
    switch (GameEconomy::instance->gpNumber) {
    case 0: table1Tutorial(id); break;
    case 1: table2Tutorial(id); break;
    case 2: table3Tutorial(id); break;
    case 3: table4Tutorial(id); break;
    case 4: tableEvent1Tutorial(id); break;
    case 5: table6Tutorial(id); break;
    case 6: table7Tutorial(id); break;
    default: break;
    }
}

void Tutorial::typeWordOnDialogueOfCharacter(const std::string& text, int) {
    if (textOfCharecter) textOfCharecter->text = text;
}

void Tutorial::MoveHandOnPositionAndClick(GameObject*) {}

void Tutorial::offTutorial() {
    if (bgForTutorial) bgForTutorial->setActive(false);
    if (hand) {
        engine().tweens().kill(&hand->transform());
        hand->setActive(false);
    }
    if (dialogueBar) {
        dialogueBar->setActive(false);
        // The bar waits at one of its two rest places.
        int rest = engine().random().range(0, 2);
        if (rest < static_cast<int>(dialogueBarPositions.size()) && dialogueBarPositions[rest])
            dialogueBar->transform().setPosition(dialogueBarPositions[rest]->transform().position());
    }
}

void Tutorial::clickOnOnButton(GameObject* objectToOff) {
    if (SoundManager::_instance) SoundManager::_instance->buttonSound(1.0f);
    if (objectToOff) objectToOff->setActive(false);
}

void Tutorial::table1Tutorial(const std::string&) {}
void Tutorial::table2Tutorial(const std::string&) {}
void Tutorial::table3Tutorial(const std::string&) {}
void Tutorial::table4Tutorial(const std::string&) {}
void Tutorial::tableEvent1Tutorial(const std::string&) {}
void Tutorial::table6Tutorial(const std::string&) {}
void Tutorial::table7Tutorial(const std::string&) {}

void Tutorial::visitFields(FieldVisitor& v) {
    v.field("hand", hand);
    v.field("objectsForTutorial", objectsForTutorial);
    v.field("dialogueBar", dialogueBar);
    v.field("dialogueBarPositions", dialogueBarPositions);
    v.field("textOfCharecter", textOfCharecter);
    v.field("bgForTutorial", bgForTutorial);
}

} // namespace qf
