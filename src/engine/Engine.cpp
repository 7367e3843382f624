/*
 * Owns the scene's root objects and the services, and drives component hooks through a frame. A
 * component goes from attachment to awake, onEnable, a queued start and then updates, while flags
 * on it record which hooks have run so that they stay paired and are not repeated. Requested
 * destruction is queued and carried out near the end of step, after the updates, routines, tweens
 * and scene work. Components hold their index in the engine's lists, so removal nulls an entry
 * instead of shifting the others, and the update list is compacted only between passes.
 */
#include "engine/Engine.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldCopy.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/PreferenceStore.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/SpriteLibrary.h"
#include "engine/TextResources.h"
#include "engine/Tween.h"
#include "engine/WallClock.h"

#include <algorithm>
#include <stdexcept>
#include <functional>
#include <map>

namespace qf {

// A hook that throws is logged with its object and the frame goes on, as a player
// would rather keep playing than lose the session to one faulty component.
template <class F>
void Engine::guarded(Component* c, const char* hook, F&& f) {
    // Only exceptions derived from std::exception stop here; others pass through to the caller of
    // the hook.
    try {
        f();
    } catch (const std::exception& e) {
        platform_->log(std::string(c->typeName()) + "." + hook + " on \"" +
                       (c->gameObject_ ? c->gameObject_->path() : std::string()) + "\" failed: " + e.what());
    }
}

// Members are built in the order the class declares them, not in the order of this list. roots_
// and the component lists come after input_ and scenes_, so the constructors of Input and
// SceneManager must not create objects through the engine they are given.
Engine::Engine(EngineConfig config)
    : dataDir_(config.dataDir),
      random_(config.seed),
      clock_(config.clock ? std::move(config.clock) : std::make_unique<ManualClock>()),
      platform_(config.platform ? std::move(config.platform) : std::make_unique<RecordingPlatform>()),
      prefs_(config.prefs ? std::move(config.prefs) : PreferenceStore::openMemory()),
      resources_(std::make_unique<TextResources>(dataDir_ / "resources")),
      sprites_(std::make_unique<SpriteLibrary>()),
      routines_(std::make_unique<RoutineScheduler>()),
      tweens_(std::make_unique<TweenManager>()),
      input_(std::make_unique<Input>(*this)),
      scenes_(std::make_unique<SceneManager>(*this)) {}

Engine::~Engine() {
    // Every object goes with its hooks, so single instances clear their static fields.
    while (!roots_.empty()) destroyNow(roots_.back().get());
    // The services are cleared after the objects, since hooks of dying objects may still use them.
    routines_->clearAll();
    tweens_->clearAll();
}

void Engine::setPlatform(std::unique_ptr<Platform> p) { platform_ = std::move(p); }
void Engine::setClock(std::unique_ptr<WallClock> c) { clock_ = std::move(c); }
void Engine::setPrefs(std::unique_ptr<PreferenceStore> p) { prefs_ = std::move(p); }

// The object is linked into the tree before its transform is attached, and it takes its hierarchy
// state from the parent, so that componentAttached can already tell whether hooks may run.
GameObject* Engine::createObject(std::string name, GameObject* parent) {
    auto o = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = o.get();
    o->parent_ = parent;
    o->activeInHierarchy_ = !parent || parent->activeInHierarchy_;
    if (parent)
        parent->children_.push_back(std::move(o));
    else
        roots_.push_back(std::move(o));
    raw->attach(std::make_unique<Transform>());
    return raw;
}

// Only queues the object, which stays usable until the flush. Null, already destroyed and already
// queued objects are ignored.
void Engine::destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    if (std::find(destroyObjects_.begin(), destroyObjects_.end(), object) == destroyObjects_.end())
        destroyObjects_.push_back(object);
}

// A transform cannot be removed on its own; such a request is ignored, and it goes with its
// object.
void Engine::destroy(Component* component) {
    if (!component || component->destroyed_ || dynamic_cast<Transform*>(component)) return;
    if (std::find(destroyComponents_.begin(), destroyComponents_.end(), component) == destroyComponents_.end())
        destroyComponents_.push_back(component);
}

