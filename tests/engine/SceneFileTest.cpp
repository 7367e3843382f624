// Scene files: every field kind, references, prefabs with overrides, load errors and writing back.
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldDump.h"
#include "engine/Platform.h"
#include "engine/Prefab.h"
#include "engine/SceneFile.h"
#include "engine/SceneManager.h"
#include "engine/SpriteLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

namespace qf {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ojson = nlohmann::ordered_json;

// Loads scene files from the fixture folder, builds trees in code, and checks what comes out of
// reading, writing and dumping them. The Sf component classes describe their stored members in
// visitFields, and the keys given there are the ones seen in the files, the error messages and the
// dumps. Loading through SceneManager reports failure by its return value and lastError, whereas
// checkScene, parseScene and sceneJson throw SceneError. The write tests save to a scratch folder,
// load the copy and compare the JSON of both scenes.
enum class SfMood { Calm, Angry, Sleepy };

// Holds one member for each kind of field under test. The initial values matter: a written scene
// leaves out fields that equal those of a fresh component, so changing a default here changes the
// expected files.
class SfAll : public Component {
    QF_COMPONENT(SfAll)
public:
    bool flag = false;
    int count = 0;
    float speed = 1.5f;
    double precise = 0.0;
    std::string label = "plain";
    Vec2 offset;
    Color tint;
    std::vector<int> ints;
    std::vector<float> floats;
    std::vector<std::string> words;
    SpritePtr icon;
    std::vector<SpritePtr> icons;
    AudioClipPtr sound;
    std::vector<AudioClipPtr> sounds;
    SfMood mood = SfMood::Calm;
    Ref<GameObject> target;
    Ref<SfAll> peer;
    Ref<Transform> anchor;
    std::vector<Ref<GameObject>> list;

    // The strings are the keys in scene files and must match the fixtures. A member that is not
    // passed on here is neither read nor written.
    void visitFields(FieldVisitor& v) override {
        v.field("flag", flag);
        v.field("count", count);
        v.field("speed", speed);
        v.field("precise", precise);
        v.field("label", label);
        v.field("offset", offset);
        v.field("tint", tint);
        v.field("ints", ints);
        v.field("floats", floats);
        v.field("words", words);
        v.field("icon", icon);
        v.field("icons", icons);
        v.field("sound", sound);
        v.field("sounds", sounds);
        v.field("mood", mood);
        v.field("target", target);
        v.field("peer", peer);
        v.field("anchor", anchor);
        v.field("list", list);
    }
};
// Makes the class known by name, which a scene file needs in order to create it.
QF_REGISTER_COMPONENT(SfAll);

class SfBase : public Component {
    QF_COMPONENT(SfBase)
public:
    int base = 0;
    void visitFields(FieldVisitor& v) override { v.field("base", base); }
};
QF_REGISTER_COMPONENT(SfBase);

// Gives references typed as SfBase a subclass to find.
class SfDerived : public SfBase {
    QF_COMPONENT(SfDerived)
public:
    int extra = 0;
    void visitFields(FieldVisitor& v) override {
        // Has to be called explicitly, as the override replaces the base version; without it the
        // field base would be lost from files.
        SfBase::visitFields(v);
        v.field("extra", extra);
    }
};
QF_REGISTER_COMPONENT(SfDerived);

// Offers the same targets to a base, a derived and a fully general reference, so matching by type
// can be compared.
class SfPicker : public Component {
    QF_COMPONENT(SfPicker)
public:
    Ref<SfBase> base;
    Ref<SfDerived> derived;
    Ref<Component> any;
    void visitFields(FieldVisitor& v) override {
        v.field("base", base);
        v.field("derived", derived);
        v.field("any", any);
    }
};
QF_REGISTER_COMPONENT(SfPicker);

// Counts live instances, so a failed load can be seen to leave nothing behind.
class SfCounted : public Component {
    QF_COMPONENT(SfCounted)
public:
    // Shared by all engines in the process, so tests compare it with an earlier reading and not
    // with zero.
    static inline int live = 0;
    int n = 0;
    SfCounted() { ++live; }
    ~SfCounted() override { --live; }
    void visitFields(FieldVisitor& v) override { v.field("n", n); }
};
QF_REGISTER_COMPONENT(SfCounted);

// Never registered: it cannot be written to a file that must read back.
class SfUnregistered : public Component {
    QF_COMPONENT(SfUnregistered)
};

std::filesystem::path fixtures() { return std::filesystem::path(QF_TEST_DIR) / "fixtures" / "scenes"; }

EngineConfig fixtureConfig() {
    EngineConfig c;
    c.dataDir = fixtures();
    return c;
}

// The cast is unchecked and holds only for an engine whose platform is a RecordingPlatform.
RecordingPlatform& recorder(Engine& e) { return static_cast<RecordingPlatform&>(e.platform()); }

std::filesystem::path scratchDir(const std::string& name) {
    auto dir = std::filesystem::path(::testing::TempDir()) / ("qf-scenefile-" + name);
    // Clears what an earlier run left, so a load cannot succeed on an old file.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "scenes");
    return dir;
}

class SceneFileTest : public ::testing::Test {
protected:
    Engine engine{fixtureConfig()};
    // Refers into engine and therefore has to be declared after it, since members are initialised
    // in that order.
    SceneManager& scenes = engine.scenes();

