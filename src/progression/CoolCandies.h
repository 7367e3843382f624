// Base of the kitchen's treat buttons (candy, cupcake): a tappable tile that spends a stored treat.
#pragma once

#include "engine/Assets.h"
#include "engine/Ref.h"
#include "kitchen/TappingItems.h"

namespace qf {

class CoolCandiesManager;
class GameObject;
class Text;

// The buttons' own behaviour comes with the treats; the kitchen only refreshes them.
class CoolCandies : public TappingItems {
    QF_COMPONENT(CoolCandies)
public:
    CoolCandies();
    ~CoolCandies() override;

    Ref<CoolCandiesManager> coolCandiesManager;
    // The flying treat is put under this object.
    Ref<GameObject> parent;
    int waitingCustomerNumber = 0;
    bool isCustomerWaiting = false;
    Ref<Text> numberText;
    SpritePtr imageToSend;

    // Virtual operations added, in slot order.
    virtual void loadCandies();
    virtual void updateCandies();

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
