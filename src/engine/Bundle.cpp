/*
 * Lists a bundle folder once and answers name lookups from that listing. open checks the folder,
 * then collects scene names and sprite files; the lookups afterwards are binary searches, so
 * scenes_ and sprites_ must stay sorted, and spriteFiles_ must match sprites_ index for index.
 */
#include "engine/Bundle.h"

#include <algorithm>
#include <map>

namespace qf {

namespace fs = std::filesystem;

std::unique_ptr<Bundle> Bundle::open(int slot, const fs::path& folder, std::string* error) {
    std::error_code ec;
    auto say = [&](std::string why) {
        if (error) *error = std::move(why);
        return nullptr;
    };
    // The error_code overloads report a failed check as false instead of throwing, so open answers
    // with null and a reason.
    if (!fs::is_directory(folder, ec)) return say("bundle folder \"" + folder.string() + "\" does not exist");
    if (!fs::is_directory(folder / "scenes", ec))
        return say("bundle folder \"" + folder.string() + "\" holds no \"scenes\" folder");

    // The constructor is private, which rules out make_unique here.
    std::unique_ptr<Bundle> b(new Bundle(slot, folder));
    for (auto& e : fs::directory_iterator(folder / "scenes", ec))
        if (e.is_regular_file() && e.path().extension() == ".json") b->scenes_.push_back(e.path().stem().string());
    std::sort(b->scenes_.begin(), b->scenes_.end());

    std::vector<fs::path> files;
    if (fs::is_directory(folder / "sprites", ec))
        for (auto& e : fs::directory_iterator(folder / "sprites", ec))
            // Only the formats the front end draws count as art, so a stray note is no sprite.
            if (e.is_regular_file() && (e.path().extension() == ".png" || e.path().extension() == ".svg"))
                files.push_back(e.path());
    // Directory order is unspecified; sorting makes the choice between files of one art name
    // repeatable.
    std::sort(files.begin(), files.end());
    // The first file of an art name wins (art.png before art.svg).
    std::map<std::string, fs::path> byArt;
    for (auto& f : files) byArt.emplace(f.stem().string(), f);
    // The map iterates in name order, so both lists are filled in step and already sorted for
    // spriteFile.
    for (auto& [art, file] : byArt) {
        b->sprites_.push_back(art);
        b->spriteFiles_.push_back(file);
    }
    return b;
}

bool Bundle::hasScene(std::string_view name) const { return std::binary_search(scenes_.begin(), scenes_.end(), name); }

fs::path Bundle::sceneFile(std::string_view name) const {
    return hasScene(name) ? folder_ / "scenes" / (std::string(name) + ".json") : fs::path();
}

fs::path Bundle::spriteFile(std::string_view art) const {
    // lower_bound gives the first name not less than art, which may be a different one, hence the
    // equality test.
    auto it = std::lower_bound(sprites_.begin(), sprites_.end(), art);
    if (it == sprites_.end() || *it != art) return {};
    return spriteFiles_[static_cast<size_t>(it - sprites_.begin())];
}

} // namespace qf