namespace {
// Maps each source object and component to its copy, so that references can be redirected once the
// tree is complete.
struct CloneMap {
    std::map<const Object*, Object*> map;
};

// Builds the objects and components without copying component fields; it records source and copy
// in pairs for that later pass, since a field may refer to a part of the tree that is not built
// yet. The caller must hold awake meanwhile.
GameObject* cloneTree(Engine& e, const GameObject& src, GameObject* parent, CloneMap& m,
                      std::vector<std::pair<Component*, Component*>>& pairs) {
    GameObject* dst = e.createObject(src.name(), parent);
    m.map[&src] = dst;
    dst->setTag(src.tag());
    dst->size = src.size;
    dst->setPersistent(src.persistent());
    // Inactive until the whole tree is built, so awakes see the finished copy.
    dst->setActive(false);
    for (auto& c : src.components()) {
        if (c->isDestroyed()) continue;
        Component* copy = nullptr;
        if (dynamic_cast<const Transform*>(c.get())) {
            // Each new object already has a transform, so this one is paired with the source's
            // instead of being created.
            copy = &dst->transform();
        } else {
            auto made = ComponentRegistry::get().create(c->typeName());
            if (!made) continue; // unregistered classes cannot be copied
            copy = dst->addComponent(std::move(made));
            copy->setEnabled(c->enabled()); // dst is inactive: no hooks run
        }
        m.map[c.get()] = copy;
        pairs.emplace_back(c.get(), copy);
    }
    for (auto& ch : src.children()) {
        if (ch->destroyed()) continue;
        GameObject* cc = cloneTree(e, *ch, dst, m, pairs);
        // The parent copy is still inactive, so restoring the child's own flag does not make it
        // active in the hierarchy.
        cc->setActive(ch->activeSelf());
    }
    return dst;
}
} // namespace

// Works in fixed steps: build the tree, copy the fields, activate the root, release the hold.
// Activation under the hold only queues the new components, so their awakes see copied fields.
// Inside an outer hold, such as a nested instantiate, they wait until that one ends.
GameObject* Engine::instantiate(const GameObject& original, GameObject* parent) {
    CloneMap m;
    std::vector<std::pair<Component*, Component*>> pairs;
    holdAwake();
    GameObject* copy = cloneTree(*this, original, parent, m, pairs);
    auto remap = [&](Object* o) -> Object* {
        auto it = m.map.find(o);
        // A reference that leads out of the copied tree keeps its target.
        return it == m.map.end() ? o : it->second;
    };
    for (auto& [src, dst] : pairs) copyFields(*src, *dst, remap);
    copy->setActive(original.activeSelf());
    releaseAwake();
    return copy;
}

// For "Canvas/Dialog/Ok" the head is "Canvas", and the rest, "Dialog/Ok", is searched below that
// root. If several roots share the name, the next is tried when one lacks the rest. Inactive roots
// match as well.
GameObject* Engine::find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->name() != head || r->destroyed_) continue;
        if (slash == std::string_view::npos) return r.get();
        if (GameObject* g = r->find(path.substr(slash + 1))) return g;
    }
    return nullptr;
}

std::vector<GameObject*> Engine::findWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    std::function<void(GameObject*)> walk = [&](GameObject* o) {
        if (o->tag() == tag && o->activeInHierarchy()) out.push_back(o);
        for (auto& c : o->children()) walk(c.get());
    };
    for (auto& r : roots_) walk(r.get());
    return out;
}

void Engine::holdAwake() { ++awakeHold_; }

// Only the release that brings the count to 0 runs the hooks; one without a matching hold does
// nothing. A component whose object is inactive by then is dropped from the list, and
// objectActivated wakes it later.
void Engine::releaseAwake() {
    if (awakeHold_ == 0 || --awakeHold_ > 0) return;
    // Awake every waiting component first, then enable them, before any start.
    auto pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (Component* c : pending)
        if (c) c->awakeSlot_ = static_cast<size_t>(-1);
    for (Component* c : pending)
        if (c && !c->destroyed_ && c->gameObject_->activeInHierarchy() && !c->awoken_) runAwake(c);
    for (Component* c : pending)
        if (c && !c->destroyed_ && c->isActiveAndEnabled() && !c->enabledCalled_) runEnable(c);
}

