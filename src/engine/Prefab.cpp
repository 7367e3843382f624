/*
 * Resolves prefab names to parsed documents. get answers from the cache first, then checks for a
 * cycle, the name and the depth, and only then finds and parses the file. Parsing receives this
 * library, so nested prefabs can come back into get while loading_ records the chain.
 */
#include "engine/Prefab.h"

#include "engine/Json.h"

#include <algorithm>

namespace qf {

PrefabLibrary::PrefabLibrary(std::vector<std::filesystem::path> dirs) : dirs_(std::move(dirs)) {}

bool PrefabLibrary::validName(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    for (char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

std::filesystem::path PrefabLibrary::find(const std::string& name) const {
    if (!validName(name)) return {};
    for (auto& d : dirs_) {
        std::filesystem::path p = d / (name + ".json");
        std::error_code ec;
        // With the error code, a folder that cannot be read counts as having no such file and the
        // next one is tried.
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

const SceneDoc& PrefabLibrary::get(const std::string& name, const std::string& usedBy, const std::string& usedAt) {
    if (auto it = cache_.find(name); it != cache_.end()) return *it->second;

    if (auto it = std::find(loading_.begin(), loading_.end(), name); it != loading_.end()) {
        // With A and B loading, a request for A from B reads "A -> B -> A".
        std::string chain;
        for (; it != loading_.end(); ++it) chain += *it + " -> ";
        throw SceneError(usedBy, usedAt, "prefab", "prefab cycle: " + chain + name);
    }
    // Prefab names come from scene files, which may be downloaded: they name a file in the prefab folders and nothing else.
    if (!validName(name))
        throw SceneError(usedBy, usedAt, "prefab", briefJson(nlohmann::json(name)) + ": a prefab name may not be empty, start with \".\" or contain \"/\", \"\\\" or control characters");
    if (static_cast<int>(loading_.size()) >= SceneFile::maxPrefabDepth)
        throw SceneError(usedBy, usedAt, "prefab", "prefabs nest deeper than " + std::to_string(SceneFile::maxPrefabDepth) + " levels");
    std::filesystem::path file = find(name);
    if (file.empty()) {
        std::string where;
        for (auto& d : dirs_) where += (where.empty() ? "" : ", ") + d.string();
        throw SceneError(usedBy, usedAt, "prefab", "no prefab \"" + name + "\" in " + (where.empty() ? "no folder" : where));
    }

    // Pushed before parsing, so that a nested request for the same name is seen as a cycle.
    loading_.push_back(name);
    std::unique_ptr<SceneDoc> doc;
    try {
        doc = std::make_unique<SceneDoc>(SceneFile::parsePrefab(SceneFile::readFile(file), file.string(), *this));
    } catch (...) {
        // A failed prefab must leave the chain, or a later request would look like a cycle.
        loading_.pop_back();
        throw;
    }
    loading_.pop_back();
    // The document sits behind a pointer, so returned references survive later insertions.
    return *cache_.emplace(name, std::move(doc)).first->second;
}

} // namespace qf
