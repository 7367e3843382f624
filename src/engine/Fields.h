// The one list of fields a component class declares; cloning, scene files and dumps all walk it.
#pragma once

#include "engine/Assets.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qf {

// Defines how a component's fields are handed to a visitor, by mutable reference, so one walk can
// either read or overwrite them. Virtual functions cannot be templates, so the typed Ref overloads
// forward to refField and refList, with RefListAdapter hiding the element type of a list behind
// RefListAccess.
class RefListAccess {
public:
    virtual ~RefListAccess() = default;
    virtual size_t size() const = 0;
    virtual void resize(size_t n) = 0;
    virtual RefBase& at(size_t i) = 0;
};

// Borrows the vector and works on it directly, so a resize or a changed handle shows in the
// component at once. It must not outlive the vector, and at() does no bounds check: i must be
// below size().
template <class T>
class RefListAdapter final : public RefListAccess {
public:
    explicit RefListAdapter(std::vector<Ref<T>>& v) : v_(v) {}
    size_t size() const override { return v_.size(); }
    void resize(size_t n) override { v_.resize(n); }
    RefBase& at(size_t i) override { return v_[i]; }

private:
    std::vector<Ref<T>>& v_;
};

// Visitors override what they handle; the defaults ignore a field.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void field(std::string_view, bool&) {}
    virtual void field(std::string_view, int&) {}
    virtual void field(std::string_view, float&) {}
    virtual void field(std::string_view, double&) {}
    virtual void field(std::string_view, std::string&) {}
    virtual void field(std::string_view, Vec2&) {}
    virtual void field(std::string_view, Color&) {}
    virtual void field(std::string_view, std::vector<int>&) {}
    virtual void field(std::string_view, std::vector<float>&) {}
    virtual void field(std::string_view, std::vector<std::string>&) {}
    virtual void field(std::string_view, SpritePtr&) {}
    virtual void field(std::string_view, std::vector<SpritePtr>&) {}
    virtual void field(std::string_view, AudioClipPtr&) {}
    virtual void field(std::string_view, std::vector<AudioClipPtr>&) {}
    virtual void refField(std::string_view, RefBase&) {}
    virtual void refList(std::string_view, RefListAccess&) {}

    template <class T>
    void field(std::string_view name, Ref<T>& r) { refField(name, r); }

    template <class T>
    void field(std::string_view name, std::vector<Ref<T>>& v) {
        // The adapter lives only for this call, so a visitor must not keep the reference it gets
        // in refList.
        RefListAdapter<T> a(v);
        refList(name, a);
    }

    // Enums travel as ints.
    template <class E>
        requires std::is_enum_v<E>
    void field(std::string_view name, E& e) {
        // The int goes out and comes back: a reading visitor leaves it alone and the enum is
        // reassigned its own value, while a writing visitor's int is cast into the enum. No check
        // is made that it names an enumerator.
        int v = static_cast<int>(e);
        field(name, v);
        e = static_cast<E>(v);
    }
};

} // namespace qf