    template <class T>
    T* at(const std::string& path, int nth = 0) {
        // Gives null for an unknown path as well as for an nth past the end. nth counts from 0
        // among the components that match T, not among all components.
        GameObject* g = engine.find(path);
        if (!g) return nullptr;
        auto all = g->getComponents<T>();
        return nth < static_cast<int>(all.size()) ? all[static_cast<size_t>(nth)] : nullptr;
    }
};

TEST_F(SceneFileTest, ReadsEveryKindOfField) {
    ASSERT_TRUE(scenes.loadScene("All Fields")) << scenes.lastError();
    EXPECT_EQ(scenes.activeSceneName(), "All Fields");

    GameObject* root = engine.find("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->tag(), "Hub");
    EXPECT_EQ(root->size, (Vec2{320, 240}));
    EXPECT_EQ(root->transform().localPosition, (Vec2{10, -20.5f}));
    EXPECT_EQ(root->transform().localScale, (Vec2{2, 0.5f}));
    EXPECT_EQ(root->transform().localRotation, 90.0f);

    auto* a = at<SfAll>("Root");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->flag);
    // Together with INT_MAX in ints below, this covers both ends of the 32-bit range.
    EXPECT_EQ(a->count, INT_MIN);
    EXPECT_EQ(a->speed, 0.1f);
    EXPECT_EQ(a->precise, 0.125);
    // The outer spaces are part of the text and must not be trimmed.
    EXPECT_EQ(a->label, " Main Menu ");
    EXPECT_EQ(a->offset, (Vec2{3, 4}));
    EXPECT_EQ(a->tint, (Color{1, 0.5f, 0.25f, 1}));
    EXPECT_EQ(a->ints, (std::vector<int>{1, 2, INT_MAX}));
    EXPECT_EQ(a->floats, (std::vector<float>{0.5f, 1.5f}));
    EXPECT_EQ(a->words, (std::vector<std::string>{" lead", "trail ", "ünï/!"}));
    EXPECT_EQ(a->icon, engine.sprites().get("menu_bg"));
    ASSERT_EQ(a->icons.size(), 2u);
    EXPECT_EQ(a->icons[0], engine.sprites().get("coin"));
    // A null entry keeps its place in the list, so the positions of its neighbours do not shift.
    EXPECT_EQ(a->icons[1], nullptr);
    EXPECT_EQ(a->sound, engine.sprites().clip("click"));
    ASSERT_EQ(a->sounds.size(), 1u);
    EXPECT_EQ(a->sounds[0]->name, "pop");
    EXPECT_EQ(a->mood, SfMood::Sleepy);

    GameObject* child = engine.find("Root/Child");
    ASSERT_NE(child, nullptr);
    // The path lookup reached the child although it is inactive.
    EXPECT_FALSE(child->activeSelf());
    EXPECT_EQ(child->transform().localScale, (Vec2{3, 3}));
    auto* counted = child->getComponent<SfCounted>();
    ASSERT_NE(counted, nullptr);
    EXPECT_FALSE(counted->enabled());
    EXPECT_EQ(counted->n, 7);
}

TEST_F(SceneFileTest, ReferencesReachObjectsAndComponentsAnywhereInTheScene) {
    ASSERT_TRUE(scenes.loadScene("All Fields")) << scenes.lastError();
    auto* a = at<SfAll>("Root");
    GameObject* other = engine.find("Other");
    ASSERT_TRUE(a && other);

    EXPECT_EQ(a->target.get(), engine.find("Root/Child"));
    // "Other" comes later in the file: references resolve once everything exists.
    EXPECT_EQ(a->peer.get(), other->getComponent<SfAll>()) << "object path picks the first component of the field's type";
    // A transform can be the target of a reference although it is not listed among the file's
    // components.
    EXPECT_EQ(a->anchor.get(), &engine.find("Root/Child")->transform());
    ASSERT_EQ(a->list.size(), 3u);
    EXPECT_EQ(a->list[0].get(), other);
    EXPECT_FALSE(a->list[1]);
    EXPECT_EQ(a->list[2].get(), engine.find("Root"));

    auto* picker = at<SfPicker>("Other");
    auto derived = other->getComponents<SfDerived>();
    ASSERT_EQ(derived.size(), 2u);
    // Both SfDerived components count as SfBase, so index 1 means the second of them, and its base
    // value of 3 confirms the choice.
    EXPECT_EQ(picker->base.get(), derived[1]) << "a base class name with an index counts every subclass";
    EXPECT_EQ(picker->base->base, 3);
    EXPECT_EQ(picker->derived.get(), derived[0]);
    EXPECT_EQ(picker->any.get(), a);
}

TEST_F(SceneFileTest, PrefabsArePlacedWithOverridesAndKeepTheirInnerReferences) {
    ASSERT_TRUE(scenes.loadScene("Prefabs")) << scenes.lastError();

    struct Case {
        const char* stove;
        bool active;
        Vec2 position;
        float rotation;
        int count;
        bool fireActive;
        const char* fireLabel;
        Vec2 panScale;
        int panBase;
    };
    // The rows differ in what was overridden at each placement. Pan has base 9 under Left and 5
    // under Right, and the fire's label changes under Right alone, so an override must not leak
    // into another copy of the same prefab.
    const Case cases[] = {
        {"Kitchen/Stove 1", true, {50, 0}, 0, 1, false, "fire", {1, 1}, 5},
        {"Kitchen/Stove 2", false, {0, 0}, 45, 2, true, "fire", {2, 2}, 5},
        {"Kitchen/Row/Left", true, {-100, 0}, 0, 1, false, "fire", {1, 1}, 9},
        {"Kitchen/Row/Right", true, {100, 0}, 0, 1, false, "right fire", {1, 1}, 5},
        {"Kitchen/Hot Stove", true, {0, 0}, 0, 1, true, "fire", {1, 1}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stove);
        std::string s = c.stove;
        GameObject* stove = engine.find(s);
        ASSERT_NE(stove, nullptr);
        EXPECT_EQ(stove->activeSelf(), c.active);
        EXPECT_EQ(stove->size, (Vec2{80, 60}));
        EXPECT_EQ(stove->transform().localPosition, c.position);
        EXPECT_EQ(stove->transform().localRotation, c.rotation);
        auto* all = stove->getComponent<SfAll>();
        EXPECT_EQ(all->count, c.count);
        EXPECT_EQ(all->label, "stove");
        // Paths inside a prefab are its own: each copy points at its own children.
        EXPECT_EQ(all->target.get(), engine.find(s + "/Fire"));
        EXPECT_EQ(all->peer.get(), all);

        GameObject* fire = engine.find(s + "/Fire");
        ASSERT_NE(fire, nullptr);
        EXPECT_EQ(fire->activeSelf(), c.fireActive);
        EXPECT_EQ(fire->getComponent<SfAll>()->label, c.fireLabel);
        GameObject* pan = engine.find(s + "/Pan");
        EXPECT_EQ(pan->transform().localPosition, (Vec2{0, 10})) << "a partial transform override keeps the rest";
        EXPECT_EQ(pan->transform().localScale, c.panScale);
        EXPECT_EQ(pan->getComponent<SfBase>()->base, c.panBase);
    }

    // An override written in the scene resolves its reference in the scene.
    EXPECT_EQ(at<SfAll>("Kitchen/Stove 2/Fire")->target.get(), engine.find("Kitchen/Stove 1/Pan"));
    // Here the reference stays inside the copy and leads from the fire to its own stove, in
    // contrast to Stove 2 above, where the override points it at another stove's pan.
    EXPECT_EQ(at<SfAll>("Kitchen/Stove 1/Fire")->target.get(), engine.find("Kitchen/Stove 1"));
    EXPECT_EQ(at<SfAll>("Kitchen/Hot Stove/Fire")->target.get(), engine.find("Kitchen/Hot Stove"));

    auto* row = at<SfAll>("Kitchen/Row");
    // Reaches down through Right to an object inside it, so the nested copy must exist before the
    // reference is resolved.
    EXPECT_EQ(row->target.get(), engine.find("Kitchen/Row/Right/Fire"));
    ASSERT_EQ(row->list.size(), 2u);
    EXPECT_EQ(row->list[1].get(), engine.find("Kitchen/Row/Right/Pan"));
    EXPECT_EQ(engine.find("Kitchen/Row")->transform().localPosition, (Vec2{0, -200}));

    auto* watcher = at<SfAll>("Watcher");
    // Seen from the scene, objects inside placed prefabs are reached by their full scene path.
    EXPECT_EQ(watcher->target.get(), engine.find("Kitchen/Stove 2/Fire"));
    EXPECT_EQ(watcher->list[0].get(), engine.find("Kitchen/Row/Right/Fire"));
    EXPECT_EQ(watcher->list[1].get(), engine.find("Kitchen/Hot Stove/Fire"));
}

// Each broken file names where it broke, and the scene that was running stays as it was.
TEST_F(SceneFileTest, BrokenFilesAreErrorsThatLeaveTheRunningSceneAlone) {
    struct Case {
        const char* scene;
        // Where a prefab is at fault, this is the prefab's own file and not the scene that places
        // it.
        const char* file; // the file the message names
        const char* path;
        // Class and field joined by a dot for a component's field, otherwise the bare attribute or
        // class name.
        const char* field;
        const char* detail;
    };
    // Each scene fails in one way, and the expected texts are fragments, so the wording around
    // them may change. The invalid JSON row has neither path nor field, because no object was
    // read.
    const Case cases[] = {
        {"Bad Missing Class", "scenes/Bad Missing Class.json", "Root/Child", "SfNoSuchClass", "no component class"},
        {"Bad Unknown Field", "scenes/Bad Unknown Field.json", "Root/Child", "SfAll.colour", "unknown field"},
        {"Bad Wrong Type", "scenes/Bad Wrong Type.json", "Root/Child", "SfAll.count", "expected a whole number, got \"three\""},
        {"Bad Int Range", "scenes/Bad Int Range.json", "Root", "SfAll.count", "within 32 bits"},
        {"Bad Float For Int", "scenes/Bad Float For Int.json", "Root", "SfAll.ints", "whole numbers"},
        {"Bad Sprite", "scenes/Bad Sprite.json", "Root", "SfAll.icon", "sprite"},
        {"Bad Unresolved Ref", "scenes/Bad Unresolved Ref.json", "Root/Late", "SfAll.target", "\"Root/Nowhere\" does not resolve"},
        {"Bad Ref Type", "scenes/Bad Ref Type.json", "Root", "SfAll.peer", "no component of the field's type"},
        {"Bad Ref Component", "scenes/Bad Ref Component.json", "Root", "SfPicker.derived", "does not fit"},
        {"Bad Ref Form", "scenes/Bad Ref Form.json", "Root", "SfAll.target", "expected a reference"},
        {"Bad Prefab Missing", "scenes/Bad Prefab Missing.json", "Root/No Such Prefab", "prefab", "no prefab \"No Such Prefab\""},
        {"Bad Prefab Cycle", "prefabs/Loop B.json", "B/Loop A", "prefab", "prefab cycle: Loop A -> Loop B -> Loop A"},
        {"Bad Prefab Content", "prefabs/Broken Part.json", "Root/Part/Knob", "SfAll.spin", "unknown field"},
        {"Bad Override Path", "scenes/Bad Override Path.json", "Root/Stove", "overrides[0].path", "no object \"Lid\""},
        {"Bad Override Field", "scenes/Bad Override Field.json", "Root/Stove/Fire", "SfAll.heat", "unknown field"},
        {"Bad Json", "scenes/Bad Json.json", "", "", "not valid JSON"},
        {"Bad Attribute", "scenes/Bad Attribute.json", "Root", "childs", "unknown attribute"},
        {"Bad Transform Component", "scenes/Bad Transform Component.json", "Root", "Transform", "object's \"transform\""},
        {"Bad Name", "scenes/Bad Name.json", "Root", "name", "may not contain \"/\""},
    };

    ASSERT_TRUE(scenes.loadScene("All Fields")) << scenes.lastError();
    engine.step(1.0 / 60);
    std::vector<GameObject*> before;
    // The raw pointers are kept for their identity: equal lists later mean that the same objects
    // are still there, not rebuilt ones.
    for (auto& r : engine.roots()) before.push_back(r.get());
    const int counted = SfCounted::live;

    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // A failed load returns false and does not throw; the reason is found in lastError and as
        // the latest entry of the platform log.
        EXPECT_FALSE(scenes.loadScene(c.scene));
        EXPECT_THAT(scenes.lastError(), HasSubstr("Scene \"" + std::string(c.scene) + "\" could not be loaded"));
        EXPECT_THAT(scenes.lastError(), HasSubstr(c.detail));
        EXPECT_EQ(recorder(engine).logs.back(), scenes.lastError());

        try {
            // Throws the same failure as a SceneError, which allows file, path and field to be
            // checked separately.
            scenes.checkScene(c.scene);
            ADD_FAILURE() << "no error";
        } catch (const SceneError& e) {
            EXPECT_THAT(e.file, EndsWith(c.file));
            EXPECT_EQ(e.objectPath, c.path);
            EXPECT_EQ(e.field, c.field);
            EXPECT_THAT(e.detail, HasSubstr(c.detail));
        }

        // Gives the engine a frame to carry out anything the failed load might have queued before
        // the comparison.
        engine.step(1.0 / 60);
        EXPECT_EQ(scenes.activeSceneName(), "All Fields");
        std::vector<GameObject*> now;
        for (auto& r : engine.roots()) now.push_back(r.get());
        EXPECT_EQ(now, before);
        // A scene that fails halfway may already have created SfCounted components; the count
        // returns to its earlier value only if they were all destroyed.
        EXPECT_EQ(SfCounted::live, counted) << "objects built before the error are gone";
    }
}

