#include "progression/BoostsManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PreferenceStore.h"
#include "engine/Tween.h"
#include "shell/SoundManager.h"
#include "shell/UI.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

#include <array>
#include <string_view>

namespace qf {

QF_REGISTER_COMPONENT(BoostsManager);

BoostsManager::BoostsManager() = default;
BoostsManager::~BoostsManager() = default;

void BoostsManager::activeAnyPowerUpAvailable() {
    using Subtract = void (GameEconomy::*)(int);
    struct Boost {
        std::string_view flag;
        Subtract subtract;
    };
    // Indexed by power-up number.
    static const std::array<Boost, 5> boosts{{
        {GameConstants::noAngryCustomer, &GameEconomy::SUBTRACT_TOTAL_BOOST_NO_CUSTOMER_ANGRY},
        {GameConstants::noBurnStove, &GameEconomy::SUBTRACT_TOTAL_BOOST_NO_BURN},
        {GameConstants::instantCooking, &GameEconomy::SUBTRACT_TOTAL_BOOST_INSTANT_COOK},
        {GameConstants::doubleCoins, &GameEconomy::SUBTRACT_TOTAL_BOOST_DOUBLE_COINS},
        {GameConstants::autoServeCustomers, &GameEconomy::SUBTRACT_TOTAL_BOOST_AUTO_SERVE_CUSTOMER},
    }};
    PreferenceStore& prefs = engine().prefs();
    for (size_t n = 0; n < boosts.size(); ++n) {
        if (prefs.getInt(boosts[n].flag, 0) != 1) continue;
        prefs.setInt(boosts[n].flag, 0);
        if (GameEconomy::instance) (GameEconomy::instance->*boosts[n].subtract)(1);
        activePowerUp(static_cast<int>(n));
    }
}

void BoostsManager::activePowerUp(int powerUpNumber) {
    size_t slot = 0;
    for (size_t i = 0; i < positionStatus.size(); ++i)
        if (!positionStatus[i]) {
            positionStatus[i] = true;
            slot = i;
            break;
        }
    if (ui) ui->activePowerUp(powerUpNumber);
    Image* icon = powerUpNumber >= 0 && static_cast<size_t>(powerUpNumber) < powerUpImages.size()
                      ? powerUpImages[static_cast<size_t>(powerUpNumber)].get()
                      : nullptr;
    if (icon) icon->gameObject()->setActive(true);
    if (SoundManager::_instance) SoundManager::_instance->powerUpActiveSound(1.0f);
    if (icon && slot < positions.size() && positions[slot])
        engine().tweens().move(icon->transform(), positions[slot]->transform().position(), 1.0f);
}

void BoostsManager::awake() { positionStatus.assign(positions.size(), false); }

void BoostsManager::updateBoosterText() {}

void BoostsManager::updateBoosts() {}

void BoostsManager::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("ui", ui);
    v.field("powerUpImages", powerUpImages);
    v.field("positions", positions);
}

} // namespace qf
