/*
 * Holds back a group of level nodes until enough keys are collected, then moves them to their
 * places on the map. updateGiftStatus decides between showing progress, playing the opening once
 * and restoring an opened gate. The animated and the immediate path both end in revealAt, so the
 * nodes finish in the same state.
 */
#include "progression/Gift.h"

#include "engine/ComponentRegistry.h"
#include "engine/Button.h"
#include "progression/GiftManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "progression/Level.h"
#include "progression/MapKeys.h"
#include "state/GameConstants.h"

namespace qf {

QF_REGISTER_COMPONENT(Gift);

Gift::Gift() = default;
Gift::~Gift() = default;

std::string Gift::flagKey() const { return mapkeys::join(GameConstants::giftOpenStatus, giftNumber); }

void Gift::showOpenFace() {
    if (auto* img = gameObject()->getComponent<Image>()) img->sprite = openGiftSprite;
}

void Gift::revealAt(size_t k, int levelsDone) {
    GameObject* node = levels[k].get();
    if (!node) return;
    node->setActive(true);
    // The scene keeps a gated node small at its gate; in place it is full size, also on a later visit.
    node->transform().localScale = {1.0f, 1.0f};
    // levelPositions may be shorter than levels or have empty entries; such a node stays where it
    // is.
    if (k < levelPositions.size() && levelPositions[k]) node->transform().setPosition(levelPositions[k]->transform().position());
    if (auto* l = node->getComponent<Level>()) {
        // This must be set before playAnimations, which reads it to decide whether to pulse the
        // node.
        l->isGiftOpened = true;
        l->playAnimations(levelsDone);
    }
}

void Gift::updateGiftStatus(int totalKeys, int levelsDone) {
    if (totalKeys < keysRequired) {
        if (keysText) keysText->text = std::to_string(totalKeys) + "/" + std::to_string(keysRequired);
        return;
    }
    PreferenceStore& prefs = engine().prefs();
    if (prefs.getInt(flagKey(), 0) == 0) {
        // Storing the flag first means the opening plays once, even if the player leaves halfway
        // through.
        prefs.setInt(flagKey(), 1);
        startCoroutine(openGift(levelsDone));
        return;
    }
    // Opened on an earlier visit: the nodes stand in place at once and the gate is gone.
    gameObject()->setActive(false);
    revealAll(levelsDone);
}

void Gift::revealAll(int levelsDone) {
    for (size_t k = 0; k < levels.size(); ++k) revealAt(k, levelsDone);
}

// Nodes come out one after another, half a second apart, so three levels take about 1.5 seconds.
// An empty slot still waits its half second.
Routine Gift::revealInTurn(int levelsDone) {
    for (size_t k = 0; k < levels.size(); ++k) {
        if (GameObject* node = levels[k].get()) {
            node->setActive(true);
            engine().tweens().scale(node->transform(), 1.0f, 0.3f);
            if (k < levelPositions.size() && levelPositions[k])
                engine().tweens().jump(node->transform(), levelPositions[k]->transform().position(), jumpPower, 1, 0.5f);
        }
        co_await WaitForSeconds{0.5};
        // After the tweens, this sets the exact scale and position and lets the level draw itself.
        revealAt(k, levelsDone);
    }
}

Routine Gift::openGift(int levelsDone) {
    showOpenFace();
    co_await revealInTurn(levelsDone);
    // The gate disappears only after the last node is out, so it stays visible as the source of
    // the jumps.
    gameObject()->setActive(false);
}

void Gift::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("giftMAnager", giftMAnager);
    v.field("levels", levels);
    v.field("levelPositions", levelPositions);
    v.field("keysText", keysText);
    v.field("openGiftSprite", openGiftSprite);
    v.field("keysRequired", keysRequired);
    v.field("giftNumber", giftNumber);
}

} // namespace qf
