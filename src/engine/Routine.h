// Resumable routines (C++20 coroutines) owned by components, resumed once per frame.
#pragma once

namespace qf {

class Component;
class GameObject;

class Routine {};
class RoutineHandle {};

class RoutineScheduler {
public:
    // Resumes every routine whose wait is over; called once per frame after the updates.
    void update() {}
    void stopOwner(Component*) {}
    // Every routine of every component on the object (deactivation, destruction).
    void stopObject(GameObject*) {}
    void clearAll() {}
};

} // namespace qf
