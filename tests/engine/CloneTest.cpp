// Cloning object trees: field values copied, refs into the tree remapped, refs out of it kept.
#include "support/EngineFixture.h"

#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Routine.h"
#include "engine/SpriteLibrary.h"
#include "engine/Text.h"

namespace qf::test {
namespace {

using ::testing::ElementsAre;

// Checks what instantiate carries over when it copies a game object with everything below it.
// SetUp builds a template, Plate with children A and B, and a separate object that lies outside
// it. The test components name their fields through visitFields, and members left out of it show
// what a copy works out for itself. The tests then compare copy and template: references into the
// tree must move to the copies, references out of it must stay, and run-time state must not come
// along.
enum class Mood { Calm, Angry };

// Holds a field of every kind the cloner must carry.
class CloneHolder : public Component {
    QF_COMPONENT(CloneHolder)
public:
    int count = 0;
    float speed = 0.0f;
    bool flag = false;
    std::string label;
    Vec2 offset;
    Color tint;
    Mood mood = Mood::Calm;
    std::vector<int> numbers;
    std::vector<std::string> keys;
    SpritePtr sprite;
    // self, child and childText point into the template's tree and must be remapped to the copy;
    // outside and outsideText point out of it and must come through unchanged.
    Ref<GameObject> self;
    Ref<GameObject> child;
    Ref<Text> childText;
    Ref<GameObject> outside;
    Ref<Text> outsideText;
    // Mixes references into the tree, out of it and null, so entries must be remapped one by one
    // with their order kept.
    std::vector<Ref<GameObject>> list;
    // Seen in awake: the copy's fields must be in place before it wakes.
    int countAtAwake = -1;
    // Left out of visitFields, as is countAtAwake, so the value in a copy comes from the copy's
    // own awake and not from the template.
    bool childSetAtAwake = false;

    void awake() override {
        countAtAwake = count;
        childSetAtAwake = static_cast<bool>(child);
    }
    // A field takes part in cloning through its entry here, so a new field that copies should
    // carry needs a line too.
    void visitFields(FieldVisitor& v) override {
        v.field("count", count);
        v.field("speed", speed);
        v.field("flag", flag);
        v.field("label", label);
        v.field("offset", offset);
        v.field("tint", tint);
        v.field("mood", mood);
        v.field("numbers", numbers);
        v.field("keys", keys);
        v.field("sprite", sprite);
        v.field("self", self);
        v.field("child", child);
        v.field("childText", childText);
        v.field("outside", outside);
        v.field("outsideText", outsideText);
        v.field("list", list);
    }
};
QF_REGISTER_COMPONENT(CloneHolder);

// A child that points back up at the root of its tree.
class CloneBackRef : public Component {
    QF_COMPONENT(CloneBackRef)
public:
    Ref<CloneHolder> owner;
    // Left out of visitFields, so a copy starts with false even if the template has already woken.
    bool woke = false;
    void awake() override { woke = true; }
    void visitFields(FieldVisitor& v) override { v.field("owner", owner); }
};
QF_REGISTER_COMPONENT(CloneBackRef);

// Counts frames in a routine started at start().
class CloneTicker : public Component {
    QF_COMPONENT(CloneTicker)
public:
    int ticks = 0;
    void start() override { startCoroutine(run()); }
    // Counts once before the first wait, so the frame that runs start already gives ticks = 1, and
    // n frames give n.
    Routine run() {
        for (;;) {
            ++ticks;
            co_await nextFrame();
        }
    }
    void visitFields(FieldVisitor& v) override { v.field("ticks", ticks); }
};
QF_REGISTER_COMPONENT(CloneTicker);

class CloneTest : public EngineFixture {
protected:
    GameObject* tmpl = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    GameObject* out = nullptr;
    CloneHolder* holder = nullptr;

