/*
 * Turns scene names, file paths and prefab names into object trees staged outside the scene, then
 * hands them over. Blocking loads build the whole tree in loadFrom; asynchronous ones queue a Job
 * that update moves on by one step a frame. Both end in activate, which tears down the old scene
 * and brings in the new one. A blocking load asked for inside a frame parks its finished tree in
 * pendingSwap_ until the next update. Bundles, keyed by slot, are searched before the game's own
 * data folder, and the objects they supply are remembered so that unloadBundle can destroy them.
 */
#include "engine/SceneManager.h"

#include "engine/Bundle.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/Prefab.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneFile.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <set>

namespace qf {

namespace fs = std::filesystem;

namespace {

// Every awake of what is built or switched in runs before any onEnable and any start.
class AwakeHold {
public:
    explicit AwakeHold(Engine& e) : e_(e) { e_.holdAwake(); }
    // Runs during unwinding too, so a SceneError thrown by build or resolve cannot leave awakes
    // held.
    ~AwakeHold() { e_.releaseAwake(); }
    AwakeHold(const AwakeHold&) = delete;
    AwakeHold& operator=(const AwakeHold&) = delete;

private:
    Engine& e_;
};

// Passed to build as its object limit so that a single call finishes the whole tree.
constexpr size_t everything = std::numeric_limits<size_t>::max();

// Names are file names: no folders, so a stored name cannot reach outside the scene folders.
bool plainName(const std::string& name) {
    // Both separators are refused on every platform, so "a/b" and "a\b" fail alike, as does an
    // empty name.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos;
}

} // namespace

SceneManager::SceneManager(Engine& e) : engine_(e) {}

SceneManager::~SceneManager() {
    // The engine's lists are gone by now; staged objects are freed without telling it.
    if (pendingSwap_ && pendingSwap_->file) pendingSwap_->file->abandon();
    for (auto& j : jobs_)
        if (j.file) j.file->abandon();
}

// Hands the message back so that an asynchronous load can store exactly the logged text in its
// operation.
std::string SceneManager::report(std::string message) {
    lastError_ = message;
    engine_.platform().log(message);
    return message;
}

// Order is priority: the slot's own bundle comes before the game's folder. A slot with no bundle,
// such as the -1 of a game scene, gets the game's folder alone.
std::vector<fs::path> SceneManager::prefabDirs(int slot) const {
    std::vector<fs::path> dirs;
    if (auto it = bundles_.find(slot); it != bundles_.end()) dirs.push_back(it->second->prefabDir());
    dirs.push_back(engine_.dataDir() / "prefabs");
    return dirs;
}

// Bundles are tried in ascending slot order because bundles_ is a map. If slots 1 and 3 both have
// a scene "town", slot 1 supplies it, and the game's own "town" is reached only when neither does.
std::optional<SceneManager::Source> SceneManager::findScene(const std::string& name) const {
    if (!plainName(name)) return std::nullopt;
    // A registered bundle may replace a scene of the game.
    for (auto& [slot, b] : bundles_)
        if (b->hasScene(name)) return Source{b->sceneFile(name), slot, prefabDirs(slot)};
    fs::path file = engine_.dataDir() / "scenes" / (name + ".json");
    // With an error code a failed file check counts as "not there" instead of throwing.
    std::error_code ec;
    if (fs::is_regular_file(file, ec)) return Source{file, -1, prefabDirs(-1)};
    return std::nullopt;
}

bool SceneManager::hasScene(const std::string& name) const { return findScene(name).has_value(); }

std::vector<std::string> SceneManager::sceneNames() const {
    // The set both sorts the names and folds a bundle scene and the game scene it replaces into
    // one entry.
    std::set<std::string> names;
    for (auto& [slot, b] : bundles_) names.insert(b->sceneNames().begin(), b->sceneNames().end());
    // If the scenes folder cannot be opened, the error code leaves an end iterator and the loop is
    // skipped.
    std::error_code ec;
    for (auto& e : fs::directory_iterator(engine_.dataDir() / "scenes", ec))
        if (e.is_regular_file() && e.path().extension() == ".json") names.insert(e.path().stem().string());
    return {names.begin(), names.end()};
}

std::unique_ptr<SceneFile> SceneManager::parse(const Source& s) const {
    PrefabLibrary prefabs(s.prefabDirs);
    return std::make_unique<SceneFile>(engine_, SceneFile::parseScene(SceneFile::readFile(s.file), s.file.string(), prefabs));
}

// Wraps the name in a scene document with a single placed object, {"objects": [{"prefab": name}]},
// so prefabs take the same parsing path as scenes. The result therefore has one root, which
// instantiatePrefab relies on.
std::unique_ptr<SceneFile> SceneManager::parsePrefab(const std::string& name, int* slot) const {
    // Runtime prefabs come from any registered bundle before the game's own.
    std::vector<fs::path> dirs;
    for (auto& [s, b] : bundles_) dirs.push_back(b->prefabDir());
    dirs.push_back(engine_.dataDir() / "prefabs");
    PrefabLibrary prefabs(dirs);
    if (slot) {
        *slot = -1;
        // The owner is recognised by folder: the slot whose prefab folder holds the found file, or
        // -1 when the file is the game's own or was not found.
        fs::path file = prefabs.find(name);
        for (auto& [s, b] : bundles_)
            if (!file.empty() && file.parent_path() == b->prefabDir()) *slot = s;
    }
    nlohmann::ordered_json placed = nlohmann::ordered_json::object();
    placed["prefab"] = name;
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    doc["objects"] = nlohmann::ordered_json::array();
    doc["objects"].push_back(std::move(placed));
    return std::make_unique<SceneFile>(engine_, SceneFile::parseScene(doc.dump(), "prefab \"" + name + "\"", prefabs));
}

// End-of-frame destruction counts as inside the frame: a switch there would free objects the
// engine is still tearing down.
bool SceneManager::deferSwap() const {
    // update stores the frame count at its start. After the step of frame 7 both counts are 7 and
    // a load may switch at once; when the engine counts 8, loads are parked until update stores 8.
    return busy_ || engine_.destroying() || engine_.time().frameCount() != lastFrame_;
}

bool SceneManager::loadScene(const std::string& name) {
    auto source = findScene(name);
    if (!source) {
        report("Scene \"" + name + "\" could not be loaded: no scene of that name in " +
               (engine_.dataDir() / "scenes").string() + " or a registered bundle");
        return false;
    }
    return loadFrom(*source, name);
}

bool SceneManager::loadSceneFile(const fs::path& file) {
    std::error_code ec;
    std::string name = file.stem().string();
    if (!fs::is_regular_file(file, ec)) {
        report("Scene \"" + name + "\" could not be loaded: no file " + file.string());
        return false;
    }
    Source s{file, -1, {}};
    // For "demo/scenes/town.json" this is "demo/prefabs", searched before the game's prefabs so
    // that a scene outside the data folder can bring its own.
    fs::path beside = file.parent_path().parent_path() / "prefabs";
    if (fs::is_directory(beside, ec)) s.prefabDirs.push_back(beside);
    s.prefabDirs.push_back(engine_.dataDir() / "prefabs");
    return loadFrom(s, name);
}

// Parses, builds and resolves the complete tree before the current scene is touched, so a
// SceneError costs only the staged objects. True also covers a parked switch: activeSceneName can
// still give the old name afterwards.
bool SceneManager::loadFrom(const Source& s, const std::string& name) {
    Ready ready{nullptr, name, s.slot};
    try {
        ready.file = parse(s);
        AwakeHold hold(engine_);
        ready.file->build(everything);
        ready.file->resolve();
    } catch (const SceneError& e) {
        ready.file.reset();
        report("Scene \"" + name + "\" could not be loaded: " + e.what());
        return false;
    }
    if (deferSwap())
        pendingSwap_ = std::move(ready); // a later request in the same frame wins
    else
        activate(std::move(ready));
    return true;
}

void SceneManager::activate(Ready r) {
    busy_ = true;
    // Hooks of the old scene may ask for loads; those wait for the next scene step.
    engine_.destroyScene();
    {
        AwakeHold hold(engine_);
        std::vector<GameObject*> roots = r.file->handOver(nullptr);
        // The name and the bundle lists are brought up to date before the hold ends.
        active_ = r.name;
        // Drops references to objects that are gone, such as those of the scene just destroyed, so
        // the lists don't grow with every switch.
        for (auto& [slot, objs] : bundleObjects_)
            objs.erase(std::remove_if(objs.begin(), objs.end(), [](auto& ref) { return !ref; }), objs.end());
        // Roots are enough, as destroying a root takes its children with it.
        if (r.slot >= 0)
            for (GameObject* g : roots) bundleObjects_[r.slot].emplace_back(g);
    }
    r.file.reset();
    busy_ = false;
    // Saved only once the new scene is in: a failed save can no longer strand the switch. Its
    // writes stay pending, and the commit at the frame's end tries again and reports it.
    try {
        engine_.prefs().commit();
    } catch (const StoreError& e) {
        engine_.platform().log("Scene \"" + active_ + "\" is in, but the game could not be saved on the way: " + e.what() +
                               " (tried again at the end of the frame)");
    }
}

// An unknown name still yields an operation, already done and failed, so callers can poll without
// a null check. The source is chosen here, but its file is read only when the job reaches the
// front of the queue.
std::shared_ptr<const SceneLoadOperation> SceneManager::loadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->name_ = name;
    auto source = findScene(name);
    if (!source) {
        op->error_ = report("Scene \"" + name + "\" could not be loaded: no scene of that name in " +
                            (engine_.dataDir() / "scenes").string() + " or a registered bundle");
        op->failed_ = op->done_ = true;
        return op;
    }
    jobs_.push_back({op, std::move(*source), nullptr, Phase::Parse});
    return op;
}

