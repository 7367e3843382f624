// Authored data: the overlay prefab, and every shipped scene that holds an overlay has what its
// step machine points at.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "kitchen/Table.h"
#include "tutorial/StepMachines.h"
#include "tutorial/Tutorial.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace qf {
namespace {

namespace fs = std::filesystem;

// Walks depth first, an object's own components before those of its children. The pointers stay
// owned by their objects, so the list is valid only while the tree is unchanged.
void collect(GameObject* o, std::vector<Component*>& out) {
    for (auto& c : o->components()) out.push_back(c.get());
    for (auto& ch : o->children()) collect(ch.get(), out);
}

// Nothing is filtered by active state, so components on hidden objects are found too.
std::vector<Component*> allComponents(const Engine& engine) {
    std::vector<Component*> out;
    for (auto& root : engine.roots()) collect(root.get(), out);
    return out;
}

// Both tests are needed: a Ref can still point at an object that is already marked as destroyed.
bool live(const Ref<GameObject>& o) { return o && !o->destroyed(); }

// The targets an overlay's scene needs: 0 on a map, every target of the restaurant's machine in a
// kitchen. Empty with a reason when the scene says neither.
std::set<int> usedTargets(const std::vector<Component*>& components, std::string& why) {
    // The map controller is searched for through the whole list first, so it wins over a Table
    // found earlier in the same scene.
    for (Component* c : components)
        if (std::string(c->typeName()) == "LevelAndUpgradeManager") return {0};
    const std::regex tableClass("Table([1-7])");
    for (Component* c : components) {
        if (!dynamic_cast<Table*>(c)) continue;
        std::smatch m;
        // The name needs a variable of its own, because the match results keep iterators into the
        // string.
        const std::string name = c->typeName();
        // The whole name must match: "Table3" captures 3 and selects machine 2, while plain
        // "Table" or "Table10" is passed over.
        if (!std::regex_match(name, m, tableClass)) continue;
        std::set<int> used;
        // The set merges targets shared by several steps. The first matching table decides, and
        // later ones are not looked at.
        for (const StepChain& chain : stepMachine(std::stoi(m[1]) - 1)->chains)
            for (const TutorialStep& s : chain.steps) used.insert(s.target);
        return used;
    }
    why = "neither a map controller nor a restaurant's Table";
    return {};
}

// A failed ASSERT leaves only this helper, and the calling test goes on. The order matters: the
// size is checked before indexing, and the object before its Image is read.
void checkOverlay(const Tutorial& t, const std::set<int>& used) {
    for (int i : used) {
        SCOPED_TRACE("step target " + std::to_string(i));
        ASSERT_LT(i, static_cast<int>(t.objectsForTutorial.size()));
        ASSERT_TRUE(live(t.objectsForTutorial[i]));
        EXPECT_NE(t.objectsForTutorial[i]->getComponent<Image>(), nullptr);
    }
    // Anchors 0 and 1 are the rest places and anchor 2 is where the bar is shown, so exactly three
    // are required.
    ASSERT_EQ(t.dialogueBarPositions.size(), 3u);
    for (auto& a : t.dialogueBarPositions) EXPECT_TRUE(live(a));
    EXPECT_TRUE(live(t.hand));
    EXPECT_TRUE(live(t.bgForTutorial));
    EXPECT_TRUE(live(t.dialogueBar));
    EXPECT_TRUE(t.textOfCharecter);
}

TEST(TutorialScenes, EverySceneWithAnOverlayHasItsTargetsAndThreeAnchors) {
    for (auto& e : fs::directory_iterator(fs::path(QF_DATA_DIR) / "scenes")) {
        const std::string name = e.path().stem().string();
        if (name == "Demo") continue; // the front end's demo, built from classes of its own
        SCOPED_TRACE(name);
        // A new engine for each scene keeps objects of the previous one out of the component list.
        Engine engine;
        ASSERT_TRUE(engine.scenes().loadSceneFile(e.path()));
        engine.step(1.0 / 60.0);
        const std::vector<Component*> components = allComponents(engine);
        std::vector<Tutorial*> overlays;
        for (Component* c : components)
            if (auto* t = dynamic_cast<Tutorial*>(c)) overlays.push_back(t);
        // Scenes without an overlay are skipped only here, so they must still load without error.
        if (overlays.empty()) continue;
        EXPECT_EQ(overlays.size(), 1u);
        std::string why;
        const std::set<int> used = usedTargets(components, why);
        // An empty set would make the loop over targets check nothing and pass, so it counts as a
        // failure. ASSERT ends the test here, leaving the remaining scenes unchecked.
        ASSERT_FALSE(used.empty()) << "cannot tell which targets the overlay needs: " << why;
        checkOverlay(*overlays.front(), used);
    }
}

// The prefab as a scene places it: wired to one target, it shows a step and hides again.
TEST(TutorialScenes, OverlayPrefabShowsAStepOnItsTarget) {
    const fs::path dir = fs::temp_directory_path() / ("qf-tutorial-prefab-" + std::to_string(::getpid()));
    fs::create_directories(dir / "scenes");
    // Only the scene is written here; the prefab is found by its name. The override replaces the
    // target list with one entry, so the button becomes target 0 and no other index is valid.
    std::ofstream(dir / "scenes" / "Placed.json") << R"({"objects": [
        {"name": "Upgrade Button", "transform": {"position": [600, -300]}, "components": [{"class": "Image"}]},
        {"prefab": "Tutorial Overlay", "overrides": [
            {"component": "Tutorial", "field": "objectsForTutorial", "value": ["Upgrade Button"]}]}]})";
    Engine engine;
    ASSERT_TRUE(engine.scenes().loadSceneFile(dir / "scenes" / "Placed.json")) << engine.scenes().lastError();
    engine.step(1.0 / 60.0);
    Tutorial* t = Tutorial::instance;
    ASSERT_NE(t, nullptr);
    checkOverlay(*t, {0});
    EXPECT_FALSE(t->dialogueBar->activeSelf());
    EXPECT_FALSE(t->hand->activeSelf());
    EXPECT_FALSE(t->bgForTutorial->activeSelf());
    // None of the overlay's pictures may take a tap meant for the kitchen.
    for (GameObject* o : {t->hand.get(), t->bgForTutorial.get(), t->dialogueBar.get()})
        EXPECT_FALSE(o->getComponent<Image>()->raycastTarget) << o->name();

    t->typeWordOnDialogueOfCharacter("Tap on Upgrade Button", 0);
    // Thirty frames of 1/60 second make half a second, enough for the bar to finish its slide.
    for (int i = 0; i < 30; ++i) engine.step(1.0 / 60.0);
    EXPECT_EQ(t->textOfCharecter->text, "Tap on Upgrade Button");
    // The expected place is read from the prefab's own anchor, so moving that anchor in the data
    // does not break the test.
    const Vec2 shown = t->dialogueBarPositions[2]->transform().position();
    const Vec2 at = t->dialogueBar->transform().position();
    EXPECT_NEAR(at.x, shown.x, 0.01f);
    EXPECT_NEAR(at.y, shown.y, 0.01f);
    EXPECT_EQ(t->handTarget(), engine.find("Upgrade Button"));
    t->offTutorial();
    EXPECT_FALSE(t->dialogueBar->activeSelf());
    fs::remove_all(dir);
}

} // namespace
} // namespace qf
