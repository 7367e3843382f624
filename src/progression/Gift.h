// A key gate: counts the keys it needs and, once they are held, reveals its level nodes for good.
#pragma once

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

namespace qf {

class GameObject;
class GiftManager;
class Text;

class Gift : public Component {
    QF_COMPONENT(Gift)
public:
    Gift();
    ~Gift() override;

    Ref<GiftManager> giftMAnager;
    std::vector<Ref<GameObject>> levels;         // the nodes revealed, in order
    std::vector<Ref<GameObject>> levelPositions; // where each node stands once revealed
    Ref<Text> keysText;
    SpritePtr openGiftSprite;
    int keysRequired = 0;
    int giftNumber = 0;
    // Height of a revealed node's hop, in canvas units (half of one of the map's 100-unit steps).
    static constexpr float jumpPower = 50.0f;

    void updateGiftStatus(int totalKeys, int levelsDone);
    Routine openGift(int levelsDone);

    void visitFields(FieldVisitor& v) override;

protected:
    std::string flagKey() const;
    // Node k stands at its place, marked revealed, and draws itself.
    void revealAt(size_t k, int levelsDone);
    // Every node in place at once: the gate was opened on an earlier visit.
    void revealAll(int levelsDone);
    // Each node grows and hops from the gate to its place, one every half second.
    Routine revealInTurn(int levelsDone);
    void showOpenFace();
};

} // namespace qf