void SceneManager::update() {
    lastFrame_ = engine_.time().frameCount();
    if (pendingSwap_) {
        Ready r = std::move(*pendingSwap_);
        // Emptied before activate runs, because hooks of the old or new scene may park another
        // load here; clearing it afterwards would lose that request.
        pendingSwap_.reset();
        activate(std::move(r));
    }
    if (!jobs_.empty()) advance(jobs_.front());
}

// One step of the front load per frame. No game code runs before the switch, so the job
// is taken off the queue before the old scene's hooks could touch it.
void SceneManager::advance(Job& j) {
    // A copy of the shared pointer, because the job and its own pointer are gone once it is
    // popped, while the result must still be written.
    auto op = j.op;
    try {
        switch (j.phase) {
        case Phase::Parse:
            j.file = parse(j.source);
            j.phase = Phase::Build;
            op->progress_ = 0.1f;
            return;
        case Phase::Build: {
            AwakeHold hold(engine_);
            if (j.file->build(perFrame_)) j.phase = Phase::Activate;
            size_t total = j.file->objectCount();
            // Building covers the span from 0.1 to 0.9: with 250 of 1000 objects built, progress
            // is 0.1 + 0.8 * 0.25 = 0.3. An empty scene goes straight to 0.9, which avoids
            // dividing by zero.
            op->progress_ = total == 0 ? 0.9f
                                       : 0.1f + 0.8f * static_cast<float>(j.file->builtCount()) / static_cast<float>(total);
            return;
        }
        case Phase::Activate: {
            // References can point anywhere in the tree, so they are set only after the last slice
            // is built.
            j.file->resolve();
            Ready r{std::move(j.file), op->name_, j.source.slot};
            jobs_.pop_front();
            activate(std::move(r));
            op->progress_ = 1.0f;
            op->done_ = true;
            return;
        }
        }
    } catch (const SceneError& e) {
        op->error_ = report("Scene \"" + op->name_ + "\" could not be loaded: " + e.what());
        op->failed_ = op->done_ = true;
        // The job is popped only if it is still in front; otherwise the next load in the queue
        // would be dropped in its place.
        if (!jobs_.empty() && jobs_.front().op == op) jobs_.pop_front();
    }
}