// Gives the component its place in the update order, then runs as many hooks as its state allows.
// On an inactive object none run until objectActivated.
void Engine::componentAttached(Component* c) {
    c->order_ = nextOrder_++;
    // A transform has no frame, pause or quit work; leaving it out halves the update loop.
    if (c != c->gameObject_->transform_) {
        c->slot_ = components_.size();
        components_.push_back(c);
    }
    if (!c->gameObject_->activeInHierarchy()) return;
    if (awakeHold_ > 0) {
        queueAwake(c);
        return;
    }
    runAwake(c);
    // Checked after awake, because awake may have disabled the component or already caused its
    // onEnable.
    if (c->isActiveAndEnabled() && !c->enabledCalled_) runEnable(c);
}

// Collects the components before running hooks, because a hook may add children or components and
// so change the vectors being walked. Inactive branches are left out, as they get their own
// activation later.
void Engine::objectActivated(GameObject* o) {
    std::vector<Component*> comps;
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        if (!g->active_ || g->destroyed_) return;
        for (auto& c : g->components_) comps.push_back(c.get());
        for (auto& ch : g->children_) walk(ch.get());
    };
    walk(o);
    if (awakeHold_ > 0) {
        for (Component* c : comps)
            if (!c->awoken_) queueAwake(c);
    }
    for (Component* c : comps) {
        // An earlier hook in this loop may have switched the object off again, so the state is
        // read afresh.
        if (c->destroyed_ || !c->gameObject_->activeInHierarchy()) continue;
        if (!c->awoken_) {
            if (awakeHold_ > 0) continue;
            runAwake(c);
        }
        if (c->isActiveAndEnabled() && !c->enabledCalled_) runEnable(c);
    }
}

void Engine::objectDeactivated(GameObject* o) {
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        // The root of the walk is exempt because its own flag may already be off when this is
        // called.
        if (!g->active_ && g != o) return; // already inactive below: nothing ran there
        for (auto& c : g->components_)
            if (c->enabledCalled_) runDisable(c.get());
        routines_->stopObject(g);
        for (auto& ch : g->children_) walk(ch.get());
    };
    walk(o);
}

// The flag is set before the hook, so an awake that changes activation does not run again, and one
// that throws counts as done.
void Engine::runAwake(Component* c) {
    c->awoken_ = true;
    guarded(c, "awake", [&] { c->awake(); });
}

void Engine::runEnable(Component* c) {
    c->enabledCalled_ = true;
    guarded(c, "onEnable", [&] { c->onEnable(); });
    // Only components that are active and enabled wait for a start; hidden templates and
    // dialogs join the list when they are first shown.
    if (!c->started_ && c->startSlot_ == static_cast<size_t>(-1) && c != c->gameObject_->transform_) {
        c->startSlot_ = pendingStart_.size();
        pendingStart_.push_back(c);
    }
}

// awakeSlot_ serves both as the mark for "already queued" and as the index that forgetComponent
// uses to null the entry.
void Engine::queueAwake(Component* c) {
    if (c->awakeSlot_ != static_cast<size_t>(-1)) return;
    c->awakeSlot_ = pendingAwake_.size();
    pendingAwake_.push_back(c);
}

// Clearing the flag first keeps a hook that deactivates its own object from running onDisable a
// second time.
void Engine::runDisable(Component* c) {
    c->enabledCalled_ = false;
    guarded(c, "onDisable", [&] { c->onDisable(); });
}

// Each slot is checked against the list's content, since it may be unset or refer to a list that
// has been moved away. Entries are nulled, not erased, so that other components' slots and a
// running index loop stay valid.
void Engine::forgetComponent(Component* c) {
    if (c->slot_ < components_.size() && components_[c->slot_] == c) {
        components_[c->slot_] = nullptr;
        ++deadSlots_;
    }
    if (c->startSlot_ < pendingStart_.size() && pendingStart_[c->startSlot_] == c) pendingStart_[c->startSlot_] = nullptr;
    if (c->awakeSlot_ < pendingAwake_.size() && pendingAwake_[c->awakeSlot_] == c) pendingAwake_[c->awakeSlot_] = nullptr;
}

