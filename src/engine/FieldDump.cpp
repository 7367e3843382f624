/*
 * Builds a JSON object from a component's visited fields, one key per field name, in visiting
 * order. Floats, alone or inside vectors and colors, pass through shortest(), while assets are
 * reduced to an identifying string or null. References go through ref(), which uses the RefWriter
 * given at construction or falls back to refJson().
 */
#include "engine/FieldDump.h"

#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

#include <charconv>
#include <cstdlib>

namespace qf {

namespace {
using ojson = nlohmann::ordered_json;

ojson vec(Vec2 v) { return ojson::array({FieldDump::shortest(v.x), FieldDump::shortest(v.y)}); }

// Sprites are written by art: the name may have been changed at run time, the art has not.
ojson sprite(const SpritePtr& s) { return s ? ojson(s->art) : ojson(nullptr); }
ojson clip(const AudioClipPtr& c) { return c ? ojson(c->name) : ojson(nullptr); }
} // namespace

FieldDump::FieldDump(RefWriter refs) : refs_(std::move(refs)) {}

ojson FieldDump::dump(Component& c) {
    FieldDump d;
    c.visitFields(d);
    // result() refers to a member of the local visitor; returning by value copies it before that
    // visitor goes away.
    return d.result();
}

// to_chars yields the shortest text that identifies the float, and parsing it as a double gives
// the nearest double to that text. So 0.1f becomes 0.1, where a plain widening would keep the
// float's rounding error.
double FieldDump::shortest(float f) {
    char buf[32];
    // The end pointer stops one short of the buffer because to_chars writes no terminator and
    // strtod needs one.
    auto r = std::to_chars(buf, buf + sizeof buf - 1, f);
    *r.ptr = '\0';
    return std::strtod(buf, nullptr);
}

ojson FieldDump::refJson(const RefBase& r) {
    Object* o = r.object();
    if (!o) return nullptr;
    if (auto* g = dynamic_cast<GameObject*>(o)) return ojson{{"object", g->path()}};
    auto* c = dynamic_cast<Component*>(o);
    // A component without an object has no path to write, so it becomes null like an empty handle.
    if (!c || !c->gameObject()) return nullptr;
    ojson j{{"object", c->gameObject()->path()}, {"component", c->typeName()}};
    // Tells apart several matching components on one object by counting the live matches in front
    // of c. For the third of three live components of the same class the index is 2; the first
    // gets no index key, so a missing key means 0.
    int index = 0;
    for (auto& other : c->gameObject()->components()) {
        if (other.get() == c) break;
        if (!other->isDestroyed() && ComponentRegistry::get().isA(other.get(), c->typeName())) ++index;
    }
    if (index > 0) j["index"] = index;
    return j;
}

void FieldDump::field(std::string_view name, Vec2& v) { out_[std::string(name)] = vec(v); }

void FieldDump::field(std::string_view name, Color& v) {
    out_[std::string(name)] = ojson::array({shortest(v.r), shortest(v.g), shortest(v.b), shortest(v.a)});
}

void FieldDump::field(std::string_view name, std::vector<float>& v) {
    ojson a = ojson::array();
    for (float f : v) a.push_back(shortest(f));
    out_[std::string(name)] = std::move(a);
}

void FieldDump::field(std::string_view name, SpritePtr& v) { out_[std::string(name)] = sprite(v); }

void FieldDump::field(std::string_view name, std::vector<SpritePtr>& v) {
    ojson a = ojson::array();
    // Empty sprites become null entries rather than being skipped, so positions in the array match
    // the vector.
    for (auto& s : v) a.push_back(sprite(s));
    out_[std::string(name)] = std::move(a);
}

void FieldDump::field(std::string_view name, AudioClipPtr& v) { out_[std::string(name)] = clip(v); }

void FieldDump::field(std::string_view name, std::vector<AudioClipPtr>& v) {
    ojson a = ojson::array();
    for (auto& c : v) a.push_back(clip(c));
    out_[std::string(name)] = std::move(a);
}

// Empty handles are answered here, so a custom RefWriter is called only for references that have a
// target.
ojson FieldDump::ref(std::string_view name, const RefBase& r) const {
    if (!r.object()) return nullptr;
    return refs_ ? refs_(name, r) : refJson(r);
}

void FieldDump::refField(std::string_view name, RefBase& r) { out_[std::string(name)] = ref(name, r); }

void FieldDump::refList(std::string_view name, RefListAccess& l) {
    ojson a = ojson::array();
    for (size_t i = 0; i < l.size(); ++i) a.push_back(ref(name, l.at(i)));
    out_[std::string(name)] = std::move(a);
}

} // namespace qf