// The tree is never handed over, so the local SceneFile discards it on return or when an error is
// thrown.
void SceneManager::checkScene(const std::string& name) {
    auto source = findScene(name);
    if (!source) throw SceneError("", "", "", "no scene named \"" + name + "\"");
    auto file = parse(*source);
    file->build(everything);
    file->resolve();
}

void SceneManager::checkPrefab(const std::string& name) {
    auto file = parsePrefab(name, nullptr);
    file->build(everything);
    file->resolve();
}

// Places the prefab at once, even in the middle of a frame, since nothing in the running scene has
// to go. It is listed under its bundle's slot before the hold ends.
GameObject* SceneManager::instantiatePrefab(const std::string& name, GameObject* parent) {
    int slot = -1;
    std::unique_ptr<SceneFile> file;
    try {
        file = parsePrefab(name, &slot);
        file->build(everything);
        file->resolve();
    } catch (const SceneError& e) {
        report("Prefab \"" + name + "\" could not be placed: " + e.what());
        return nullptr;
    }
    GameObject* root = nullptr;
    {
        AwakeHold hold(engine_);
        root = file->handOver(parent).front();
        if (slot >= 0) bundleObjects_[slot].emplace_back(root);
    }
    return root;
}

nlohmann::ordered_json SceneManager::sceneJson() const {
    std::vector<GameObject*> roots;
    for (auto& r : engine_.roots())
        if (!r->persistent() && !r->destroyed()) roots.push_back(r.get());
    return SceneFile::writeScene(roots);
}

