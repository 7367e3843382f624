// Restaurant receivers that the shared routing reaches through operations the bases do not have.
#pragma once

#include <string_view>

namespace qf {

class Component;
class Object;
class GameObject;

// Restaurant 2's cucumber tray.
class CucumberTrayHook {
public:
    virtual ~CucumberTrayHook() = default;
    // The tray's isfree places, tried from 0.
    virtual int trayPlaceCount() const = 0;
    virtual bool isTrayPlaceFree(int place) const = 0;
    virtual void placeCucumberInPlate(GameObject* slice, int place) = 0;
};

// Restaurant 2's cucumber slice, which frees its tray place once it is on a plate.
class CucumberSliceHook {
public:
    virtual ~CucumberSliceHook() = default;
    virtual void doFreePLate() = 0;
};

// Restaurant fields the rows read by name (restaurant 7's bowl counts); absent reads 0 / false.
class RoutingFields {
public:
    static int readInt(Component& c, std::string_view name);
    static bool readBool(Component& c, std::string_view name);
    // A reference field's target, or null.
    static Object* readRef(Component& c, std::string_view name);
};

} // namespace qf
