#include "services/Shop.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "shell/SoundManager.h"
#include "shell/UI.h"

namespace qf {

QF_REGISTER_COMPONENT(Shop);

Shop::Shop() = default;
Shop::~Shop() = default;

void Shop::clickOnEnableMode(int number) {
    if (SoundManager::_instance) SoundManager::_instance->buttonSound(1.0f);
    for (size_t i = 0; i < gemsAndCoins.size(); ++i) {
        bool on = static_cast<int>(i) == number;
        if (i < coinsAndGemsImages.size() && coinsAndGemsImages[i] && whiteAndBlackSprites.size() >= 2)
            coinsAndGemsImages[i]->sprite = whiteAndBlackSprites[on ? 0 : 1];
        if (gemsAndCoins[i]) gemsAndCoins[i]->setActive(on);
    }
}

void Shop::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("gemsAndCoins", gemsAndCoins);
    v.field("coinsAndGemsImages", coinsAndGemsImages);
    v.field("whiteAndBlackSprites", whiteAndBlackSprites);
    v.field("boostersText", boostersText);
    v.field("infoDialogue", infoDialogue);
    v.field("infoText", infoText);
    v.field("ui", ui);
    v.field("freeCoinsButton", freeCoinsButton);
}

} // namespace qf