void SceneManager::saveScene(const fs::path& file) const {
    // The text is complete before the file is opened, since opening truncates it: a scene that
    // cannot be written out leaves the previous file intact.
    std::string text = sceneJson().dump(2) + "\n";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing here brings a late write error, such as a full disk, to light while it can still be
    // thrown.
    if (!out.flush()) throw SceneError(file.string(), "", "", "could not be written");
}

const Bundle* SceneManager::registerBundle(int slot, const fs::path& folder) {
    std::string why;
    // Opened before the slot is cleared, so a bad folder leaves the present bundle and its objects
    // in place.
    auto b = Bundle::open(slot, folder, &why);
    if (!b) {
        report("Bundle for slot " + std::to_string(slot) + " could not be registered: " + why);
        return nullptr;
    }
    unloadBundle(slot);
    return (bundles_[slot] = std::move(b)).get();
}

const Bundle* SceneManager::bundle(int slot) const {
    auto it = bundles_.find(slot);
    return it == bundles_.end() ? nullptr : it->second.get();
}

std::vector<std::string> SceneManager::bundleScenes(int slot) const {
    const Bundle* b = bundle(slot);
    return b ? b->sceneNames() : std::vector<std::string>{};
}

void SceneManager::unloadBundle(int slot) {
    auto it = bundles_.find(slot);
    if (it == bundles_.end()) return;
    if (auto objs = bundleObjects_.find(slot); objs != bundleObjects_.end()) {
        for (auto& ref : objs->second)
            if (ref) engine_.destroy(ref.get());
        bundleObjects_.erase(objs);
    }
    // Dropping the parked switch frees its staged tree, and the current scene simply goes on.
    if (pendingSwap_ && pendingSwap_->slot == slot) pendingSwap_.reset();
    for (auto j = jobs_.begin(); j != jobs_.end();) {
        if (j->source.slot != slot) {
            ++j;
            continue;
        }
        j->op->error_ = report("Scene \"" + j->op->name_ + "\" could not be loaded: its bundle (slot " +
                               std::to_string(slot) + ") was unloaded");
        j->op->failed_ = j->op->done_ = true;
        // erase returns the next job, so the iterator is advanced by hand only for jobs that stay.
        j = jobs_.erase(j);
    }
    bundles_.erase(it);
}

fs::path SceneManager::spriteFile(std::string_view art) const {
    for (auto& [slot, b] : bundles_)
        if (fs::path f = b->spriteFile(art); !f.empty()) return f;
    // The data folder is opened as a bundle on the first miss and kept. If that fails, the pointer
    // stays null and the next call tries again.
    if (!dataSprites_) dataSprites_ = Bundle::open(-1, engine_.dataDir());
    return dataSprites_ ? dataSprites_->spriteFile(art) : fs::path();
}

} // namespace qf
