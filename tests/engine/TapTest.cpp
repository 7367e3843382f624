// Tap delivery: topmost tap-catching image, buttons, handlers, blocking; and the back key.
#include "support/EngineFixture.h"

#include "engine/Button.h"
#include "engine/TapHandler.h"

#include <functional>

namespace qf::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks which object receives a tap, and how the back key reads from frame to frame. The helpers
// place images on a canvas whose buttons and handlers append their names to one shared log, so a
// test reads both who got the tap and in what order. A tap is only queued when requested and is
// delivered by the next step, before the components' updates. The tapped helpers clear the log
// first, so their result covers a single tap. The back key tests use no log: a component records
// the key's state in its own update.
struct TapLog {
    std::vector<std::string> log;
};

class Handler : public Component, public TapHandler {
public:
    // Keeps the address of the caller's log rather than a copy, so the log has to outlive the
    // component.
    Handler(std::vector<std::string>& l, std::string n) : log(&l), name(std::move(n)) {}
    std::vector<std::string>* log;
    std::string name;
    // Optional extra action, run during delivery after the name is logged, so a test can change
    // the scene or queue input in the middle of a tap.
    std::function<void()> also;
    void onPointerClick() override {
        log->push_back(name);
        if (also) also();
    }
};

// Bases are destroyed in reverse order, so with TapLog listed first the log outlives whatever
// EngineFixture owns, including components that hold its address.
class TapTest : public TapLog, public EngineFixture {
protected:
    // A tappable button at a position that logs its name when clicked.
    GameObject* button(const std::string& name, Vec2 pos = {}, GameObject* parent = nullptr, Vec2 size = {100, 100}) {
        GameObject* o = makeTappable(name, pos, size, parent);
        // The name is captured by value because the parameter is a reference that may be gone by
        // the time a tap runs the listener.
        o->addComponent<Button>()->addListener([this, name] { log.push_back(name); });
        return o;
    }
    GameObject* handled(const std::string& name, Vec2 pos = {}, GameObject* parent = nullptr) {
        GameObject* o = makeTappable(name, pos, {100, 100}, parent);
        o->addComponent<Handler>(log, name);
        return o;
    }
    // A full-screen image that handles nothing.
    GameObject* backdrop(const std::string& name, GameObject* parent = nullptr) {
        return makeTappable(name, {}, {Input::canvasWidth, Input::canvasHeight}, parent);
    }
    std::vector<std::string> tapped(Vec2 p) {
        // Drops entries from earlier taps and frames. The log is returned as a copy, so a later
        // tap can't alter a result already taken.
        log.clear();
        tapAt(p);
        return log;
    }
    std::vector<std::string> tappedOn(const GameObject* o) {
        log.clear();
        tap(o);
        return log;
    }
};

TEST_F(TapTest, HitsInsideTheRectangleEdgesIncluded) {
    // A 100 by 100 button centred on (200, 100) spans x 150 to 250 and y 50 to 150. The corners
    // (250, 150) and (150, 50) still count, while x 251 and y 49 are one unit outside.
    button("b", {200, 100});
    struct Case {
        Vec2 at;
        bool hit;
    };
    for (Case c : {Case{{200, 100}, true}, Case{{250, 150}, true}, Case{{150, 50}, true}, Case{{251, 100}, false},
                   Case{{200, 49}, false}, Case{{0, 0}, false}}) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        EXPECT_EQ(tapped(c.at).size(), c.hit ? 1u : 0u);
    }
}

TEST_F(TapTest, RotatedAndScaledRectangles) {
    GameObject* bar = button("bar", {}, nullptr, {200, 20});
    // At 45 degrees the point (60, 60) lies about 85 units along the bar's long axis, inside its
    // half length of 100. The point (90, 0) is about 64 units across it, far beyond the half
    // height of 10.
    bar->transform().localRotation = 45.0f;
    EXPECT_THAT(tapped({60, 60}), ElementsAre("bar")) << "along the turned long side";
    EXPECT_THAT(tapped({90, 0}), IsEmpty());
    bar->transform().localRotation = 0.0f;
    GameObject* holder = make("holder");
    // Doubling the parent turns the bar's half size from 100 by 10 into 200 by 20, so x 190 now
    // hits and y 25 still misses.
    holder->transform().localScale = {2.0f, 2.0f};
    bar->setParent(holder, false);
    EXPECT_THAT(tapped({190, 0}), ElementsAre("bar")) << "a parent's scale grows the rectangle";
    EXPECT_THAT(tapped({0, 25}), IsEmpty());
    // With an x scale of zero the rectangle has no width, and not even a tap on its centre counts.
    holder->transform().localScale = {0.0f, 2.0f};
    EXPECT_THAT(tapped({0, 0}), IsEmpty()) << "a collapsed object catches nothing";
    holder->transform().localScale = {-1.0f, 1.0f};
    EXPECT_THAT(tapped({90, 0}), ElementsAre("bar")) << "mirrored still hits";
}

