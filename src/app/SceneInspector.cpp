/*
 * Reads the live scene into JSON or paths for scripts. Each walk goes depth first from the
 * engine's roots and drops a destroyed object together with its subtree, so tree(), find() and
 * count() agree on which objects exist. Inactive objects stay in, marked by their flags. Floats
 * that are written here directly go through FieldDump::shortest.
 */
#include "app/SceneInspector.h"

#include "engine/Engine.h"
#include "engine/FieldDump.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

#include <functional>

namespace qf {

namespace {

using ojson = nlohmann::ordered_json;

ojson vec(Vec2 v) { return ojson::array({FieldDump::shortest(v.x), FieldDump::shortest(v.y)}); }

// Builds one tree entry and recurses into the children. Empty component and child lists are left
// out to keep the output short, so readers must not expect those keys.
ojson node(const GameObject& o) {
    ojson j;
    j["name"] = o.name();
    j["active"] = o.activeSelf();
    ojson comps = ojson::array();
    // Transform is skipped in this short form; describe() does not filter it out.
    for (auto& c : o.components())
        if (!c->isDestroyed() && !dynamic_cast<const Transform*>(c.get())) comps.push_back(c->typeName());
    if (!comps.empty()) j["components"] = std::move(comps);
    if (auto* t = o.getComponent<Text>()) j["text"] = t->text;
    ojson kids = ojson::array();
    for (auto& ch : o.children())
        if (!ch->destroyed()) kids.push_back(node(*ch));
    if (!kids.empty()) j["children"] = std::move(kids);
    return j;
}

} // namespace

ojson SceneInspector::describe(GameObject& o) {
    ojson j;
    j["path"] = o.path();
    j["name"] = o.name();
    j["activeSelf"] = o.activeSelf();
    j["activeInHierarchy"] = o.activeInHierarchy();
    if (!o.tag().empty()) j["tag"] = o.tag();
    const Transform& t = o.transform();
    j["position"] = vec(t.position());
    j["localPosition"] = vec(t.localPosition);
    j["scale"] = vec(t.localScale);
    j["rotation"] = FieldDump::shortest(t.localRotation);
    j["size"] = vec(o.size);
    j["siblingIndex"] = o.siblingIndex();
    ojson kids = ojson::array();
    // Names only, without recursion; unlike in node(), the key is written even when the list is
    // empty.
    for (auto& ch : o.children())
        if (!ch->destroyed()) kids.push_back(ch->name());
    j["children"] = std::move(kids);
    if (auto* txt = o.getComponent<Text>()) j["text"] = txt->text;
    if (auto* img = o.getComponent<Image>()) {
        // An Image without a sprite gives an explicit null, while an object without an Image has
        // no "sprite" key at all.
        j["sprite"] = img->sprite ? ojson(img->sprite->name) : ojson(nullptr);
        // The art name appears only where it differs from the sprite's name.
        if (img->sprite && img->sprite->art != img->sprite->name) j["art"] = img->sprite->art;
        j["fill"] = FieldDump::shortest(img->fillAmount());
        j["alpha"] = FieldDump::shortest(img->color.a);
    }
    // Components by class; a second one of a class is "Class#2".
    ojson comps = ojson::object();
    for (auto& c : o.components()) {
        if (c->isDestroyed()) continue;
        std::string key = c->typeName();
        // Counts up until the key is free, so three components of one class become "Class",
        // "Class#2" and "Class#3".
        for (int n = 2; comps.contains(key); ++n) key = std::string(c->typeName()) + "#" + std::to_string(n);
        ojson fields = FieldDump::dump(*c);
        ojson entry;
        entry["enabled"] = c->enabled();
        // Fields land beside "enabled", so a dumped field of that name would replace the flag.
        for (auto it = fields.begin(); it != fields.end(); ++it) entry[it.key()] = it.value();
        comps[key] = std::move(entry);
    }
    j["components"] = std::move(comps);
    return j;
}

ojson SceneInspector::tree(const Engine& e) {
    ojson roots = ojson::array();
    for (auto& r : e.roots())
        if (!r->destroyed()) roots.push_back(node(*r));
    ojson j;
    j["objects"] = count(e);
    j["roots"] = std::move(roots);
    return j;
}

std::vector<std::string> SceneInspector::find(const Engine& e, std::string_view name) {
    std::vector<std::string> out;
    std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
        if (o.destroyed()) return;
        // Names need not be unique: each match adds its path, and the walk continues below a
        // match.
        if (o.name() == name) out.push_back(o.path());
        for (auto& ch : o.children()) walk(*ch);
    };
    for (auto& r : e.roots()) walk(*r);
    return out;
}

size_t SceneInspector::count(const Engine& e) {
    size_t n = 0;
    std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
        if (o.destroyed()) return;
        ++n;
        for (auto& ch : o.children()) walk(*ch);
    };
    for (auto& r : e.roots()) walk(*r);
    return n;
}

} // namespace qf
