// The scene tree: sibling order, reparenting with and without the world position, lookups.
#include "support/EngineFixture.h"
#include "support/Probe.h"

namespace qf::test {
namespace {

using ::testing::ElementsAre;

// Exercises the tree of game objects: sibling order, moves to another parent, active state, and
// lookup by index, path or tag. Order is compared as lists of names, and names(nullptr) lists the
// roots, since an object without a parent is ordered among the roots as a child is among its
// siblings. Placement checks use worked coordinates to tell a move that keeps the world position
// from one that keeps the local one.
class HierarchyTest : public EngineFixture {
protected:
    // Names of an object's children (or of the roots) in draw order.
    std::vector<std::string> names(const GameObject* parent) {
        std::vector<std::string> out;
        if (parent)
            for (auto& c : parent->children()) out.push_back(c->name());
        else
            for (auto& c : engine().roots()) out.push_back(c->name());
        return out;
    }
};

// One requested index and the order it must give. Values out of range are clamped, so 99 acts as 3
// and -5 as 0.
struct SiblingCase {
    const char* name;
    // Counted with b already taken out: for 2, b goes back into a, c, d at position 2, which gives
    // a, c, b, d.
    int index;   // of "b" in a, b, c, d
    std::vector<std::string> expected;
};

class SiblingIndexTest : public HierarchyTest, public ::testing::WithParamInterface<SiblingCase> {};

TEST_P(SiblingIndexTest, ClampedAmongChildrenAndRoots) {
    for (bool asRoots : {false, true}) {
        SCOPED_TRACE(asRoots ? "roots" : "children");
        // Removes the objects of the previous pass, whose root would otherwise stand among the new
        // ones.
        engine().clearScene();
        GameObject* parent = asRoots ? nullptr : make("parent");
        GameObject* b = nullptr;
        for (const char* n : {"a", "b", "c", "d"}) {
            GameObject* o = make(n, parent);
            if (std::string(n) == "b") b = o;
        }
        b->setSiblingIndex(GetParam().index);
        auto got = names(parent);
        // Keeps the last four names. The index check below measures positions in this list, so it
        // relies on no other root standing in front of them.
        if (asRoots) got.erase(got.begin(), got.end() - 4);
        EXPECT_EQ(got, GetParam().expected);
        EXPECT_EQ(b->siblingIndex(), std::find(got.begin(), got.end(), "b") - got.begin());
    }
}

INSTANTIATE_TEST_SUITE_P(Hierarchy, SiblingIndexTest,
                         ::testing::Values(SiblingCase{"Same", 1, {"a", "b", "c", "d"}},
                                           SiblingCase{"First", 0, {"b", "a", "c", "d"}},
                                           SiblingCase{"Later", 2, {"a", "c", "b", "d"}},
                                           SiblingCase{"Last", 3, {"a", "c", "d", "b"}},
                                           SiblingCase{"PastTheEnd", 99, {"a", "c", "d", "b"}},
                                           SiblingCase{"Negative", -5, {"b", "a", "c", "d"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HierarchyTest, FirstAndLastSibling) {
    GameObject* p = make("p");
    GameObject* a = make("a", p);
    make("b", p);
    GameObject* c = make("c", p);
    c->setAsFirstSibling();
    EXPECT_THAT(names(p), ElementsAre("c", "a", "b"));
    // From c, a, b this gives a, b, c; moving a as well then gives b, c, a.
    c->setAsLastSibling();
    a->setAsLastSibling();
    EXPECT_THAT(names(p), ElementsAre("b", "c", "a"));
    EXPECT_EQ(a->siblingIndex(), 2);
    GameObject* r1 = make("r1");
    make("r2");
    r1->setAsLastSibling();
    EXPECT_EQ(engine().roots().back().get(), r1);
}

TEST_F(HierarchyTest, ReparentKeepingTheWorldPlacement) {
    GameObject* from = make("from");
    from->transform().localPosition = {100.0f, 50.0f};
    GameObject* to = make("to");
    to->transform().localPosition = {-200.0f, 10.0f};
    to->transform().localScale = {2.0f, 4.0f};
    to->transform().localRotation = 90.0f;
    GameObject* o = make("o", from);
    o->transform().localPosition = {10.0f, 0.0f};
    o->transform().localScale = {3.0f, 3.0f};
    // Read before the move, because keeping the world placement rewrites the local one: (100, 50)
    // + (10, 0) = (110, 50).
    Vec2 world = o->transform().position();
    ASSERT_NEAR(world.x, 110.0f, 1e-4);

    o->setParent(to, true);
    EXPECT_EQ(o->parent(), to);
    EXPECT_EQ(to->child(0), o);
    EXPECT_EQ(from->childCount(), 0);
    Vec2 after = o->transform().position();
    EXPECT_NEAR(after.x, world.x, 1e-3);
    EXPECT_NEAR(after.y, world.y, 1e-3);
    EXPECT_NEAR(o->transform().lossyScale().x, 3.0f, 1e-4);
    EXPECT_NEAR(o->transform().rotation(), 0.0f, 1e-4);
    // (110, 50) - (-200, 10) = (310, 40); undo 90 degrees: (40, -310); undo scale (2, 4).
    EXPECT_NEAR(o->transform().localPosition.x, 20.0f, 1e-3);
    EXPECT_NEAR(o->transform().localPosition.y, -77.5f, 1e-3);
}

TEST_F(HierarchyTest, ReparentKeepingTheLocalPlacement) {
    GameObject* to = make("to");
    to->transform().localPosition = {-200.0f, 10.0f};
    GameObject* o = make("o");
    o->transform().localPosition = {10.0f, 20.0f};
    // With false the local values stay and the world position follows the new parent: (-200, 10) +
    // (10, 20) = (-190, 30).
    o->setParent(to, false);
    EXPECT_EQ(o->transform().localPosition, (Vec2{10.0f, 20.0f}));
    EXPECT_EQ(o->transform().position(), (Vec2{-190.0f, 30.0f}));
    o->setParent(nullptr, false);
    EXPECT_EQ(o->parent(), nullptr);
    EXPECT_EQ(engine().roots().back().get(), o) << "back at the end of the roots";
    EXPECT_EQ(o->transform().position(), (Vec2{10.0f, 20.0f}));
}

TEST_F(HierarchyTest, ReparentingRefusesCyclesAndMovesToTheEnd) {
    GameObject* a = make("a");
    GameObject* b = make("b", a);
    GameObject* c = make("c", b);
    c->setParent(a);
    EXPECT_THAT(names(a), ElementsAre("b", "c"));
    // Accepting this would close a loop that no root leads to, so the call leaves the tree as it
    // is.
    a->setParent(b); // b sits below a
    EXPECT_EQ(a->parent(), nullptr);
    a->setParent(a);
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(HierarchyTest, ReparentUnderAnInactiveParentDisables) {
    HookLog log;
    GameObject* hidden = make("hidden");
    hidden->setActive(false);
    GameObject* o = make("o");
    o->addComponent<Probe>(log, "o");
    // Drops the hooks logged while the probe was added, so the list holds just those caused by the
    // two moves.
    log.clear();
    o->setParent(hidden);
    EXPECT_FALSE(o->activeInHierarchy());
    // The object's own flag is left alone, which is why it is enabled again on leaving the hidden
    // parent.
    EXPECT_TRUE(o->activeSelf());
    o->setParent(nullptr);
    EXPECT_THAT(log, ElementsAre("o.disable", "o.enable"));
    // The probe writes to log, a local of this test, so it is destroyed here, with a frame to
    // finish, before log goes out of scope.
    engine().destroy(o);
    step();
}

TEST_F(HierarchyTest, ChildrenByIndexAndPath) {
    GameObject* canvas = make("Canvas");
    GameObject* dialog = make("Dialog", canvas);
    make("Title", dialog);
    GameObject* ok = make("Ok", dialog);
    GameObject* label = make("Label", ok);
    EXPECT_EQ(canvas->childCount(), 1);
    EXPECT_EQ(dialog->child(1), ok);
    // An index out of range on either side gives null.
    EXPECT_EQ(dialog->child(2), nullptr);
    EXPECT_EQ(dialog->child(-1), nullptr);
    // A search from an object starts with its children, so Canvas is not part of this path,
    // whereas the engine's find expects the name of a root first.
    EXPECT_EQ(canvas->find("Dialog/Ok/Label"), label);
    EXPECT_EQ(canvas->find("Dialog/Nope"), nullptr);
    EXPECT_EQ(engine().find("Canvas/Dialog/Ok"), ok);
    EXPECT_EQ(engine().find("Canvas"), canvas);
    EXPECT_EQ(engine().find("Dialog"), nullptr) << "paths start at a root";
    EXPECT_EQ(label->path(), "Canvas/Dialog/Ok/Label");
}

TEST_F(HierarchyTest, ActiveInHierarchyFollowsEveryParent) {
    GameObject* a = make("a");
    GameObject* b = make("b", a);
    GameObject* c = make("c", b);
    b->setActive(false);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_TRUE(c->activeSelf());
    b->setActive(true);
    EXPECT_TRUE(c->activeInHierarchy());
}

TEST_F(HierarchyTest, TagsFindActiveObjectsInTreeOrder) {
    GameObject* a = make("a");
    a->setTag("Customer");
    GameObject* b = make("b", a);
    b->setTag("Customer");
    GameObject* hidden = make("hidden");
    hidden->setTag("Customer");
    hidden->setActive(false);
    make("other")->setTag("Plate");
    // A parent comes before its children, so a precedes b. The object named hidden has the tag
    // too, but is left out as inactive.
    EXPECT_THAT(engine().findWithTag("Customer"), ElementsAre(a, b));
    EXPECT_TRUE(engine().findWithTag("None").empty());
}

} // namespace
} // namespace qf::test