TEST_F(TapTest, TopmostWinsByDrawOrder) {
    GameObject* first = button("first");
    GameObject* second = button("second");
    EXPECT_THAT(tapped({}), ElementsAre("second")) << "a later root is drawn over an earlier one";
    // The draw order is now first, firstChild, second: a whole subtree is drawn before the next
    // root.
    button("firstChild", {}, first);
    EXPECT_THAT(tapped({}), ElementsAre("second")) << "an earlier root's children stay below";
    // Moving second to the front of the roots makes it the lowest, which leaves firstChild on top.
    second->setAsFirstSibling();
    EXPECT_THAT(tapped({}), ElementsAre("firstChild")) << "a child is drawn over its parent";
    GameObject* a = button("a", {}, first);
    EXPECT_THAT(tapped({}), ElementsAre("a")) << "a later sibling is drawn over an earlier one";
    a->setSiblingIndex(0);
    EXPECT_THAT(tapped({}), ElementsAre("firstChild"));
}

TEST_F(TapTest, BackdropBlocksAndTapThroughLetsPass) {
    GameObject* under = button("under");
    // Made after the button, so it is a later root and starts out covering it.
    GameObject* cover = backdrop("cover");
    Image* img = cover->getComponent<Image>();
    struct Case {
        const char* name;
        std::function<void()> set;
        bool reaches;
    };
    // The rows share one backdrop, and the last destroys its image for good, so that row has to
    // stay last. The lambdas capture img by reference and so act on the pointer fetched again
    // after each row.
    std::vector<Case> cases = {
        {"catching backdrop blocks", [] {}, false},
        {"tap-through image", [&] { img->raycastTarget = false; }, true},
        {"disabled image", [&] { img->setEnabled(false); }, true},
        {"inactive backdrop", [&] { cover->setActive(false); }, true},
        {"backdrop behind", [&] { cover->setAsFirstSibling(); }, true},
        {"no image at all", [&] { engine().destroy(img); step(); }, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        EXPECT_EQ(tapped({}).size(), c.reaches ? 1u : 0u);
        // Puts the backdrop back to active, catching and topmost, so that each row tests one
        // change alone. The pointer is null once the image has been destroyed, hence the check.
        img = cover->getComponent<Image>();
        if (img) {
            img->raycastTarget = true;
            img->setEnabled(true);
        }
        cover->setActive(true);
        cover->setAsLastSibling();
    }
    (void)under;
}

TEST_F(TapTest, InactiveButtonsAndButtonsUnderInactiveParentsGetNothing) {
    GameObject* parent = make("parent");
    GameObject* b = button("b", {}, parent);
    // Each switch is turned back on before the next one is tried, so a missed tap has only one
    // possible cause.
    b->setActive(false);
    EXPECT_THAT(tapped({}), IsEmpty());
    b->setActive(true);
    parent->setActive(false);
    EXPECT_THAT(tapped({}), IsEmpty());
    parent->setActive(true);
    b->getComponent<Button>()->setEnabled(false);
    EXPECT_THAT(tapped({}), IsEmpty()) << "a disabled button is no button: the image just blocks";
    b->getComponent<Button>()->setEnabled(true);
    EXPECT_THAT(tapped({}), ElementsAre("b"));
}

TEST_F(TapTest, ButtonsBehindADialogAreShielded) {
    button("play", {0, 0});
    button("settings", {400, 0});
    // The dialog is a later root than both buttons, and its own button is a child, drawn over the
    // backdrop. The order from below is play, settings, backdrop, ok.
    GameObject* dialog = backdrop("dialogBackdrop");
    button("ok", {0, 0}, dialog);
    EXPECT_THAT(tapped({0, 0}), ElementsAre("ok"));
    EXPECT_THAT(tapped({400, 0}), IsEmpty()) << "the backdrop covers the settings button";
    dialog->setActive(false);
    EXPECT_THAT(tapped({0, 0}), ElementsAre("play"));
    EXPECT_THAT(tapped({400, 0}), ElementsAre("settings"));
}

TEST_F(TapTest, NonInteractableButtonBlocksWithoutFiring) {
    button("under");
    GameObject* over = button("over");
    // The button stays enabled and only refuses to fire. An empty log shows that the tap doesn't
    // fall through to the button below either.
    over->getComponent<Button>()->interactable = false;
    EXPECT_THAT(tapped({}), IsEmpty());
    over->getComponent<Button>()->interactable = true;
    EXPECT_THAT(tapped({}), ElementsAre("over"));
}

TEST_F(TapTest, EveryEnabledHandlerOnTheObjectReceives) {
    GameObject* o = handled("first");
    auto* second = o->addComponent<Handler>(log, "second");
    auto* off = o->addComponent<Handler>(log, "off");
    off->setEnabled(false);
    EXPECT_THAT(tapped({}), ElementsAre("first", "second"));
    // Two enabled handlers remain on the object, so the result shows that the button is preferred
    // over them and not merely called first.
    o->addComponent<Button>()->addListener([this] { log.push_back("button"); });
    EXPECT_THAT(tapped({}), ElementsAre("button")) << "a button takes the tap alone";
    (void)second;
}

TEST_F(TapTest, AHandlerThatSwitchesOffAnotherMeansItMissesTheTap) {
    GameObject* o = handled("first");
    auto* second = o->addComponent<Handler>(log, "second");
    // getComponent gives the handler added first, so second is switched off before its turn comes.
    // Whether a handler is enabled must therefore be checked just before it is called, not once
    // for the whole object.
    o->getComponent<Handler>()->also = [second] { second->setEnabled(false); };
    EXPECT_THAT(tapped({}), ElementsAre("first"));
}

TEST_F(TapTest, AChildImageWithoutHandlerPassesToTheNearestParentThatHandles) {
    GameObject* tile = handled("tile");
    // The hit test finds this child, which has no handler, so the search for a receiver climbs
    // from it to the tile.
    GameObject* look = makeTappable("cookedLook", {}, {100, 100}, tile); // drawn over the tile
    EXPECT_THAT(tapped({}), ElementsAre("tile"));
    GameObject* ok = button("ok");
    makeTappable("label", {}, {100, 100}, ok);
    EXPECT_THAT(tapped({}), ElementsAre("ok"));
    (void)look;
}

TEST_F(TapTest, AnObjectThatHandlesNoTapsPassesThemOnWithItsChildrensTaps) {
    GameObject* plate = handled("plate");
    GameObject* item = handled("item", {}, plate);
    makeTappable("cookedLook", {}, {100, 100}, item);
    EXPECT_THAT(tapped({}), ElementsAre("item"));
    // The handler on item is still enabled, yet the climb skips the object and goes on to plate.
    item->setHandlesTaps(false);
    EXPECT_THAT(tapped({}), ElementsAre("plate")) << "its own image and its child's reach the parent";
    // A later sibling of item at the same place, so it is the one hit. Once it stops handling taps
    // they go up to plate, not sideways to the item underneath.
    GameObject* ok = button("ok", {}, plate);
    ok->setHandlesTaps(false);
    EXPECT_THAT(tapped({}), ElementsAre("plate")) << "a button too";
    item->setHandlesTaps(true);
    // Without this, ok would still cover item and its taps would go to plate.
    ok->setActive(false);
    EXPECT_THAT(tapped({}), ElementsAre("item"));
}

TEST_F(TapTest, TapObjectGoesThroughTheSameHitTest) {
    GameObject* target = button("target", {300, -200});
    EXPECT_THAT(tappedOn(target), ElementsAre("target"));
    GameObject* cover = button("cover", {300, -200});
    EXPECT_THAT(tappedOn(target), ElementsAre("cover")) << "whatever covers it gets the tap";
    EXPECT_EQ(engine().input().hitTest({300, -200}), cover);
    log.clear();
    // A null object must queue nothing; the step gives a wrongly queued tap the chance to show up
    // in the log.
    engine().input().tapObject(nullptr);
    step();
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(TapTest, TapsArriveAtTheStartOfTheNextFrameInOrder) {
    struct Updates : Component {
        std::vector<std::string>* log;
        explicit Updates(std::vector<std::string>& l) : log(&l) {}
        void update() override { log->push_back("update"); }
    };
    make("u")->addComponent<Updates>(log);
    button("a", {-300, 0});
    button("b", {300, 0});
    // Lets a frame pass before the log is cleared, so the update logged by it doesn't count below.
    step();
    log.clear();
    // Tapped in the opposite order to the buttons' creation, so the result can only come from the
    // order of the taps.
    engine().input().tap({300, 0});
    engine().input().tap({-300, 0});
    EXPECT_THAT(log, IsEmpty());
    step();
    EXPECT_THAT(log, ElementsAre("b", "a", "update"));
}

TEST_F(TapTest, ATapQueuedDuringDeliveryWaitsForTheNextFrame) {
    GameObject* o = handled("h");
    // Each delivery queues another tap. If delivery also took taps added meanwhile, it would never
    // finish.
    o->getComponent<Handler>()->also = [this] { engine().input().tap({}); };
    EXPECT_THAT(tapped({}), ElementsAre("h"));
    log.clear();
    // Stops the chain, so the step below delivers the one waiting tap and queues no more.
    o->getComponent<Handler>()->also = nullptr;
    step();
    EXPECT_THAT(log, ElementsAre("h"));
}

TEST_F(TapTest, BoundArgumentListenersRunInOrder) {
    GameObject* o = makeTappable("levels", {});
    auto* b = o->addComponent<Button>();
    std::vector<std::string> got;
    b->addListener([&](int level) { got.push_back("level " + std::to_string(level)); }, 7);
    b->addListener([&](const std::string& scene) { got.push_back(scene); }, std::string("Table 2"));
    b->addListener([&] { got.push_back("plain"); });
    tapAt({});
    EXPECT_THAT(got, ElementsAre("level 7", "Table 2", "plain"));
    // The count stays at the three entries from the first tap, so none of the listeners ran again.
    b->removeAllListeners();
    tapAt({});
    EXPECT_EQ(got.size(), 3u);
}

// The back key as a component sees it in its update.
class BackWatcher : public Component {
public:
    std::vector<std::pair<bool, bool>> seen;
    void update() override { seen.emplace_back(engine().input().backDown(), engine().input().backHeld()); }
};

// Both strings hold one character for each frame, so they must be equally long.
struct BackCase {
    const char* name;
    // Per frame: what the device does before the frame: 'p' press, 'h' hold, 'r' release, '-' nothing.
    std::string script;
    // Per frame: down and held as seen inside it, 'D' both, 'H' held only, '-' neither.
    std::string expected;
};

class BackKeyTest : public EngineFixture, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKeyTest, DownAndHeld) {
    auto* w = make("w")->addComponent<BackWatcher>();
    // Input is set before the step, so the frame that follows sees it. In "h---r-" the hold starts
    // before frame 1 and the release comes before frame 5, which reads as D, three times H, then
    // two dashes.
    for (char c : GetParam().script) {
        if (c == 'p') engine().input().pressBack();
        if (c == 'h') engine().input().setBackHeld(true);
        if (c == 'r') engine().input().setBackHeld(false);
        step();
    }
    std::string got;
    // Down without held should not occur; the question mark matches no expected string, so it
    // would fail the test visibly.
    for (auto [down, held] : w->seen) got += down && held ? 'D' : held ? 'H' : down ? '?' : '-';
    EXPECT_EQ(got, GetParam().expected);
    EXPECT_FALSE(engine().input().backDown()) << "nothing went down between frames";
}

// The names become part of the test names, so they must be unique and may hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Input, BackKeyTest,
                         ::testing::Values(BackCase{"Nothing", "---", "---"},
                                           BackCase{"PressLastsOneFrame", "p--", "D--"},
                                           BackCase{"PressesOnFollowingFrames", "pp-p", "DD-D"},
                                           BackCase{"HoldGoesDownOnce", "h---r-", "DHHH--"},
                                           BackCase{"HoldAgainAfterRelease", "h-r-h", "DH--D"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qf::test