TEST_F(SceneFileTest, WritingAndReadingBackGivesTheSameScene) {
    for (const char* name : {"All Fields", "Prefabs"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(scenes.loadScene(name)) << scenes.lastError();
        ojson first = scenes.sceneJson();
        auto dir = scratchDir("roundtrip");
        // The scene takes its name from the file, so the loaded copy is called Copy.
        scenes.saveScene(dir / "scenes" / "Copy.json");
        ASSERT_TRUE(scenes.loadSceneFile(dir / "scenes" / "Copy.json")) << scenes.lastError();
        EXPECT_EQ(scenes.activeSceneName(), "Copy");
        // Comparing the JSON covers the whole tree at once. An ordered_json also compares the
        // order of its keys, so the writer has to be consistent in that too.
        EXPECT_EQ(scenes.sceneJson(), first);
    }
}

TEST_F(SceneFileTest, WritesWhatDiffersFromAFreshComponent) {
    ASSERT_TRUE(scenes.loadScene("All Fields")) << scenes.lastError();
    ojson doc = scenes.sceneJson();
    const ojson& root = doc["objects"][0];
    EXPECT_EQ(root["name"], "Root");
    EXPECT_EQ(root["transform"]["rotation"], 90);
    const ojson& fields = root["components"][0]["fields"];
    // Widened to double, 0.1f would print as 0.10000000149011612. The writer must choose the
    // shortest decimal that gives the same float.
    EXPECT_EQ(fields["speed"].dump(), "0.1") << "floats are written as their shortest decimal";
    EXPECT_EQ(fields["tint"].dump(), "[1.0,0.5,0.25,1.0]");
    EXPECT_EQ(fields["icon"], "menu_bg");
    // No index is written for the first component of its class; the reference further down, to a
    // second SfDerived, carries index 1.
    EXPECT_EQ(fields["peer"], (ojson{{"object", "Other"}, {"component", "SfAll"}}));
    EXPECT_EQ(fields["list"][1], nullptr);

    const ojson& other = doc["objects"][1];
    EXPECT_FALSE(other["components"][0].contains("fields")) << "a component at its defaults writes no fields";
    // The field extra still has its default and is left out, although it belongs to the same
    // component.
    EXPECT_EQ(other["components"][2]["fields"], (ojson{{"base", 3}}));
    // The reference is typed as SfBase, yet it is written with the target's own class, and the
    // index counts within that class.
    EXPECT_EQ(other["components"][3]["fields"]["base"], (ojson{{"object", "Other"}, {"component", "SfDerived"}, {"index", 1}}));

    const ojson& child = root["children"][0];
    EXPECT_EQ(child["active"], false);
    EXPECT_EQ(child["components"][0]["enabled"], false);
    // An untouched transform and an empty list of children are left out altogether.
    EXPECT_FALSE(other.contains("transform"));
    EXPECT_FALSE(other.contains("children"));
}

TEST_F(SceneFileTest, ATreeBuiltInCodeReadsBackTheSame) {
    GameObject* menu = engine.createObject("Main Menu");
    GameObject* dialog = engine.createObject("Dialog", menu);
    // The leading space and the exclamation mark must survive in the name and in paths that lead
    // through it.
    GameObject* ok = engine.createObject(" Ok!", dialog);
    dialog->setActive(false);
    dialog->transform().localPosition = {1.25f, -7};
    ok->size = {44, 22};
    auto* a = menu->addComponent<SfAll>();
    auto* b = ok->addComponent<SfAll>();
    auto* d = ok->addComponent<SfDerived>();
    d->extra = 4;
    d->setEnabled(false);
    // The target comes after its user in the file, so reading has to create all objects before it
    // connects them.
    a->peer = b; // points down the tree
    // Points up the tree, which together with a->peer makes a cycle of references.
    b->target = menu;
    b->anchor = &dialog->transform();
    auto* p = menu->addComponent<SfPicker>();
    p->base = d;
    p->any = b;
    b->icon = engine.sprites().get("ok_button");
    // The file must go by art and not by name; otherwise the sprite would be looked up as renamed
    // when the scene is read.
    b->icon->name = "renamed"; // files keep the art

    ojson first = scenes.sceneJson();
    auto dir = scratchDir("code");
    scenes.saveScene(dir / "scenes" / "Built.json");
    ASSERT_TRUE(scenes.loadSceneFile(dir / "scenes" / "Built.json")) << scenes.lastError();
    EXPECT_EQ(scenes.sceneJson(), first);

    auto* a2 = at<SfAll>("Main Menu");
    ASSERT_NE(a2, nullptr);
    EXPECT_EQ(a2->peer.get(), at<SfAll>("Main Menu/Dialog/ Ok!"));
    EXPECT_EQ(at<SfPicker>("Main Menu")->base.get(), at<SfDerived>("Main Menu/Dialog/ Ok!"));
    EXPECT_FALSE(at<SfDerived>("Main Menu/Dialog/ Ok!")->enabled());
    EXPECT_EQ(a2->peer->icon->art, "ok_button");
    // The inactive dialog keeps its flag, and the object below it was still found and connected.
    EXPECT_FALSE(engine.find("Main Menu/Dialog")->activeSelf());
}

TEST_F(SceneFileTest, WritingRefusesWhatCouldNotBeReadBack) {
    GameObject* keeper = engine.createObject("Keeper");
    // A persistent object is not part of the scene that gets written, so the file would have no
    // path for a reference to it.
    keeper->setPersistent(true);
    GameObject* menu = engine.createObject("Menu");
    auto* a = menu->addComponent<SfAll>();
    a->target = keeper;
    try {
        scenes.sceneJson();
        ADD_FAILURE() << "a reference out of the scene was written";
    } catch (const SceneError& e) {
        // The error names the object that holds the reference, not the one it points to.
        EXPECT_EQ(e.objectPath, "Menu");
        EXPECT_EQ(e.field, "SfAll.target");
        EXPECT_THAT(e.detail, HasSubstr("outside"));
    }

    // Removes the first obstacle, so the next refusal can come from the twins alone.
    a->target = nullptr;
    GameObject* twin1 = engine.createObject("Twin", menu);
    GameObject* twin2 = engine.createObject("Twin", menu);
    (void)twin1;
    // Both twins have the path Menu/Twin, and a lookup stops at the first. The second cannot be
    // expressed, so writing throws instead of silently changing the target.
    a->target = twin2;
    EXPECT_THROW(scenes.sceneJson(), SceneError) << "the path would read back as the first twin";

    a->target = nullptr;
    menu->addComponent<SfUnregistered>();
    try {
        scenes.sceneJson();
        ADD_FAILURE() << "an unregistered class was written";
    } catch (const SceneError& e) {
        // The class as a whole is refused, so the field holds its name without a member.
        EXPECT_EQ(e.field, "SfUnregistered");
    }
}

TEST_F(SceneFileTest, FieldDumpShowsLivePaths) {
    GameObject* canvas = engine.createObject("Canvas");
    GameObject* ok = engine.createObject("Ok", canvas);
    auto* a = canvas->addComponent<SfAll>();
    a->speed = 0.3f;
    a->peer = ok->addComponent<SfAll>();
    a->sound = engine.sprites().clip("tap");
    // Unlike a written scene, a dump also lists fields at their defaults, such as the empty target
    // and the mood, which appears as its number.
    ojson j = FieldDump::dump(*a);
    EXPECT_EQ(j["speed"].dump(), "0.3");
    EXPECT_EQ(j["peer"], (ojson{{"object", "Canvas/Ok"}, {"component", "SfAll"}}));
    EXPECT_EQ(j["sound"], "tap");
    EXPECT_EQ(j["target"], nullptr);
    EXPECT_EQ(j["mood"], 0);

    engine.destroy(ok);
    // The destroyed object lasts until the end of a frame; after that the emptied handle is dumped
    // as null.
    engine.step(1.0 / 60);
    EXPECT_EQ(FieldDump::dump(*a)["peer"], nullptr);
}

TEST_F(SceneFileTest, ParsingPlainTextNamesTheFileGiven) {
    // A library without folders, so any prefab name is unknown to it.
    PrefabLibrary none({});
    try {
        SceneFile::parseScene(R"({"objects": [{"name": "Root", "children": [{"prefab": "Stove"}]}]})", "inline", none);
        ADD_FAILURE() << "a prefab was found in no folder";
    } catch (const SceneError& e) {
        EXPECT_EQ(e.file, "inline");
        // The placed prefab has no name of its own in the text, so the path uses the prefab's
        // name.
        EXPECT_EQ(e.objectPath, "Root/Stove");
        EXPECT_THAT(e.what(), HasSubstr("inline: \"Root/Stove\": prefab: no prefab"));
    }
    // The list of objects has to be an array, and the next line shows that an unknown key at the
    // top level is refused as well. An empty array is a valid scene.
    EXPECT_THROW(SceneFile::parseScene(R"({"objects": {}})", "inline", none), SceneError);
    EXPECT_THROW(SceneFile::parseScene(R"({"objects": [], "extra": 1})", "inline", none), SceneError);
    EXPECT_NO_THROW(SceneFile::parseScene(R"({"objects": []})", "inline", none));
}

} // namespace
} // namespace qf
