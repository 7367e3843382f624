// The tutorial overlay of a scene: hand, backdrop and text bar, and the per-restaurant step machines.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace qf {

class GameObject;
class Text;
struct StepMachine;

// A kitchen sends dish and step ids; the machine of the restaurant being played shows the first
// step of that id's chain not yet played, once per install. Maps drive the overlay directly.
class Tutorial : public Component {
    QF_COMPONENT(Tutorial)
public:
    Tutorial();
    ~Tutorial() override;

    // The overlay of the current scene. A second live overlay destroys its own object.
    static inline Tutorial* instance = nullptr;

    static constexpr float slideTime = 0.3f;
    static constexpr float pulseTime = 0.3f;
    static constexpr float pulseScale = 1.2f;

    Ref<GameObject> hand;
    // Step targets; each carries an image whose tap switch decides whether taps reach it.
    std::vector<Ref<GameObject>> objectsForTutorial;
    Ref<GameObject> dialogueBar;
    // [0] and [1] rest places of the hidden bar, [2] where it shows.
    std::vector<Ref<GameObject>> dialogueBarPositions;
    Ref<Text> textOfCharecter;
    Ref<GameObject> bgForTutorial;

    // Passes a dish or step id to the step machine of the restaurant being played (gpNumber 0 to 6).
    void sendIDForTutorial(const std::string& id);
    // Shows one step: the sound always, the rest only on an active overlay with the target present.
    void typeWordOnDialogueOfCharacter(const std::string& text, int positionOfBg);
    // Points the pulsing hand at an object, without backdrop or bar.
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

    // The object the hand pulses on, if any.
    GameObject* handTarget() const { return handTarget_.get(); }

    void awake() override;
    void onDestroy() override;
    void visitFields(FieldVisitor& v) override;

private:
    void walkChain(const StepMachine* machine, const std::string& id);
    int readFlag(const std::string& key, bool direct) const;
    void writeFlag(const std::string& key, bool direct);
    bool overlayActive() const;
    // Logs the first set-up fault of this overlay; later ones stay quiet.
    void reportOnce(const std::string& what);
    void pulseUp();
    void pulseDown();

    Ref<GameObject> handTarget_;
    bool reported_ = false;
};

} // namespace qf
