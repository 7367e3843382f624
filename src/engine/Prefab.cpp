#include "engine/Prefab.h"

#include <algorithm>

namespace qf {

PrefabLibrary::PrefabLibrary(std::vector<std::filesystem::path> dirs) : dirs_(std::move(dirs)) {}

std::filesystem::path PrefabLibrary::find(const std::string& name) const {
    if (name.empty()) return {};
    for (auto& d : dirs_) {
        std::filesystem::path p = d / (name + ".json");
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

const SceneDoc& PrefabLibrary::get(const std::string& name, const std::string& usedBy, const std::string& usedAt) {
    if (auto it = cache_.find(name); it != cache_.end()) return *it->second;

    if (auto it = std::find(loading_.begin(), loading_.end(), name); it != loading_.end()) {
        std::string chain;
        for (; it != loading_.end(); ++it) chain += *it + " -> ";
        throw SceneError(usedBy, usedAt, "prefab", "prefab cycle: " + chain + name);
    }
    std::filesystem::path file = find(name);
    if (file.empty()) {
        std::string where;
        for (auto& d : dirs_) where += (where.empty() ? "" : ", ") + d.string();
        throw SceneError(usedBy, usedAt, "prefab", "no prefab \"" + name + "\" in " + (where.empty() ? "no folder" : where));
    }

    loading_.push_back(name);
    std::unique_ptr<SceneDoc> doc;
    try {
        doc = std::make_unique<SceneDoc>(SceneFile::parsePrefab(SceneFile::readFile(file), file.string(), *this));
    } catch (...) {
        loading_.pop_back();
        throw;
    }
    loading_.pop_back();
    return *cache_.emplace(name, std::move(doc)).first->second;
}

} // namespace qf
