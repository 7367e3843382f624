// Handles to objects and components: valid until the end of the destroying frame, empty after.
#include "support/EngineFixture.h"

#include "engine/Button.h"
#include "engine/Text.h"

#include <functional>

namespace qf::test {
namespace {

// Queues destructions on a live engine and checks through Ref handles what is left once a frame
// has run. The parameterised test builds one tree per row and makes its destroy calls from a
// Destroyer update, so handles can be read both inside the frame and after step(). The plain tests
// cover destroy calls between frames, copied handles, untyped assignment, clearing a scene and
// hooks that destroy more. After a step the handle is asked first, because a raw pointer to a
// destroyed target dangles.
class RefTest : public EngineFixture {};

// Destroys something from inside a frame, when told to.
class Destroyer : public Component {
public:
    std::function<void()> onUpdate;
    void update() override {
        // The hook is moved out before the call, so it runs in one update and a later frame does
        // not queue the destruction again.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
};

struct DestroyCase {
    const char* name;
    // Given the tree root -> child -> grandchild, queues one destruction.
    std::function<void(Engine&, GameObject* root, GameObject* child, GameObject* grand)> destroy;
    // Which of root, child, grandchild, the child's Text and the child's Button survive.
    bool root, child, grand, text, button;
};

class RefDestroyTest : public RefTest, public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(RefDestroyTest, HandlesEmptyAtTheEndOfTheFrame) {
    const DestroyCase& c = GetParam();
    GameObject* root = make("root");
    GameObject* child = make("child", root);
    GameObject* grand = make("grand", child);
    Ref<GameObject> r(root), ch(child), g(grand);
    Ref<Text> text(child->addComponent<Text>());
    Ref<Component> button(child->addComponent<Button>()); // through a base type
    // The transform belongs to grand, so this handle is expected to share grand's fate.
    Ref<Transform> tr(&grand->transform());
    bool seenDuringFrame = false;
    // The driver is a root of its own, outside the tree, so no row destroys the object whose
    // update is running. Capturing by reference works because step() runs the hook before the
    // locals go.
    make("driver")->addComponent<Destroyer>()->onUpdate = [&] {
        c.destroy(engine(), root, child, grand);
        // Still there until the frame ends.
        seenDuringFrame = r && ch && g && text && button && tr;
    };
    step();
    EXPECT_TRUE(seenDuringFrame);
    EXPECT_EQ(bool(r), c.root);
    EXPECT_EQ(bool(ch), c.child);
    EXPECT_EQ(bool(g), c.grand);
    EXPECT_EQ(bool(text), c.text);
    EXPECT_EQ(bool(button), c.button);
    EXPECT_EQ(bool(tr), c.grand);
    EXPECT_EQ(text.get() == nullptr, !c.text);
    // The raw child pointer may be followed only if the row keeps the child. In the OneComponent
    // row it does, and the lookup must then return null for Text.
    if (c.child) {
        EXPECT_EQ(child->getComponent<Text>() != nullptr, c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Refs, RefDestroyTest,
    ::testing::Values(
        DestroyCase{"Root", [](Engine& e, auto* r, auto*, auto*) { e.destroy(r); }, false, false, false, false, false},
        DestroyCase{"Child", [](Engine& e, auto*, auto* c, auto*) { e.destroy(c); }, true, false, false, false, false},
        DestroyCase{"Leaf", [](Engine& e, auto*, auto*, auto* g) { e.destroy(g); }, true, true, false, true, true},
        DestroyCase{"OneComponent", [](Engine& e, auto*, auto* c, auto*) { e.destroy(c->template getComponent<Text>()); },
                    true, true, true, false, true},
        DestroyCase{"TransformIsNotDestroyable",
                    [](Engine& e, auto*, auto*, auto* g) { e.destroy(&g->transform()); }, true, true, true, true, true},
        DestroyCase{"TwiceAndNestedIsHarmless",
                    [](Engine& e, auto* r, auto* c, auto*) {
                        e.destroy(c);
                        e.destroy(r);
                        e.destroy(c);
                        // Still finds the Text although its owner and its owner's parent are
                        // already queued, because nothing is removed before the frame ends.
                        e.destroy(c->template getComponent<Text>());
                        // The casts choose between the object and component overloads; a bare
                        // nullptr would fit both.
                        e.destroy(static_cast<GameObject*>(nullptr));
                        e.destroy(static_cast<Component*>(nullptr));
                    },
                    false, false, false, false, false},
        // The child's entry must not be touched once the parent took it along.
        DestroyCase{"ParentThenChildInOneFrame",
                    [](Engine& e, auto* r, auto*, auto* g) {
                        e.destroy(r);
                        e.destroy(g);
                    },
                    false, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RefTest, DestroyOutsideAFrameTakesEffectAtTheEndOfTheNext) {
    GameObject* o = make("o");
    Ref<GameObject> r(o);
    engine().destroy(o);
    EXPECT_TRUE(r);
    EXPECT_EQ(engine().find("o"), o);
    step();
    EXPECT_FALSE(r);
    EXPECT_EQ(engine().find("o"), nullptr);
    EXPECT_TRUE(engine().roots().empty());
}

TEST_F(RefTest, ADestroyedComponentIsGoneFromLookupsAndUpdates) {
    struct Counter : Component {
        int updates = 0;
        void update() override { ++updates; }
    };
    GameObject* o = make("o");
    auto* a = o->addComponent<Counter>();
    auto* b = o->addComponent<Counter>();
    Ref<Counter> ra(a), rb(b);
    step();
    engine().destroy(a);
    step();
    ASSERT_FALSE(ra);
    ASSERT_TRUE(rb);
    // a was added first and would be the answer here if it were still listed.
    EXPECT_EQ(o->getComponent<Counter>(), b);
    EXPECT_EQ(o->getComponents<Counter>().size(), 1u);
    step();
    // b was updated in all three steps, including the one whose end removed a.
    EXPECT_EQ(rb->updates, 3);
}

TEST_F(RefTest, CopiesAndAssignmentsShareTheTarget) {
    GameObject* o = make("o");
    Text* t = o->addComponent<Text>();
    Ref<Text> a(t);
    Ref<Text> b = a;
    Ref<Text> c;
    EXPECT_FALSE(c);
    c = b;
    Ref<Component> base = a; // derived to base
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(c == t);
    EXPECT_EQ(base.get(), t);
    // Empties this handle alone; b, c and base keep following the Text.
    a = nullptr;
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    engine().destroy(o);
    step();
    EXPECT_FALSE(b);
    EXPECT_FALSE(c);
    EXPECT_FALSE(base);
    EXPECT_EQ(c.operator->(), nullptr);
}

TEST_F(RefTest, UntypedSetRefusesAnotherType) {
    GameObject* o = make("o");
    Ref<Text> r;
    RefBase& untyped = r;
    EXPECT_FALSE(untyped.setObject(o->addComponent<Button>()));
    EXPECT_FALSE(r);
    EXPECT_TRUE(untyped.setObject(o->addComponent<Text>()));
    EXPECT_TRUE(r);
    // A refused set also drops the old target: r held a Text until this call.
    EXPECT_FALSE(untyped.setObject(o)) << "an object is not a Text";
    EXPECT_FALSE(r);
}

TEST_F(RefTest, ClearSceneEmptiesHandlesAtOnce) {
    GameObject* o = make("o");
    Ref<Text> t(make("c", o)->addComponent<Text>());
    engine().clearScene();
    EXPECT_FALSE(t);
}

TEST_F(RefTest, ADestroyHookMayDestroyMore) {
    struct Chain : Component {
        GameObject* next = nullptr;
        void onDestroy() override {
            // Queues the next object while the engine is already destroying. One step must
            // therefore work through a, then b, then c, or rc would still be set.
            if (next) engine().destroy(next);
        }
    };
    GameObject* a = make("a");
    GameObject* b = make("b");
    GameObject* c = make("c");
    a->addComponent<Chain>()->next = b;
    b->addComponent<Chain>()->next = c;
    Ref<GameObject> rc(c);
    engine().destroy(a);
    step();
    EXPECT_FALSE(rc);
    EXPECT_TRUE(engine().roots().empty());
}

} // namespace
} // namespace qf::test
