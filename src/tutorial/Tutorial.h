// The tutorial overlay of a scene: hand, backdrop and text bar, and the per-restaurant step machines.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace qf {

class GameObject;
class Text;

// The step machines are still empty: ids are dispatched and nothing is shown yet.
class Tutorial : public Component {
    QF_COMPONENT(Tutorial)
public:
    Tutorial();
    ~Tutorial() override;

    // The overlay of the current scene.
    static inline Tutorial* instance = nullptr;

    Ref<GameObject> hand;
    // Step targets; each carries an image whose tap switch decides whether taps reach it.
    std::vector<Ref<GameObject>> objectsForTutorial;
    Ref<GameObject> dialogueBar;
    // [0] and [1] rest places of the hidden bar, [2] where it shows.
    std::vector<Ref<GameObject>> dialogueBarPositions;
    Ref<Text> textOfCharecter;
    Ref<GameObject> bgForTutorial;

    // Passes a dish or step id to the step machine of the restaurant being played.
    void sendIDForTutorial(const std::string& id);
    void typeWordOnDialogueOfCharacter(const std::string& text, int positionOfBg);
    void MoveHandOnPositionAndClick(GameObject* position);
    // Hides backdrop, hand and bar; the bar waits at one of its two rest places.
    void offTutorial();
    void clickOnOnButton(GameObject* objectToOff);

    void table1Tutorial(const std::string& id);
    void table2Tutorial(const std::string& id);
    void table3Tutorial(const std::string& id);
    void table4Tutorial(const std::string& id);
    void tableEvent1Tutorial(const std::string& id);
    void table6Tutorial(const std::string& id);
    void table7Tutorial(const std::string& id);

    void awake() override;
    void onDestroy() override;
    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
