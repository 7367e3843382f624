// The scene's boost manager: uses up the boosts chosen for the next job and shows them in play.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace qf {

class GameObject;
class Image;
class UI;

// So far only what the screens and the kitchen rely on; the boost buttons and their buy
// dialogs come with the progression screens.
class BoostsManager : public Component {
    QF_COMPONENT(BoostsManager)
public:
    BoostsManager();
    ~BoostsManager() override;

    Ref<UI> ui;
    // One icon per power-up number, shown while the boost is in use.
    std::vector<Ref<Image>> powerUpImages;
    // The icon slots in the kitchen, and which of them are taken.
    std::vector<Ref<GameObject>> positions;
    std::vector<bool> positionStatus;

    // For each flagged boost, in power-up order: clears the flag, takes one from the stock
    // and switches the boost on.
    void activeAnyPowerUpAvailable();
    void activePowerUp(int powerUpNumber);
    void updateBoosterText();
    void updateBoosts();

    void awake() override;
    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
