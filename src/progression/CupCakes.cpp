/*
 * Shows the balance on the button and, on a tap, turns one cupcake of that balance into a copy of
 * the button that is handed to the table. The manager names the customer, the economy holds the
 * count, and the tap charges before it clones. After the charge the label is rewritten from the
 * economy's own figure.
 */
#include "progression/CupCakes.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Platform.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"
#include "kitchen/Table.h"
#include "progression/CoolCandiesManager.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

namespace qf {

QF_REGISTER_COMPONENT(CupCakes);

void CupCakes::loadCandies() {
    gameObject()->setActive(engine().prefs().getInt(GameConstants::levelNumber, 0) > shownAboveLevel);
    if (numberText && GameEconomy::instance)
        numberText->text = std::to_string(GameEconomy::instance->SET_GET_TOTAL_CUPCAKE_OF_GAME());
}

void CupCakes::onPointerClick() {
    GameEconomy* economy = GameEconomy::instance;
    if (!economy) return;
    Table* table = coolCandiesManager ? coolCandiesManager->table.get() : nullptr;
    waitingCustomerNumber = coolCandiesManager ? coolCandiesManager->whichCustomerIsWaiting() : noCustomer;
    int balance = economy->SET_GET_TOTAL_CUPCAKE_OF_GAME();
    // Table, customer and balance are checked together before the charge, so a tap that cannot be
    // served costs nothing.
    if (table && waitingCustomerNumber != noCustomer && balance > 0) {
        economy->SUBTRACT_TOTAL_CUPCAKE_OF_GAME(1);
        if (numberText) numberText->text = std::to_string(economy->SET_GET_TOTAL_CUPCAKE_OF_GAME());
        GameObject* clone = engine().instantiate(*gameObject(), parent.get());
        clone->transform().setPosition(transform().position());
        if (auto* image = clone->getComponent<Image>()) {
            image->sprite = imageToSend;
            image->setNativeSize();
        }
        clone->transform().localScale = {0.6f, 0.6f};
        // The copy carries this component too; left on, the served cupcake would itself answer
        // taps and spend the balance.
        if (auto* button = clone->getComponent<CupCakes>()) engine().destroy(button);
        // The label goes with the button, not with the cupcake.
        if (GameObject* label = clone->child(0)) engine().destroy(label);
        table->giveCupCakeToCustomer(clone, waitingCustomerNumber);
    } else if (balance <= 0) {
        engine().platform().log("Out Of Cupcakes");
    }
}

} // namespace qf
