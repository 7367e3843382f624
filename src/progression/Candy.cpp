/*
 * Runs the candy button from the first gift to the throw. Loading decides visibility, gives the
 * gift once and refreshes the label. A tap spends a candy only when the table reports a waiting
 * customer, then hands the table a copy of the button to send off.
 */
#include "progression/Candy.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"
#include "kitchen/Table.h"
#include "progression/CoolCandiesManager.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(Candy);

namespace {
constexpr std::string_view candiesGiven = "IsByDefaultCandiesGiven";
}

void Candy::loadCandies() {
    PreferenceStore& prefs = engine().prefs();
    // A stored level of 14 still hides the button and 15 shows it. The gift below does not depend
    // on this, so it is given while the button is hidden.
    gameObject()->setActive(prefs.getInt(GameConstants::levelNumber, 0) > shownAboveLevel);
    if (prefs.getInt(candiesGiven, 0) == 0) {
        prefs.setInt(candiesGiven, 1);
        if (GameEconomy::instance) GameEconomy::instance->SET_GET_TOTAL_CANDIES_OF_GAME(firstGift);
    }
    updateCandies();
}

void Candy::updateCandies() {
    if (numberText && GameEconomy::instance)
        numberText->text = std::to_string(GameEconomy::instance->SET_GET_TOTAL_CANDIES_OF_GAME());
}

// With candies left but nobody waiting, a tap does nothing. A missing table counts as nobody
// waiting, so table is set inside the first branch.
void Candy::onPointerClick() {
    GameEconomy* economy = GameEconomy::instance;
    if (!economy) return;
    Table* table = coolCandiesManager ? coolCandiesManager->table.get() : nullptr;
    isCustomerWaiting = table && table->isAnyCustomerWaiting();
    int balance = economy->SET_GET_TOTAL_CANDIES_OF_GAME();
    if (isCustomerWaiting && balance > 0) {
        economy->SUBTRACT_TOTAL_CANDIES_OF_GAME(1);
        if (numberText) numberText->text = std::to_string(economy->SET_GET_TOTAL_CANDIES_OF_GAME());
        GameObject* clone = engine().instantiate(*gameObject(), parent.get());
        clone->transform().setPosition(transform().position());
        if (auto* image = clone->getComponent<Image>()) {
            image->sprite = imageToSend;
            image->setNativeSize();
        }
        clone->transform().localScale = {0.6f, 0.6f};
        // The flying candy is no button; it keeps its children.
        if (auto* button = clone->getComponent<Candy>()) engine().destroy(button);
        table->giveCandyToCustomers(clone);
    } else if (balance <= 0) {
        if (coolCandiesManager) coolCandiesManager->buyCandies();
    }
}

} // namespace qf
