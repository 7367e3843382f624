// Weak handles to scene objects and components that read empty once the target is destroyed.
#pragma once

#include "engine/Object.h"

#include <memory>
#include <type_traits>

namespace qf {

// Untyped part of a handle, so field visitors can treat every Ref alike.
class RefBase {
public:
    using Accepts = bool (*)(Object*);

    explicit RefBase(Accepts accepts) : accepts_(accepts) {}

    Object* object() const { return life_.expired() ? nullptr : ptr_; }
    // Sets the target when it has the handle's type; returns false (and clears) otherwise.
    bool setObject(Object* o) {
        if (o && !accepts_(o)) {
            reset();
            return false;
        }
        ptr_ = o;
        life_ = o ? std::weak_ptr<char>(o->lifeToken()) : std::weak_ptr<char>();
        return true;
    }
    bool accepts(Object* o) const { return o && accepts_(o); }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }
    explicit operator bool() const { return object() != nullptr; }

protected:
    Object* ptr_ = nullptr;
    std::weak_ptr<char> life_;
    Accepts accepts_;
};

template <class T>
class Ref : public RefBase {
public:
    Ref() : RefBase(&acceptsT) {}
    Ref(std::nullptr_t) : RefBase(&acceptsT) {}
    Ref(T* p) : RefBase(&acceptsT) { set(p); }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& o) : RefBase(&acceptsT) { set(o.get()); }
    Ref(const Ref& o) : RefBase(&acceptsT) { ptr_ = o.ptr_; life_ = o.life_; }
    Ref& operator=(const Ref& o) {
        ptr_ = o.ptr_;
        life_ = o.life_;
        return *this;
    }
    Ref& operator=(T* p) {
        set(p);
        return *this;
    }

    T* get() const { return static_cast<T*>(object()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return object() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    void set(T* p) {
        ptr_ = p;
        life_ = p ? std::weak_ptr<char>(static_cast<Object*>(p)->lifeToken()) : std::weak_ptr<char>();
    }
    static bool acceptsT(Object* o) { return dynamic_cast<T*>(o) != nullptr; }
};

} // namespace qf
