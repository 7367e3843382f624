/*
 * Reads one field of a component by name, through the same visitFields list the component already
 * exposes, so shared routing needs no restaurant headers.
 */
#include "kitchen/RoutingHooks.h"

#include "engine/Component.h"
#include "engine/Fields.h"

namespace qf {

namespace {

// Picks one named field out of a component's field list.
class FieldReader final : public FieldVisitor {
public:
    explicit FieldReader(std::string_view name) : name_(name) {}

    // Name and type must both match: an int field asked for through readBool leaves the default
    // false.
    void field(std::string_view n, int& v) override {
        if (n == name_) intValue = v, found = true;
    }
    void field(std::string_view n, bool& v) override {
        if (n == name_) boolValue = v, found = true;
    }
    void refField(std::string_view n, RefBase& r) override {
        if (n == name_) ref = r.object(), found = true;
    }
    using FieldVisitor::field;

    int intValue = 0;
    bool boolValue = false;
    Object* ref = nullptr;
    bool found = false;

private:
    std::string_view name_;
};

} // namespace

int RoutingFields::readInt(Component& c, std::string_view name) {
    // The whole field list is visited, without an early stop; if a name appeared twice, the later
    // value would win.
    FieldReader r(name);
    c.visitFields(r);
    return r.intValue;
}

bool RoutingFields::readBool(Component& c, std::string_view name) {
    FieldReader r(name);
    c.visitFields(r);
    return r.boolValue;
}

Object* RoutingFields::readRef(Component& c, std::string_view name) {
    FieldReader r(name);
    c.visitFields(r);
    return r.ref;
}

} // namespace qf
