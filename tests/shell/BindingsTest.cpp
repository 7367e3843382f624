/*
 * Checks the ways in which code is bound to scene objects by name or by listener. A ButtonAction
 * looks up an operation of its target by name and runs it with the argument held in its own
 * fields, a ButtonExtension adds plain or value-carrying listeners to a button, and animation
 * events call handlers on the animated object. A ButtonAction has to be given its fields before it
 * wakes, so these tests switch its object off first and on again afterwards.
 */
#include "ShellHarness.h"

#include "engine/Animation.h"
#include "engine/Button.h"
#include "shell/ButtonAction.h"
#include "shell/ButtonExtension.h"
#include "shell/MISCL.h"
#include "shell/MainMenuUI.h"
#include "state/GameConstants.h"

namespace qf::test {
namespace {

class BindingsTest : public ShellTest {
protected:
    // The step and takePlayed clear out whatever setting up the sound caused, so each test starts
    // with an empty list of sounds.
    void SetUp() override {
        addSound();
        step();
        takePlayed();
    }
};

// The lookup must also find operations that the target inherits, and each kind of argument comes
// from its own field: object for the dialog, text for the link.
TEST_F(BindingsTest, ButtonActionRunsTheNamedOperationWithItsArgument) {
    GameObject* canvas = make("Canvas");
    auto* ui = canvas->addComponent<MainMenuUI>();
    GameObject* dialog = makeDialog("About", canvas);
    GameObject* b = make("About Button", canvas);
    auto* button = b->addComponent<Button>();
    b->setActive(false); // fields are set before the binding wakes, as a scene file does
    auto* action = b->addComponent<ButtonAction>();
    action->target = ui;
    action->action = "showDialogue"; // an operation of the base class
    action->object = dialog;
    b->setActive(true);
    button->click();
    EXPECT_TRUE(dialog->activeSelf());
    // Showing a dialog also switches on its parent, without which it would stay invisible.
    EXPECT_TRUE(dialog->parent()->activeSelf());
    // Changed after the binding woke, and still used by the next click: the operation is not fixed
    // at waking.
    action->action = "clickOnLinkButtons";
    action->text = "https://example.org/more";
    button->click();
    EXPECT_EQ(platform().urls, std::vector<std::string>{"https://example.org/more"});
}

// The unknown name is reported when the binding wakes, before any click, so a mistyped scene entry
// shows up early. A click then does nothing and run() answers false.
TEST_F(BindingsTest, UnknownOperationIsLoggedAndIgnored) {
    GameObject* canvas = make("Canvas");
    auto* ui = canvas->addComponent<MainMenuUI>();
    GameObject* b = make("Odd Button", canvas);
    auto* button = b->addComponent<Button>();
    b->setActive(false);
    auto* action = b->addComponent<ButtonAction>();
    action->target = ui;
    action->action = "clickOnNothing";
    b->setActive(true);
    ASSERT_EQ(platform().logs.size(), 1u);
    EXPECT_NE(platform().logs[0].find("clickOnNothing"), std::string::npos);
    button->click();
    EXPECT_FALSE(action->run());
}

// Both listeners stay on the button and run in the order they were added, so two clicks give the
// pair twice.
TEST_F(BindingsTest, ButtonExtensionBindsPlainAndCapturedActions) {
    auto* button = make("Download")->addComponent<Button>();
    std::vector<std::string> calls;
    ButtonExtension::AddEventListener(button, [&] { calls.push_back("plain"); });
    std::string scene = "Table 2";
    ButtonExtension::AddEventListener<std::string>(button, scene, [&](std::string s) { calls.push_back(s); });
    scene = "Table 3"; // the value was captured when the listener was added
    button->click();
    button->click();
    EXPECT_EQ(calls, (std::vector<std::string>{"plain", "Table 2", "plain", "Table 2"}));
}

TEST_F(BindingsTest, AnimationEventsReachTheHandlers) {
    GameObject* o = make("Customer");
    auto* anim = o->addComponent<Animation>();
    o->addComponent<MISCL>();
    anim->addClip("appear", 0.5f);
    anim->addEvent("appear", 0.1f, "ButtonPopSound");
    anim->addEvent("appear", 0.2f, "changeConditionOfCustomerToNormal");
    anim->play("appear");
    // Past both events but before the clip's end at 0.5 seconds, so the handlers are seen to run
    // during play.
    stepSeconds(0.3);
    EXPECT_EQ(takePlayed(effects()), std::vector<std::string>{"level-button"});
    EXPECT_EQ(anim->getInteger(GameConstants::customerState), GameConstants::normalAnimCustomer);
    // A status of 3 is not the stored value for on, so the sound stays silent just as it does for
    // 0.
    prefs().setInt(GameConstants::soundStatus, 3);
    o->getComponent<MISCL>()->ButtonPopSound();
    EXPECT_TRUE(takePlayed().empty());
}

} // namespace
} // namespace qf::test