void Engine::takeRoot(std::unique_ptr<GameObject> o) { roots_.push_back(std::move(o)); }

// Hands ownership to the caller, or returns null when the object is not a root.
std::unique_ptr<GameObject> Engine::releaseRoot(GameObject* o) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == o; });
    if (it == roots_.end()) return nullptr;
    auto out = std::move(*it);
    roots_.erase(it);
    return out;
}

int Engine::rootIndex(const GameObject* o) const {
    for (size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i].get() == o) return static_cast<int>(i);
    return 0;
}

// The object must be a root, since rootIndex also answers 0 for one it does not find. The index
// counts after removal: in A B C D, moving A to 2 gives B C A D.
void Engine::setRootIndex(GameObject* o, int index) {
    int from = rootIndex(o);
    int to = std::clamp(index, 0, static_cast<int>(roots_.size()) - 1);
    if (from == to) return;
    auto self = std::move(roots_[static_cast<size_t>(from)]);
    roots_.erase(roots_.begin() + from);
    roots_.insert(roots_.begin() + to, std::move(self));
}

void Engine::runStarts() {
    // A start may add components; those wait for the next frame.
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    // A component already queued for destruction (a second single instance) never starts.
    auto doomed = [&](Component* c) {
        // Being queued itself or having any queued ancestor both count.
        if (std::find(destroyComponents_.begin(), destroyComponents_.end(), c) != destroyComponents_.end()) return true;
        for (GameObject* g = c->gameObject_; g; g = g->parent_)
            if (std::find(destroyObjects_.begin(), destroyObjects_.end(), g) != destroyObjects_.end()) return true;
        return false;
    };
    // Slots are reset before any start runs, so a component skipped below can be queued again by a
    // later onEnable.
    for (Component* c : pending)
        if (c) c->startSlot_ = static_cast<size_t>(-1);
    for (Component* c : pending) {
        if (!c || c->destroyed_ || c->started_) continue;
        if ((!destroyComponents_.empty() || !destroyObjects_.empty()) && doomed(c)) continue;
        // Hidden or disabled since it was queued: its next onEnable queues it again.
        if (!c->isActiveAndEnabled() || !c->awoken_) continue;
        // Set before the call, so a start that throws is not tried again.
        c->started_ = true;
        guarded(c, "start", [&] { c->start(); });
    }
}

void Engine::step(double dtSeconds) {
    inFrame_ = true;
    time_.advance(dtSeconds);
    input_->dispatch();
    runStarts();
    // The count is fixed before the loop, so components added by an update wait for the next
    // frame. Indexing is needed because such an addition may reallocate the vector.
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->enabled_ && !c->destroyed_ && c->gameObject_->activeInHierarchy())
            guarded(c, "update", [&] { c->update(); });
    }
    routines_->update();
    tweens_->update();
    scenes_->update();
    flushDestroyed();
    input_->endFrame();
    // Saves last, so that preferences written by destruction hooks in this frame are included.
    prefs_->commit();
    inFrame_ = false;
}

void Engine::flushDestroyed() {
    flushing_ = true;
    // Destruction hooks may destroy more; run until nothing is left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // Moving the list out lets hooks queue further destroys without disturbing this loop; the
        // outer loop picks those up.
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (Component* c : comps) {
            if (c->destroyed_) continue;
            GameObject* g = c->gameObject_;
            if (c->enabledCalled_) runDisable(c);
            if (c->awoken_) guarded(c, "onDestroy", [&] { c->onDestroy(); });
            c->destroyed_ = true;
            routines_->stopOwner(c);
            tweens_->dropTarget(c);
            // Must come before the erase below, which frees the component and would leave dangling
            // pointers in the engine's lists.
            forgetComponent(c);
            auto& v = g->components_;
            v.erase(std::remove_if(v.begin(), v.end(), [&](auto& p) { return p.get() == c; }), v.end());
        }
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        // An object queued with one of its parents goes with that parent; its entry here
        // then points at freed memory and must not be touched.
        for (GameObject* o : objs)
            if (!freedThisFlush_.count(o)) destroyNow(o);
    }
    // Addresses can be reused by later objects, so the set must not outlive the flush.
    freedThisFlush_.clear();
    flushing_ = false;
    // Compact the update list now and then.
    if (components_.size() > 64 && deadSlots_ * 2 > components_.size()) {
        components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
        for (size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
        deadSlots_ = 0;
    }
}

