/*
 * Copies fields between components in two walks: Snapshot stores each value of the source in a
 * vector of std::any, then Restore walks the destination and takes the values back out. Entries
 * are matched by position only and field names are ignored, so both components must visit the same
 * fields in the same order. References are stored as plain Object pointers and go through remap
 * only when they are written to the destination.
 */
#include "engine/FieldCopy.h"

#include <any>
#include <vector>

namespace qf {

namespace {

// Reads every field of the source in declaration order...
class Snapshot final : public FieldVisitor {
public:
    // One entry per visited field, whatever its type; the entry's index is the only link to its
    // field, so a visit that stored nothing would shift every later value.
    std::vector<std::any> values;
    void field(std::string_view, bool& v) override { values.emplace_back(v); }
    void field(std::string_view, int& v) override { values.emplace_back(v); }
    void field(std::string_view, float& v) override { values.emplace_back(v); }
    void field(std::string_view, double& v) override { values.emplace_back(v); }
    void field(std::string_view, std::string& v) override { values.emplace_back(v); }
    void field(std::string_view, Vec2& v) override { values.emplace_back(v); }
    void field(std::string_view, Color& v) override { values.emplace_back(v); }
    void field(std::string_view, std::vector<int>& v) override { values.emplace_back(v); }
    void field(std::string_view, std::vector<float>& v) override { values.emplace_back(v); }
    void field(std::string_view, std::vector<std::string>& v) override { values.emplace_back(v); }
    void field(std::string_view, SpritePtr& v) override { values.emplace_back(v); }
    void field(std::string_view, std::vector<SpritePtr>& v) override { values.emplace_back(v); }
    void field(std::string_view, AudioClipPtr& v) override { values.emplace_back(v); }
    void field(std::string_view, std::vector<AudioClipPtr>& v) override { values.emplace_back(v); }
    void refField(std::string_view, RefBase& r) override { values.emplace_back(r.object()); }
    // Stores the whole list as one entry, null handles included, so its length and positions
    // survive.
    void refList(std::string_view, RefListAccess& l) override {
        std::vector<Object*> objs;
        for (size_t i = 0; i < l.size(); ++i) objs.push_back(l.at(i).object());
        values.emplace_back(std::move(objs));
    }
};

// ...and writes them onto the copy in the same order.
class Restore final : public FieldVisitor {
public:
    // Keeps references to both arguments, so the snapshot and the remap function must outlive this
    // visitor.
    Restore(std::vector<std::any>& v, const std::function<Object*(Object*)>& remap) : values_(v), remap_(remap) {}
    void field(std::string_view, bool& v) override { take(v); }
    void field(std::string_view, int& v) override { take(v); }
    void field(std::string_view, float& v) override { take(v); }
    void field(std::string_view, double& v) override { take(v); }
    void field(std::string_view, std::string& v) override { take(v); }
    void field(std::string_view, Vec2& v) override { take(v); }
    void field(std::string_view, Color& v) override { take(v); }
    void field(std::string_view, std::vector<int>& v) override { take(v); }
    void field(std::string_view, std::vector<float>& v) override { take(v); }
    void field(std::string_view, std::vector<std::string>& v) override { take(v); }
    void field(std::string_view, SpritePtr& v) override { take(v); }
    void field(std::string_view, std::vector<SpritePtr>& v) override { take(v); }
    void field(std::string_view, AudioClipPtr& v) override { take(v); }
    void field(std::string_view, std::vector<AudioClipPtr>& v) override { take(v); }
    // A null reference is written as null without calling remap, so remap can rely on a non-null
    // argument. If the stored entry is not an Object pointer, o stays null and the handle is
    // cleared.
    void refField(std::string_view, RefBase& r) override {
        Object* o = nullptr;
        take(o);
        r.setObject(o ? remap_(o) : nullptr);
    }
    void refList(std::string_view, RefListAccess& l) override {
        std::vector<Object*> objs;
        take(objs);
        // The destination list takes the source's length before any element is set: with 3 stored
        // pointers and 1 existing handle it grows to 3, and with none stored it is emptied.
        l.resize(objs.size());
        for (size_t i = 0; i < objs.size(); ++i) l.at(i).setObject(objs[i] ? remap_(objs[i]) : nullptr);
    }

private:
    template <class T>
    void take(T& out) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, and it
        // needs the exact type: a stored int does not load into a float. On a mismatch, or past
        // the end, out keeps its value.
        if (next_ < values_.size())
            if (auto* p = std::any_cast<T>(&values_[next_])) out = *p;
        // Advances even when nothing was taken, so one mismatched entry does not misalign the
        // fields after it.
        ++next_;
    }
    std::vector<std::any>& values_;
    const std::function<Object*(Object*)>& remap_;
    size_t next_ = 0;
};

} // namespace

void copyFields(Component& src, Component& dst, const std::function<Object*(Object*)>& remap) {
    Snapshot snap;
    src.visitFields(snap);
    Restore restore(snap.values, remap);
    dst.visitFields(restore);
}

} // namespace qf