    // The order matters: A is made before B, so they are child(0) and child(1), and the back
    // reference is set last because it needs the holder to exist.
    void SetUp() override {
        out = make("outside");
        out->addComponent<Text>()->text = "outside";
        tmpl = make("Plate");
        tmpl->setTag("Plate");
        tmpl->size = {120, 80};
        tmpl->transform().localPosition = {30, 40};
        tmpl->transform().localScale = {0.7f, 0.7f};
        tmpl->transform().localRotation = 15;
        a = make("A", tmpl);
        a->addComponent<Text>()->text = "inside";
        b = make("B", tmpl);
        b->addComponent<CloneBackRef>();
        holder = tmpl->addComponent<CloneHolder>();
        holder->count = 7;
        holder->speed = 1.5f;
        holder->flag = true;
        holder->label = "Order Served";
        holder->offset = {3, -4};
        holder->tint = {0.1f, 0.2f, 0.3f, 0.4f};
        holder->mood = Mood::Angry;
        holder->numbers = {1, 2, 3};
        holder->keys = {"Octopus_", "Sauce_"};
        holder->sprite = engine().sprites().get("plates/round");
        holder->self = tmpl;
        holder->child = a;
        holder->childText = a->getComponent<Text>();
        holder->outside = out;
        holder->outsideText = out->getComponent<Text>();
        holder->list = {a, out, nullptr, b};
        b->getComponent<CloneBackRef>()->owner = holder;
    }
};

TEST_F(CloneTest, RefsIntoTheTreePointAtTheCopiesAndOthersAreKept) {
    GameObject* copy = engine().instantiate(*tmpl);
    ASSERT_NE(copy, tmpl);
    auto* h = copy->getComponent<CloneHolder>();
    ASSERT_NE(h, nullptr);
    GameObject* ca = copy->child(0);
    GameObject* cb = copy->child(1);
    ASSERT_TRUE(ca && cb);
    EXPECT_EQ(h->self.get(), copy);
    EXPECT_EQ(h->child.get(), ca);
    EXPECT_EQ(h->childText.get(), ca->getComponent<Text>());
    EXPECT_EQ(h->outside.get(), out);
    EXPECT_EQ(h->outsideText.get(), out->getComponent<Text>());
    EXPECT_THAT(h->list, ElementsAre(Ref<GameObject>(ca), Ref<GameObject>(out), Ref<GameObject>(), Ref<GameObject>(cb)));
    EXPECT_EQ(cb->getComponent<CloneBackRef>()->owner.get(), h) << "a child's ref up to the root";
    // The template is untouched.
    EXPECT_EQ(holder->child.get(), a);
    EXPECT_EQ(b->getComponent<CloneBackRef>()->owner.get(), holder);
}

TEST_F(CloneTest, FieldValuesAndObjectDataAreCopied) {
    // Turned off on purpose: an enabled copy could not tell a copied flag from a fresh one.
    tmpl->getComponent<CloneHolder>()->setEnabled(false);
    auto* img = a->addComponent<Image>();
    img->setFillAmount(0.3f);
    img->raycastTarget = false;
    GameObject* copy = engine().instantiate(*tmpl);
    auto* h = copy->getComponent<CloneHolder>();
    EXPECT_EQ(h->count, 7);
    EXPECT_EQ(h->speed, 1.5f);
    EXPECT_TRUE(h->flag);
    EXPECT_EQ(h->label, "Order Served");
    EXPECT_EQ(h->offset, (Vec2{3, -4}));
    EXPECT_EQ(h->tint, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(h->mood, Mood::Angry);
    EXPECT_THAT(h->numbers, ElementsAre(1, 2, 3));
    EXPECT_THAT(h->keys, ElementsAre("Octopus_", "Sauce_"));
    EXPECT_EQ(h->sprite, holder->sprite) << "the sprite asset is shared, not copied";
    EXPECT_FALSE(h->enabled()) << "the component's enabled flag";
    EXPECT_EQ(copy->name(), "Plate");
    EXPECT_EQ(copy->tag(), "Plate");
    EXPECT_EQ(copy->size, (Vec2{120, 80}));
    EXPECT_EQ(copy->transform().localPosition, (Vec2{30, 40}));
    EXPECT_EQ(copy->transform().localScale, (Vec2{0.7f, 0.7f}));
    EXPECT_EQ(copy->transform().localRotation, 15.0f);
    EXPECT_EQ(copy->child(0)->getComponent<Text>()->text, "inside");
    auto* ci = copy->child(0)->getComponent<Image>();
    ASSERT_NE(ci, nullptr);
    EXPECT_FLOAT_EQ(ci->fillAmount(), 0.3f);
    EXPECT_FALSE(ci->raycastTarget);
}

TEST_F(CloneTest, CopiesWakeWithTheirFieldsInPlaceAndStartNextFrame) {
    GameObject* copy = engine().instantiate(*tmpl);
    auto* h = copy->getComponent<CloneHolder>();
    // No frame is stepped before this check, so awake must have run inside instantiate. A value of
    // 0 would mean it ran before the fields were filled in, and -1 that it did not run.
    EXPECT_EQ(h->countAtAwake, 7);
    EXPECT_TRUE(h->childSetAtAwake);
    EXPECT_TRUE(copy->child(1)->getComponent<CloneBackRef>()->woke);
}

TEST_F(CloneTest, InactiveStaysInactive) {
    b->setActive(false);
    GameObject* copy = engine().instantiate(*tmpl);
    GameObject* cb = copy->child(1);
    EXPECT_FALSE(cb->activeSelf());
    EXPECT_FALSE(cb->getComponent<CloneBackRef>()->woke);
    EXPECT_TRUE(copy->child(0)->activeSelf());
    // Waking is put off, not lost: the copy's awake runs once the object is made active.
    cb->setActive(true);
    EXPECT_TRUE(cb->getComponent<CloneBackRef>()->woke);

    tmpl->setActive(false);
    GameObject* hidden = engine().instantiate(*tmpl);
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_EQ(hidden->getComponent<CloneHolder>()->countAtAwake, -1) << "nothing wakes in a hidden copy";
}

TEST_F(CloneTest, UnderAParentAtTheEnd) {
    GameObject* parent = make("parent");
    parent->transform().localPosition = {100, 0};
    make("first", parent);
    GameObject* copy = engine().instantiate(*tmpl, parent);
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->siblingIndex(), 1);
    EXPECT_EQ(copy->transform().localPosition, (Vec2{30, 40})) << "the local placement is copied";
    // The parent is only moved, not turned or scaled, so the positions add up: (100, 0) + (30, 40)
    // = (130, 40).
    EXPECT_EQ(copy->transform().position(), (Vec2{130, 40}));
}

// The second clone has to match references against first, not against the template: first's self
// becomes second, while outside belongs to neither tree and stays.
TEST_F(CloneTest, ACloneOfACloneRemapsToTheNewestCopy) {
    GameObject* first = engine().instantiate(*tmpl);
    GameObject* second = engine().instantiate(*first);
    auto* h = second->getComponent<CloneHolder>();
    EXPECT_EQ(h->self.get(), second);
    EXPECT_EQ(h->child.get(), second->child(0));
    EXPECT_EQ(h->outside.get(), out);
}

// What counts as inside depends on the object being cloned. Only B is copied here, so its
// reference to the holder on Plate leads out of the tree, though cloning Plate would remap it.
TEST_F(CloneTest, CloningASubtreeKeepsRefsToItsOldParent) {
    GameObject* copy = engine().instantiate(*b);
    EXPECT_EQ(copy->getComponent<CloneBackRef>()->owner.get(), holder) << "the root holder is outside the copied tree";
}

TEST_F(CloneTest, RunTimeStateIsNotCopied) {
    auto* button = a->addComponent<Button>();
    int clicks = 0;
    button->addListener([&] { ++clicks; });
    auto* ticker = tmpl->addComponent<CloneTicker>();
    step(3);
    ASSERT_EQ(ticker->ticks, 3);
    size_t running = engine().routines().runningCount();

    GameObject* copy = engine().instantiate(*tmpl);
    auto* copyTicker = copy->getComponent<CloneTicker>();
    EXPECT_EQ(copyTicker->ticks, 3) << "fields are copied";
    // No frame has passed since instantiate, so the copy's start has not yet added a routine of
    // its own to the count.
    EXPECT_EQ(engine().routines().runningCount(), running) << "the running routine is not";
    EXPECT_EQ(copy->child(0)->getComponent<Button>()->listenerCount(), 0u) << "nor are listeners added at run time";

    // The first of these frames runs the copy's start, which ticks at once, and the second resumes
    // its routine.
    step(2);
    EXPECT_EQ(ticker->ticks, 5);
    EXPECT_EQ(copyTicker->ticks, 5) << "its own start began its own routine: 3 + 2 frames";
    EXPECT_EQ(engine().routines().runningCount(), running + 1);
    (void)clicks;
}

TEST_F(CloneTest, DestroyingTheTemplateLeavesTheCopyWhole) {
    GameObject* copy = engine().instantiate(*tmpl);
    // A Ref can tell whether its object still lives, which the raw pointer cannot, so it is tested
    // before copy is used again.
    Ref<GameObject> rc(copy);
    engine().destroy(tmpl);
    step();
    ASSERT_TRUE(rc);
    auto* h = copy->getComponent<CloneHolder>();
    // A reference still pointing to A would have been lost together with the template.
    EXPECT_EQ(h->child.get(), copy->child(0));
    EXPECT_EQ(h->outside.get(), out);
}

} // namespace
} // namespace qf::test
