// Base of everything a Ref can point at: scene objects and components.
#pragma once

#include <memory>

namespace qf {

class Engine;

class Object {
public:
    Object() : life_(std::make_shared<char>(0)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Refs hold a weak view of this token; it dies with the object.
    const std::shared_ptr<char>& lifeToken() const { return life_; }

private:
    std::shared_ptr<char> life_;
};

} // namespace qf
