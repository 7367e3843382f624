/*
 * Turns scene and prefab JSON into live objects and writes live objects back as JSON the same
 * reader accepts. Loading runs in stages: Parser makes a tree of defs with placed prefabs already
 * expanded, SceneFile flattens that tree and builds it in slices under an inactive holder,
 * resolve() sets the references, and handOver() moves the finished roots to their parent.
 * References wait until last because a field may point at an object built after its own. Defs,
 * field values and pending references carry a scope, an index into the document's scopes that
 * picks the file an error names and the root where a reference path starts. Problems with the
 * content surface as SceneError.
 */
#include "engine/SceneFile.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldDump.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Prefab.h"
#include "engine/SpriteLibrary.h"
#include "engine/Transform.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace qf {

using ojson = nlohmann::ordered_json;

namespace {

std::string brief(const ojson& v) { return briefJson(v, 60); }

// Roots pass an empty parent, so a root's path is just its name, without a leading slash.
std::string join(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// Numbers in files are written as decimals; their float is what the engine keeps. One past
// the float's range is refused: converting it would be undefined.
bool readFloat(const ojson& j, float& out) {
    // On failure the output keeps its old value, which callers rely on to try another form or keep
    // a default.
    if (!j.is_number()) return false;
    double d = j.get<double>();
    // The negated comparison refuses a NaN as well, since comparing one yields false. A value such
    // as 1e39 stops here, being above the float maximum of about 3.4e38.
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
    out = static_cast<float>(d);
    return true;
}

// Reads into a local first, so a pair whose second number is bad leaves the output untouched
// instead of half changed.
bool readVec2(const ojson& j, Vec2& out) {
    Vec2 v;
    if (!j.is_array() || j.size() != 2 || !readFloat(j[0], v.x) || !readFloat(j[1], v.y)) return false;
    out = v;
    return true;
}

// A whole number from 0 that fits an int: component indexes.
bool isIndex(const ojson& j) { return j.is_number_unsigned() && j.get<unsigned long long>() <= static_cast<unsigned long long>(INT_MAX); }

// ---- Parsing: JSON to defs, prefabs expanded ------------------------------------------

class Parser {
public:
    // Keeps references to the document and the prefab library, so both must outlive the parser.
    // Instances append their prefab's scopes to the document while parsing; the roots and totals
    // are stored by the caller.
    Parser(SceneDoc& doc, std::string file, PrefabLibrary& prefabs)
        : doc_(doc), file_(std::move(file)), prefabs_(prefabs) {}

    // Field values are moved out of the parsed document, which is dropped afterwards.
    ObjectDef object(ojson& j, int scope, const std::string& parentPath, size_t index) {
        // Counts nesting for as long as this call lasts. The destructor gives the level back on
        // each return and on a throw, so siblings start from the same depth.
        struct Level {
            int& depth;
            explicit Level(int& d) : depth(++d) {}
            ~Level() { --depth; }
        } level(depth_);
        // Checked before the children are read, which also bounds how deep this function can
        // recurse.
        if (depth_ > SceneFile::maxObjectDepth)
            fail(parentPath, "children", "objects nest deeper than " + std::to_string(SceneFile::maxObjectDepth) + " levels");
        if (!j.is_object())
            fail(parentPath, "", "object #" + std::to_string(index) + " must be a JSON object, got " + brief(j));
        // A placed prefab leaves before the count below, because instance() adds the whole size of
        // the prefab, its root included.
        if (j.contains("prefab")) return instance(j, scope, parentPath, index);
        count(parentPath, 1, 0);
        deepest_ = std::max(deepest_, depth_);

        ObjectDef o;
        // The name is looked up ahead of the loop so that errors in the other attributes can give
        // the object's path, whatever order the keys were written in.
        auto name = j.find("name");
        if (name == j.end() || !name->is_string())
            fail(parentPath, "name", "object #" + std::to_string(index) + " needs a name (a string)");
        o.name = name->get<std::string>();
        checkName(o.name, parentPath);
        std::string path = join(parentPath, o.name);

        for (auto& [key, v] : j.items()) {
            if (key == "name") continue;
            if (attribute(o, key, v, path)) continue;
            if (key == "components") {
                if (!v.is_array()) fail(path, key, "expected an array of components, got " + brief(v));
                for (size_t i = 0; i < v.size(); ++i) o.components.push_back(component(v[i], scope, path, i));
            } else if (key == "children") {
                if (!v.is_array()) fail(path, key, "expected an array of objects, got " + brief(v));
                for (size_t i = 0; i < v.size(); ++i) o.children.push_back(object(v[i], scope, path, i));
            } else {
                fail(path, key, "unknown attribute");
            }
        }
        return o;
    }

    const std::string& file() const { return file_; }
    // What this document expands to, prefabs included: the limits of one load apply to the sum.
    void start(size_t bytes) { bytes_ = bytes; }
    // Stored with the document so that a later placement of it as a prefab can be checked by
    // adding three totals, without walking its tree.
    void finish(SceneDoc& doc) const {
        doc.objects = objects_;
        doc.bytes = bytes_;
        doc.depth = deepest_;
    }

    [[noreturn]] void fail(const std::string& path, const std::string& field, const std::string& detail) const {
        throw SceneError(file_, path, field, detail);
    }

private:
    // A slash would make paths ambiguous, and an empty name could not be told from a missing path
    // segment.
    void checkName(const std::string& name, const std::string& parentPath) const {
        if (name.empty()) fail(parentPath, "name", "an object's name may not be empty");
        if (name.find('/') != std::string::npos)
            fail(parentPath, "name", "\"" + name + "\": an object's name may not contain \"/\" (paths use it)");
    }

    // name, active, tag, size and transform: shared by objects, placed prefabs and overrides.
    bool attribute(ObjectDef& o, const std::string& key, const ojson& v, const std::string& path) const {
        if (key == "active") {
            if (!v.is_boolean()) fail(path, key, "expected true or false, got " + brief(v));
            o.active = v.get<bool>();
        } else if (key == "tag") {
            if (!v.is_string()) fail(path, key, "expected a string, got " + brief(v));
            o.tag = v.get<std::string>();
        } else if (key == "size") {
            if (!readVec2(v, o.size)) fail(path, key, "expected [width, height], got " + brief(v));
        } else if (key == "transform") {
            transform(o, v, path);
        } else {
            return false;
        }
        return true;
    }

    // Only the parts written change, so a placed prefab can move without losing its scale.
    void transform(ObjectDef& o, const ojson& v, const std::string& path) const {
        if (!v.is_object()) fail(path, "transform", "expected an object, got " + brief(v));
        for (auto& [key, x] : v.items()) {
            std::string field = "transform." + key;
            if (key == "position") {
                if (!readVec2(x, o.position)) fail(path, field, "expected [x, y], got " + brief(x));
            } else if (key == "scale") {
                float s = 0.0f;
                // One number scales both axes, so 2 gives (2, 2). A failed readFloat leaves
                // nothing behind, and the pair form is tried next.
                if (readFloat(x, s))
                    o.scale = {s, s};
                else if (!readVec2(x, o.scale))
                    fail(path, field, "expected [x, y] or one number, got " + brief(x));
            } else if (key == "rotation") {
                if (!readFloat(x, o.rotation)) fail(path, field, "expected degrees, got " + brief(x));
            } else {
                fail(path, field, "unknown attribute");
            }
        }
    }

    // Checks the shape and the class name only. Whether the fields exist and their values fit is
    // found out in buildOne(), when a real component visits them.
    ComponentDef component(ojson& j, int scope, const std::string& path, size_t index) const {
        std::string where = "components[" + std::to_string(index) + "]";
        if (!j.is_object()) fail(path, where, "expected a component object, got " + brief(j));
        auto cls = j.find("class");
        if (cls == j.end() || !cls->is_string()) fail(path, where, "a component needs a \"class\" (a string)");
        ComponentDef c;
        c.className = cls->get<std::string>();
        c.scope = scope;
        if (c.className == "Transform")
            fail(path, c.className, "the transform is written as the object's \"transform\", not as a component");
        if (!ComponentRegistry::get().find(c.className)) fail(path, c.className, "no component class of that name");
        for (auto& [key, v] : j.items()) {
            if (key == "class") continue;
            if (key == "enabled") {
                if (!v.is_boolean()) fail(path, c.className + ".enabled", "expected true or false, got " + brief(v));
                c.enabled = v.get<bool>();
            } else if (key == "fields") {
                if (!v.is_object()) fail(path, c.className + ".fields", "expected an object of field values, got " + brief(v));
                // Each value carries its scope separately from the component, because an override
                // may later replace it with one written in another file.
                for (auto& [name, value] : v.items()) c.fields.push_back({name, std::move(value), scope});
            } else {
                fail(path, c.className + "." + key, "unknown attribute (field values go inside \"fields\")");
            }
        }
        return c;
    }

    // Renumbers the scopes of a copied prefab tree to their new places in this document. If the
    // document held 1 scope and the prefab brings 2, the offset is 1, and the prefab's scopes 0
    // and 1 become 1 and 2.
    static void shift(ObjectDef& o, int offset) {
        for (int& s : o.opensScopes) s += offset;
        for (auto& c : o.components) {
            c.scope += offset;
            for (auto& f : c.fields) f.scope += offset;
        }
        for (auto& ch : o.children) shift(ch, offset);
    }

    // Expands a placed prefab: copies its parsed tree, appends its scopes, then applies the
    // attributes and overrides written at the placement. Those belong to the placing file, so they
    // keep the scope passed in.
    ObjectDef instance(ojson& j, int scope, const std::string& parentPath, size_t index) {
        const ojson& p = j["prefab"];
        if (!p.is_string()) fail(parentPath, "prefab", "object #" + std::to_string(index) + ": expected a prefab name, got " + brief(p));
        std::string prefab = p.get<std::string>();

        // Without a "name" the prefab's name serves only for the path in messages; the object
        // keeps the name its own root has.
        std::string name = prefab;
        if (auto n = j.find("name"); n != j.end()) {
            if (!n->is_string()) fail(parentPath, "name", "expected a string, got " + brief(*n));
            name = n->get<std::string>();
            checkName(name, parentPath);
        }
        std::string path = join(parentPath, name);

        const SceneDoc& src = prefabs_.get(prefab, file_, path);
        // The prefab's root takes the current level, hence the minus one. Placing a prefab 4
        // levels deep at depth 3 reaches level 3 - 1 + 4 = 6.
        if (depth_ - 1 + src.depth > SceneFile::maxObjectDepth)
            fail(path, "prefab", "placing \"" + prefab + "\" makes objects nest deeper than " +
                                     std::to_string(SceneFile::maxObjectDepth) + " levels");
        // The prefab's totals already include the prefabs inside it. A scene with 3 plain objects
        // that places a 10-object prefab twice comes to 23 objects.
        count(path, src.objects, src.bytes);
        deepest_ = std::max(deepest_, depth_ - 1 + src.depth);
        // A copy, so that the renumbering and overrides below change this placement and not the
        // library's document, which other placements use.
        ObjectDef o = src.roots.front();
        // Taken before the insert: it is the index at which the prefab's own scope 0 lands.
        int offset = static_cast<int>(doc_.scopes.size());
        doc_.scopes.insert(doc_.scopes.end(), src.scopes.begin(), src.scopes.end());
        shift(o, offset);
        // The scope's rootName is left alone, so references written inside the prefab still
        // resolve by the root's original name after a rename.
        if (j.contains("name")) o.name = name;

        for (auto& [key, v] : j.items()) {
            if (key == "prefab" || key == "name") continue;
            if (attribute(o, key, v, path)) continue;
            if (key == "overrides") {
                if (!v.is_array()) fail(path, key, "expected an array of overrides, got " + brief(v));
                if (v.size() > SceneFile::maxOverrides)
                    fail(path, key, "a placed prefab takes at most " + std::to_string(SceneFile::maxOverrides) + " overrides");
                for (size_t i = 0; i < v.size(); ++i) override_(o, v[i], scope, path, i);
            } else if (key == "components" || key == "children") {
                fail(path, key, "a placed prefab takes \"overrides\", not " + key);
            } else {
                fail(path, key, "unknown attribute");
            }
        }
        return o;
    }

    // Applies one override in one of two forms: with "component" it replaces a single field value,
    // otherwise it sets shared attributes such as active or size. Both act on the object that
    // "path" selects.
    void override_(ObjectDef& root, ojson& e, int scope, const std::string& instPath, size_t index) const {
        std::string where = "overrides[" + std::to_string(index) + "]";
        if (!e.is_object()) fail(instPath, where, "expected an override object, got " + brief(e));

        // The path is relative to the placed root and does not name it, so a missing or empty path
        // means the root itself.
        ObjectDef* target = &root;
        std::string targetPath = instPath;
        if (auto p = e.find("path"); p != e.end()) {
            if (!p->is_string()) fail(instPath, where + ".path", "expected a path, got " + brief(*p));
            std::string rel = p->get<std::string>();
            size_t start = 0;
            // Walks down one name at a time. For "Panel/Title", the first pass takes "Panel" and
            // moves start to 6, the second takes "Title" and moves start to the end. Among
            // children of equal name the first is taken.
            while (start < rel.size()) {
                size_t slash = rel.find('/', start);
                std::string part = rel.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
                ObjectDef* next = nullptr;
                for (auto& ch : target->children)
                    if (ch.name == part) {
                        next = &ch;
                        break;
                    }
                if (!next) fail(instPath, where + ".path", "no object \"" + rel + "\" in the prefab");
                target = next;
                targetPath = join(targetPath, part);
                start = slash == std::string::npos ? rel.size() : slash + 1;
            }
        }

        if (e.contains("component")) {
            const ojson& cls = e["component"];
            if (!cls.is_string()) fail(targetPath, where + ".component", "expected a class name, got " + brief(cls));
            std::string className = cls.get<std::string>();
            int nth = 0;
            if (auto i = e.find("index"); i != e.end()) {
                if (!isIndex(*i)) fail(targetPath, where + ".index", "expected a whole number from 0 within 32 bits, got " + brief(*i));
                nth = i->get<int>();
            }
            auto f = e.find("field");
            if (f == e.end() || !f->is_string()) fail(targetPath, className, where + " needs a \"field\" (a string)");
            std::string field = f->get<std::string>();
            auto value = e.find("value");
            if (value == e.end()) fail(targetPath, className + "." + field, where + " needs a \"value\"");
            // Unknown keys are refused before anything in the target changes, so a misspelt
            // "index" is reported instead of silently meaning the first component.
            for (auto& [key, v] : e.items())
                if (key != "path" && key != "component" && key != "index" && key != "field" && key != "value")
                    fail(targetPath, where + "." + key, "unknown attribute in a field override");

            ComponentDef* comp = nullptr;
            // The index counts only components of this exact class. With index 1 the first match
            // lowers it to 0 and the second is chosen.
            for (auto& c : target->components)
                if (c.className == className && nth-- == 0) {
                    comp = &c;
                    break;
                }
            if (!comp) fail(targetPath, className + "." + field, "the prefab has no such component to override");
            for (auto& fs : comp->fields)
                if (fs.name == field) {
                    fs.value = std::move(*value);
                    // The scope has to change along with the value: a reference written in an
                    // override starts from the placing file's roots, and an error in it names that
                    // file.
                    fs.scope = scope;
                    return;
                }
            // The prefab's file did not mention this field, so it is added. A name the class does
            // not have is caught by FieldReader::finish() when the component is built.
            comp->fields.push_back({field, std::move(*value), scope});
            return;
        }

        // Reached without a "component". Keys that attribute() does not know are refused, so an
        // override can neither add components nor children.
        for (auto& [key, v] : e.items()) {
            if (key == "path") continue;
            if (key == "name") fail(targetPath, where + ".name", "only the placed root can be renamed (its \"name\")");
            if (!attribute(*target, key, v, targetPath)) fail(targetPath, where + "." + key, "unknown attribute in an override");
        }
    }

    // Adds to the running totals and throws as soon as one would pass its limit. For a placed
    // prefab this happens before its tree is copied, so many placements of a large prefab stop
    // early.
    void count(const std::string& path, size_t objects, size_t bytes) {
        if (objects_ + objects > SceneFile::maxObjects)
            fail(path, "", "one load may build at most " + std::to_string(SceneFile::maxObjects) + " objects");
        if (bytes_ + bytes > SceneFile::maxBytes)
            fail(path, "", "one load may expand to at most " + std::to_string(SceneFile::maxBytes >> 20) +
                               " MB of scene and prefab text");
        objects_ += objects;
        bytes_ += bytes;
    }

    SceneDoc& doc_;
    std::string file_;
    PrefabLibrary& prefabs_;
    // Current nesting level, 1 for a root object; held by the guard in object().
    int depth_ = 0;
    // The deepest level reached, with placed prefabs counted at their full depth.
    int deepest_ = 0;
    size_t objects_ = 0;
    size_t bytes_ = 0;
};

// Gives a syntax error the same exception type as the other load errors, with the file name but no
// object path, as none is known yet.
ojson parseJson(std::string_view text, const std::string& file) {
    try {
        return parseStrict<ojson>(text);
    } catch (const JsonError& e) {
        throw SceneError(file, "", "", std::string("not valid JSON: ") + e.what());
    }
}

// ---- Reading field values into a component --------------------------------------------

struct FieldFault {
    // Scope of the faulty value, not of the component. SceneFile turns it into a file name, so a
    // bad override points to the file that wrote the override.
    int scope;
    std::string field;
    std::string detail;
};

// Fills one component from its def: the component visits its own fields, and each visit looks for
// a value of that name. A field with no value in the def keeps what the constructor gave it.
// References are only checked and queued here. After the visit finish() must be called to catch
// names no visit asked for.
class FieldReader final : public FieldVisitor {
public:
    struct Ref {
        // Points into the live component, so the component must stay alive and its field in place
        // until the references are resolved.
        RefBase* ref;
        // Points into the def, which the SceneFile's document owns.
        const ojson* value;
        int scope;
        std::string field;
    };

    FieldReader(SpriteLibrary& sprites, const ComponentDef& def, std::vector<Ref>& refs)
        : sprites_(sprites), def_(def), used_(def.fields.size(), false), refs_(refs) {}

    // A value that was never taken has a name the class did not visit, such as a misspelling,
    // which would otherwise be dropped without notice.
    void finish() const {
        for (size_t i = 0; i < used_.size(); ++i)
            if (!used_[i]) throw FieldFault{def_.fields[i].scope, label(def_.fields[i].name), "unknown field"};
    }

    void field(std::string_view n, bool& v) override {
        if (auto* f = take(n)) {
            if (!f->value.is_boolean()) wrong(*f, "true or false");
            v = f->value.get<bool>();
        }
    }
    void field(std::string_view n, int& v) override {
        if (auto* f = take(n)) v = whole(*f, f->value);
    }
    void field(std::string_view n, float& v) override {
        if (auto* f = take(n))
            if (!readFloat(f->value, v)) wrong(*f, "a number within a float's range");
    }
    void field(std::string_view n, double& v) override {
        if (auto* f = take(n)) {
            if (!f->value.is_number()) wrong(*f, "a number");
            v = f->value.get<double>();
        }
    }
    void field(std::string_view n, std::string& v) override {
        if (auto* f = take(n)) {
            if (!f->value.is_string()) wrong(*f, "a string");
            v = f->value.get<std::string>();
        }
    }
    void field(std::string_view n, Vec2& v) override {
        if (auto* f = take(n))
            if (!readVec2(f->value, v)) wrong(*f, "[x, y]");
    }
    void field(std::string_view n, Color& v) override {
        if (auto* f = take(n)) {
            const ojson& j = f->value;
            bool ok = j.is_array() && (j.size() == 3 || j.size() == 4);
            // Alpha starts at 1, so three numbers give an opaque colour: [1, 0.5, 0] becomes (1,
            // 0.5, 0, 1).
            float c[4] = {0, 0, 0, 1};
            for (size_t i = 0; ok && i < j.size(); ++i) ok = readFloat(j[i], c[i]);
            if (!ok) wrong(*f, "[r, g, b] or [r, g, b, a]");
            v = {c[0], c[1], c[2], c[3]};
        }
    }
    void field(std::string_view n, std::vector<int>& v) override {
        if (auto* f = take(n)) {
            array(*f, "an array of whole numbers");
            // The file's list replaces the constructor's default entries; without the clear it
            // would be appended to them.
            v.clear();
            for (auto& x : f->value) v.push_back(whole(*f, x, "an array of whole numbers"));
        }
    }
    void field(std::string_view n, std::vector<float>& v) override {
        if (auto* f = take(n)) {
            array(*f, "an array of numbers");
            v.clear();
            for (auto& x : f->value) {
                float y = 0;
                if (!readFloat(x, y)) wrong(*f, "an array of numbers within a float's range");
                v.push_back(y);
            }
        }
    }
    void field(std::string_view n, std::vector<std::string>& v) override {
        if (auto* f = take(n)) {
            array(*f, "an array of strings");
            v.clear();
            for (auto& x : f->value) {
                if (!x.is_string()) wrong(*f, "an array of strings");
                v.push_back(x.get<std::string>());
            }
        }
    }
    void field(std::string_view n, SpritePtr& v) override {
        if (auto* f = take(n)) v = sprite(*f, f->value, "a sprite's art name or null");
    }
    void field(std::string_view n, std::vector<SpritePtr>& v) override {
        if (auto* f = take(n)) {
            array(*f, "an array of sprite art names");
            v.clear();
            for (auto& x : f->value) v.push_back(sprite(*f, x, "an array of sprite art names"));
        }
    }
    void field(std::string_view n, AudioClipPtr& v) override {
        if (auto* f = take(n)) v = clip(*f, f->value, "an audio clip's name or null");
    }
    void field(std::string_view n, std::vector<AudioClipPtr>& v) override {
        if (auto* f = take(n)) {
            array(*f, "an array of audio clip names");
            v.clear();
            for (auto& x : f->value) v.push_back(clip(*f, x, "an array of audio clip names"));
        }
    }
    // References are checked for form now and set once the whole tree exists.
    void refField(std::string_view n, RefBase& r) override {
        if (auto* f = take(n)) {
            checkRef(*f, f->value, "a reference: null, a path or {\"object\": path, \"component\": class}");
            // Carries the value's own scope, since two fields of one component can come from
            // different files.
            refs_.push_back({&r, &f->value, f->scope, label(f->name)});
        }
    }
    void refList(std::string_view n, RefListAccess& l) override {
        if (auto* f = take(n)) {
            array(*f, "an array of references");
            // Sized once, before addresses of the elements are taken below; a later resize could
            // move them and leave the queued pointers dangling.
            l.resize(f->value.size());
            for (size_t i = 0; i < f->value.size(); ++i) {
                checkRef(*f, f->value[i], "an array of references");
                refs_.push_back({&l.at(i), &f->value[i], f->scope, label(f->name) + "[" + std::to_string(i) + "]"});
            }
        }
    }
    using FieldVisitor::field;

private:
    // Marks the value as used whether or not its type then fits, because a misfit throws at once
    // and finish() is not reached.
    const FieldDef* take(std::string_view n) {
        for (size_t i = 0; i < def_.fields.size(); ++i)
            if (def_.fields[i].name == n) {
                used_[i] = true;
                return &def_.fields[i];
            }
        return nullptr;
    }
    std::string label(const std::string& field) const { return def_.className + "." + field; }
    [[noreturn]] void wrong(const FieldDef& f, const std::string& expected) const {
        throw FieldFault{f.scope, label(f.name), "expected " + expected + ", got " + brief(f.value)};
    }
    void array(const FieldDef& f, const std::string& expected) const {
        if (!f.value.is_array()) wrong(f, expected);
    }
    // Refuses fractions and also 3.0, which JSON parses as a floating-point number. The range is
    // tested in the wide type, since reading 2147483648 straight into an int would not keep its
    // value.
    int whole(const FieldDef& f, const ojson& x, const std::string& expected = "a whole number") const {
        // Unsigned values are handled first because they also count as integers in the JSON
        // library, and one above the signed 64-bit range would turn negative in the branch below.
        if (x.is_number_unsigned()) {
            if (x.get<unsigned long long>() > static_cast<unsigned long long>(INT_MAX)) wrong(f, expected + " within 32 bits");
        } else if (x.is_number_integer()) {
            long long v = x.get<long long>();
            if (v < INT_MIN || v > INT_MAX) wrong(f, expected + " within 32 bits");
        } else {
            wrong(f, expected);
        }
        return x.get<int>();
    }
    SpritePtr sprite(const FieldDef& f, const ojson& x, const std::string& expected) const {
        if (x.is_null()) return nullptr;
        if (!x.is_string()) wrong(f, expected);
        return sprites_.get(x.get<std::string>());
    }
    AudioClipPtr clip(const FieldDef& f, const ojson& x, const std::string& expected) const {
        if (x.is_null()) return nullptr;
        if (!x.is_string()) wrong(f, expected);
        return sprites_.clip(x.get<std::string>());
    }
    // Settles the form a reference may have, and SceneFile::resolve() depends on it: that code
    // reads "object", "component" and "index" without testing their types again. An "index" is
    // accepted only next to a "component".
    void checkRef(const FieldDef& f, const ojson& x, const std::string& expected) const {
        if (x.is_null() || x.is_string()) return;
        if (!x.is_object()) wrong(f, expected);
        auto o = x.find("object");
        if (o == x.end() || !o->is_string()) wrong(f, expected);
        for (auto& [key, v] : x.items()) {
            if (key == "object") continue;
            if (key == "component" && v.is_string()) continue;
            if (key == "index" && isIndex(v) && x.contains("component")) continue;
            wrong(f, expected);
        }
    }

    SpriteLibrary& sprites_;
    const ComponentDef& def_;
    std::vector<bool> used_;
    std::vector<Ref>& refs_;
};

// ---- Writing live objects --------------------------------------------------------------

class Writer {
public:
    // The roots define which objects a reference may point to and where its path begins.
    explicit Writer(std::vector<GameObject*> roots) : roots_(std::move(roots)) {}

    // Writes an object and its subtree, leaving out what equals the default. Omitted parts come
    // back as whatever ObjectDef starts with, so the values tested here have to agree with those
    // defaults. Placed prefabs are written out as ordinary objects.
    ojson object(GameObject& g) {
        ojson o = ojson::object();
        o["name"] = g.name();
        if (!g.activeSelf()) o["active"] = false;
        if (!g.tag().empty()) o["tag"] = g.tag();
        if (g.size != Vec2{100.0f, 100.0f}) o["size"] = vec(g.size);
        const Transform& t = g.transform();
        ojson tj = ojson::object();
        if (t.localPosition != Vec2{}) tj["position"] = vec(t.localPosition);
        if (t.localScale != Vec2{1.0f, 1.0f}) tj["scale"] = vec(t.localScale);
        if (t.localRotation != 0.0f) tj["rotation"] = FieldDump::shortest(t.localRotation);
        if (!tj.empty()) o["transform"] = std::move(tj);

        ojson comps = ojson::array();
        for (auto& c : g.components()) {
            // The object's transform is skipped because it was written above as "transform", and
            // the parser refuses it as a component.
            if (c->isDestroyed() || c.get() == &g.transform()) continue;
            comps.push_back(component(g, *c));
        }
        if (!comps.empty()) o["components"] = std::move(comps);

        ojson kids = ojson::array();
        for (auto& ch : g.children())
            if (!ch->destroyed()) kids.push_back(object(*ch));
        if (!kids.empty()) o["children"] = std::move(kids);
        return o;
    }

private:
    static ojson vec(Vec2 v) { return ojson::array({FieldDump::shortest(v.x), FieldDump::shortest(v.y)}); }

    ojson component(GameObject& g, Component& c) {
        std::string cls = c.typeName();
        if (!ComponentRegistry::get().find(cls))
            throw SceneError("", g.path(), cls, "not a registered component class, so it could not be read back");
        ojson j = ojson::object();
        j["class"] = cls;
        if (!c.enabled()) j["enabled"] = false;

        // References need paths relative to the written roots, which the dump cannot know, so it
        // calls back to ref() for them.
        FieldDump d([&](std::string_view field, const RefBase& r) { return ref(g, cls + "." + std::string(field), r); });
        c.visitFields(d);
        const ojson& defaults = defaultsOf(cls);
        ojson fields = ojson::object();
        for (auto& [name, v] : d.result().items()) {
            // A field missing from the defaults is written as well, so nothing is lost when a
            // fresh instance shows fewer fields.
            auto it = defaults.find(name);
            if (it == defaults.end() || *it != v) fields[name] = v;
        }
        if (!fields.empty()) j["fields"] = std::move(fields);
        return j;
    }

    // Fields equal to a fresh instance's are left out, so files say only what differs.
    const ojson& defaultsOf(const std::string& cls) {
        // One fresh instance per class is dumped and cached for the life of the writer. Map nodes
        // stay put, so the returned reference survives later insertions.
        auto it = defaults_.find(cls);
        if (it != defaults_.end()) return it->second;
        auto fresh = ComponentRegistry::get().create(cls);
        ojson d = fresh ? FieldDump::dump(*fresh) : ojson::object();
        return defaults_.emplace(cls, std::move(d)).first->second;
    }

    // Builds the path upwards and stops at the first listed root. An empty result means that the
    // object lies outside the objects being written.
    std::string pathOf(GameObject* g) const {
        std::string path;
        for (GameObject* o = g; o; o = o->parent()) {
            path = path.empty() ? o->name() : o->name() + "/" + path;
            if (std::find(roots_.begin(), roots_.end(), o) != roots_.end()) return path;
        }
        return "";
    }

    // Looks a path up in the order findInScope() uses for scope 0: a root of the right name that
    // lacks the rest of the path does not end the search, and the next root of that name is tried.
    GameObject* resolve(const std::string& path) const {
        size_t slash = path.find('/');
        std::string head = path.substr(0, slash);
        for (GameObject* r : roots_) {
            if (r->name() != head) continue;
            if (slash == std::string::npos) return r;
            if (GameObject* g = r->find(std::string_view(path).substr(slash + 1))) return g;
        }
        return nullptr;
    }

    // Writes a reference only if reading it back would reach the same object; otherwise it throws,
    // so a scene is never saved with a link that changes its target.
    ojson ref(GameObject& owner, const std::string& field, const RefBase& r) const {
        Object* o = r.object();
        auto* comp = dynamic_cast<Component*>(o);
        GameObject* target = comp ? comp->gameObject() : dynamic_cast<GameObject*>(o);
        if (!target) throw SceneError("", owner.path(), field, "refers to something that is neither an object nor a component");
        std::string path = pathOf(target);
        if (path.empty())
            throw SceneError("", owner.path(), field, "refers to \"" + target->path() + "\", outside the objects written");
        // Paths are not unique. With two roots named "Door", a reference to the second would be
        // read back as the first, so it is refused.
        if (resolve(path) != target)
            throw SceneError("", owner.path(), field, "refers to \"" + path + "\", but an earlier object has the same path");
        ojson j = FieldDump::refJson(r);
        // Replaces the object's path in the dump's form with the one relative to the written
        // roots.
        j["object"] = path;
        return j;
    }

    std::vector<GameObject*> roots_;
    std::map<std::string, ojson> defaults_;
};

} // namespace

// ---- SceneError ---------------------------------------------------------------------------

namespace {
// Joins the parts that are present, for example: menu.json: "Menu/Play": size: expected [width,
// height], got 5.
std::string sceneErrorText(const std::string& file, const std::string& path, const std::string& field,
                           const std::string& detail) {
    std::string s = file.empty() ? "(scene)" : file;
    if (!path.empty()) s += ": \"" + path + "\"";
    if (!field.empty()) s += ": " + field;
    return s + ": " + detail;
}
} // namespace

// The base class is initialised first, so the message is built from the arguments while they are
// intact; only then are they moved into the members.
SceneError::SceneError(std::string file_, std::string objectPath_, std::string field_, std::string detail_)
    : std::runtime_error(sceneErrorText(file_, objectPath_, field_, detail_)),
      file(std::move(file_)),
      objectPath(std::move(objectPath_)),
      field(std::move(field_)),
      detail(std::move(detail_)) {}

// ---- SceneFile ----------------------------------------------------------------------------

std::string SceneFile::readFile(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing a filesystem
    // exception, so that case also ends as a SceneError.
    if (!std::filesystem::is_regular_file(file, ec)) throw SceneError(file.string(), "", "", "is not a file that can be read");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SceneError(file.string(), "", "", "cannot be read");
    // Read one byte past the limit to tell a file that is too large.
    std::string text(maxBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Reaching the end of a short file sets the eof and fail bits, which is the normal case here;
    // only the bad bit means a read error.
    if (in.bad()) throw SceneError(file.string(), "", "", "cannot be read");
    // Cuts the buffer to the bytes that arrived. A count of maxBytes + 1 shows that the file is
    // over the limit without reading the rest.
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > maxBytes)
        throw SceneError(file.string(), "", "", "is larger than " + std::to_string(maxBytes >> 20) + " MB");
    return text;
}

SceneDoc SceneFile::parseScene(std::string_view text, const std::string& file, PrefabLibrary& prefabs) {
    ojson j = parseJson(text, file);
    SceneDoc doc;
    // The file's own scope must be entry 0 before parsing starts, because its objects are parsed
    // with scope 0 and instances append theirs after it. The root name stays empty: scope 0 is
    // searched through the holder's children.
    doc.scopes.push_back({file, ""});
    Parser p(doc, file, prefabs);
    // The text's own size starts the byte total, and each placed prefab adds its expanded size to
    // it.
    p.start(text.size());
    if (!j.is_object()) p.fail("", "", "a scene file holds {\"objects\": [...]}");
    for (auto& [key, v] : j.items())
        if (key != "objects") p.fail("", key, "unknown attribute of a scene file");
    auto objects = j.find("objects");
    if (objects == j.end() || !objects->is_array()) p.fail("", "objects", "a scene file holds {\"objects\": [...]}");
    for (size_t i = 0; i < objects->size(); ++i) doc.roots.push_back(p.object((*objects)[i], 0, "", i));
    p.finish(doc);
    return doc;
}

SceneDoc SceneFile::parsePrefab(std::string_view text, const std::string& file, PrefabLibrary& prefabs) {
    ojson j = parseJson(text, file);
    SceneDoc doc;
    doc.scopes.push_back({file, ""});
    Parser p(doc, file, prefabs);
    p.start(text.size());
    // The whole document is one object, which may itself be a placed prefab.
    doc.roots.push_back(p.object(j, 0, "", 0));
    p.finish(doc);
    doc.scopes[0].rootName = doc.roots[0].name;
    // Marks the root as the start of scope 0 so that a placement can find it after renumbering. If
    // the root is itself a placed prefab, it already opens that prefab's scope and now opens both.
    doc.roots[0].opensScopes.push_back(0);
    return doc;
}

// Takes the document over and keeps it whole, because the build list and the pending references
// hold pointers into it. Nothing from the file is built yet.
SceneFile::SceneFile(Engine& engine, SceneDoc doc) : engine_(engine), doc_(std::move(doc)) {
    holder_ = std::make_unique<GameObject>(engine_, "(loading)");
    // Objects are built beneath an inactive parent, so a half-loaded tree is not active in the
    // hierarchy while build() is spread over several calls.
    holder_->setActive(false);
    holder_->addComponent<Transform>();
    // Lists the defs with each parent ahead of its children. For A holding B and C, with D under
    // B, the order is A, B, D, C with parent indexes -1, 0, 1, 0.
    std::function<void(const ObjectDef&, int)> flatten = [&](const ObjectDef& s, int parent) {
        int self = static_cast<int>(order_.size());
        order_.push_back({&s, parent});
        for (auto& ch : s.children) flatten(ch, self);
    };
    for (auto& r : doc_.roots) flatten(r, -1);
    built_.reserve(order_.size());
    // One slot for each scope, filled in buildOne() when the object that opens it is made.
    scopeRoots_.assign(doc_.scopes.size(), nullptr);
}

SceneFile::~SceneFile() { discard(); }

// Builds at most maxObjects more and returns true once all are built, so a caller can spread a
// load by calling again. The size of built_ is the position reached, and it matches the index in
// order_.
bool SceneFile::build(size_t maxObjects) {
    for (size_t n = 0; n < maxObjects && built_.size() < order_.size(); ++n) buildOne(order_[built_.size()]);
    return built_.size() == order_.size();
}

void SceneFile::buildOne(const Item& item) {
    const ObjectDef& s = *item.def;
    // The parent comes earlier in the list, so its entry in built_ exists by now. Roots go under
    // the holder.
    GameObject* parent = item.parent < 0 ? holder_.get() : built_[static_cast<size_t>(item.parent)];
    GameObject* g = engine_.createObject(s.name, parent);
    // Stored before the components are made, keeping built_ in step with order_ for the children's
    // parent lookup.
    built_.push_back(g);
    g->setActive(s.active);
    g->setTag(s.tag);
    g->size = s.size;
    Transform& t = g->transform();
    t.localPosition = s.position;
    t.localScale = s.scale;
    t.localRotation = s.rotation;
    // One object can open several scopes, as when a prefab's root is itself a placed prefab.
    for (int sc : s.opensScopes) scopeRoots_[static_cast<size_t>(sc)] = g;

    // Collected for this object only, then moved to refs_ with the object as owner, which
    // FieldReader does not know and error messages need.
    std::vector<FieldReader::Ref> refs;
    for (auto& cs : s.components) {
        auto made = ComponentRegistry::get().create(cs.className);
        if (!made) fail(cs.scope, g, cs.className, "no component class of that name");
        Component* c = g->addComponent(std::move(made));
        if (!cs.enabled) c->setEnabled(false);
        FieldReader reader(engine_.sprites(), cs, refs);
        try {
            c->visitFields(reader);
            reader.finish();
        } catch (const FieldFault& f) {
            // The fault knows only scope and field; the object's path is added here.
            fail(f.scope, g, f.field, f.detail);
        }
    }
    for (auto& r : refs) refs_.push_back({r.ref, r.value, r.scope, g, std::move(r.field)});
}

// Finds the object a reference path names. In scope 0 the path starts at one of the holder's
// children. In a prefab's scope it starts at that placement's root, so two placements of one
// prefab each refer to their own objects. Returns null when nothing matches.
GameObject* SceneFile::findInScope(int scope, std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (scope == 0) {
        for (auto& r : holder_->children()) {
            if (r->name() != head) continue;
            if (rest.empty()) return r.get();
            if (GameObject* g = r->find(rest)) return g;
        }
        return nullptr;
    }
    GameObject* root = scopeRoots_[static_cast<size_t>(scope)];
    // Compared with the root's name in the prefab file rather than its current one, as the
    // placement may have renamed it.
    if (!root || doc_.scopes[static_cast<size_t>(scope)].rootName != head) return nullptr;
    return rest.empty() ? root : root->find(rest);
}

// Sets the queued references. Run it once build() has returned true and before handOver(), since
// the search for scope 0 goes through the holder's children.
void SceneFile::resolve() {
    auto& registry = ComponentRegistry::get();
    for (auto& p : refs_) {
        const ojson& v = *p.value;
        // An explicit null clears the handle, which matters when the constructor or the prefab
        // would have set one.
        if (v.is_null()) {
            p.ref->reset();
            continue;
        }
        std::string path = v.is_string() ? v.get<std::string>() : v["object"].get<std::string>();
        GameObject* target = findInScope(p.scope, path);
        if (!target) fail(p.scope, p.owner, p.field, "reference \"" + path + "\" does not resolve");

        Object* chosen = nullptr;
        if (v.is_object() && v.contains("component")) {
            std::string cls = v["component"].get<std::string>();
            if (!registry.find(cls)) fail(p.scope, p.owner, p.field, "no component class \"" + cls + "\"");
            int nth = v.contains("index") ? v["index"].get<int>() : 0;
            // The index counts components that pass isA for the class. With index 1 the first
            // match is passed over and the second is chosen.
            for (auto& c : target->components())
                if (registry.isA(c.get(), cls) && nth-- == 0) {
                    chosen = c.get();
                    break;
                }
            if (!chosen) fail(p.scope, p.owner, p.field, "\"" + path + "\" has no such " + cls);
        } else if (p.ref->accepts(target)) {
            chosen = target;
        } else {
            for (auto& c : target->components())
                if (p.ref->accepts(c.get())) {
                    chosen = c.get();
                    break;
                }
            if (!chosen) fail(p.scope, p.owner, p.field, "\"" + path + "\" has no component of the field's type");
        }
        // Fails only for an explicitly named class, because the other two branches chose something
        // the handle accepts. That is why the cast to Component in the message holds.
        if (!p.ref->setObject(chosen))
            fail(p.scope, p.owner, p.field, "\"" + path + "\" gives a " + static_cast<Component*>(chosen)->typeName() +
                                                ", which does not fit the field's type");
    }
    refs_.clear();
}

// Moves the finished roots under the given parent and returns them in file order. A second call
// finds the holder empty and returns nothing.
std::vector<GameObject*> SceneFile::handOver(GameObject* parent) {
    std::vector<GameObject*> roots;
    if (!holder_) return roots;
    // Copied to a list first, because reparenting takes objects out of the very children the loop
    // would be walking.
    for (auto& c : holder_->children()) roots.push_back(c.get());
    for (GameObject* g : roots) g->setParent(parent, false);
    return roots;
}

// Drops what still hangs under the holder, telling the engine to forget each component before it
// is destroyed. Roots already handed over are no longer there and stay untouched. A repeated call
// does nothing.
void SceneFile::discard() {
    if (!holder_) return;
    std::function<void(GameObject*)> forget = [&](GameObject* g) {
        for (auto& c : g->components()) engine_.forgetComponent(c.get());
        for (auto& ch : g->children()) forget(ch.get());
    };
    forget(holder_.get());
    abandon();
}

// Releases the holder without telling the engine about its components; discard() does that first.
// The lists are cleared too, as they point to objects that die with the holder.
void SceneFile::abandon() {
    holder_.reset();
    built_.clear();
    refs_.clear();
}

// Stops below the holder, so its placeholder name stays out of messages and the path reads as it
// does in the file.
std::string SceneFile::pathOf(const GameObject* g) const {
    std::string path;
    for (const GameObject* o = g; o && o != holder_.get(); o = o->parent()) path = path.empty() ? o->name() : o->name() + "/" + path;
    return path;
}

// Takes the file from the scope and the path from the live object: a bad value inside a prefab
// names the prefab's file but shows where it was placed.
void SceneFile::fail(int scope, const GameObject* g, const std::string& field, const std::string& detail) const {
    throw SceneError(doc_.scopes[static_cast<size_t>(scope)].file, pathOf(g), field, detail);
}

ojson SceneFile::writeScene(const std::vector<GameObject*>& roots) {
    // All roots go to one writer, so objects under one root may refer to objects under another.
    Writer w(roots);
    ojson objects = ojson::array();
    for (GameObject* r : roots) objects.push_back(w.object(*r));
    ojson doc = ojson::object();
    doc["objects"] = std::move(objects);
    return doc;
}

ojson SceneFile::writePrefab(GameObject& root) {
    // With a single root, a reference that leaves the prefab throws, since no path inside the file
    // could express it.
    Writer w({&root});
    return w.object(root);
}

} // namespace qf