// Goes through the subtree in separate passes: mark, disable, onDestroy, unlink from the services
// and lists, and finally free. Any onDestroy can therefore still reach the other objects of the
// subtree, and a nested call for one of them returns at once.
void Engine::destroyNow(GameObject* o) {
    // A hook of a dying object may change the scene; what is already dying goes only once.
    if (o->destroyed_ || o->dying_) return;
    // Hooks first, over the whole subtree, while every object still exists.
    std::vector<GameObject*> all;
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        if (g->dying_) return;
        g->dying_ = true;
        all.push_back(g);
        for (auto& ch : g->children_) walk(ch.get());
    };
    walk(o);
    for (GameObject* g : all) {
        for (auto& c : g->components_)
            if (c->enabledCalled_) runDisable(c.get());
        routines_->stopObject(g);
    }
    for (GameObject* g : all) {
        for (auto& c : g->components_)
            if (c->awoken_ && !c->destroyed_) guarded(c.get(), "onDestroy", [&] { c->onDestroy(); });
    }
    for (GameObject* g : all) {
        freedThisFlush_.insert(g);
        g->destroyed_ = true;
        for (auto& c : g->components_) {
            c->destroyed_ = true;
            routines_->stopOwner(c.get());
            tweens_->dropTarget(c.get());
            forgetComponent(c.get());
        }
        tweens_->dropTarget(g);
    }
    // Queued destroys of anything inside the subtree are now moot.
    auto inTree = [&](GameObject* g) { return std::find(all.begin(), all.end(), g) != all.end(); };
    destroyObjects_.erase(std::remove_if(destroyObjects_.begin(), destroyObjects_.end(), inTree), destroyObjects_.end());
    destroyComponents_.erase(std::remove_if(destroyComponents_.begin(), destroyComponents_.end(),
                                            [&](Component* c) { return inTree(c->gameObject_); }),
                             destroyComponents_.end());
    if (o->parent_) {
        auto& sib = o->parent_->children_;
        sib.erase(std::remove_if(sib.begin(), sib.end(), [&](auto& p) { return p.get() == o; }), sib.end());
    } else {
        // Searched from the back: teardown and scene changes remove the newest roots first.
        auto it = std::find_if(roots_.rbegin(), roots_.rend(), [&](auto& p) { return p.get() == o; });
        // Converts the reverse iterator to a forward one on the same element; base() alone would
        // point one past it. Erasing the owner frees the whole subtree.
        if (it != roots_.rend()) roots_.erase(std::next(it).base());
    }
}

// Only the flag of the root counts: a persistent root keeps its whole subtree. The roots are
// listed first because destroyNow changes roots_, and they go newest first.
void Engine::destroyScene() {
    std::vector<GameObject*> doomed;
    for (auto& r : roots_)
        if (!r->persistent()) doomed.push_back(r.get());
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) destroyNow(*it);
    freedThisFlush_.clear();
}

void Engine::clearScene() {
    destroyScene();
    prefs_->commit();
}

// Reaches awoken components even when they are disabled or inactive, unlike update. The commit
// follows the hooks so that state they write on pausing is saved.
void Engine::applicationPause(bool paused) {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = components_[i]; c && c->awoken_ && !c->destroyed_)
            guarded(c, "onApplicationPause", [&] { c->onApplicationPause(paused); });
    prefs_->commit();
}

// Notifies and saves but destroys nothing; the objects go with the engine's destructor.
void Engine::applicationQuit() {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = components_[i]; c && c->awoken_ && !c->destroyed_)
            guarded(c, "onApplicationQuit", [&] { c->onApplicationQuit(); });
    prefs_->commit();
}

} // namespace qf
