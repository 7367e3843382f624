/*
 * Turns a resource name into a file under one folder and reads it whole. The existence check and
 * the loader share one lookup, so they agree on which names are accepted and which extension wins.
 * Nothing is cached, so each call goes to the disk again.
 */
#include "engine/TextResources.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace qf {

namespace fs = std::filesystem;

namespace {

std::string quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// Names may reach into subfolders, but never out of the resource folder.
bool acceptable(std::string_view name) {
    // A NUL inside the name would cut the path short at the operating system, which would then
    // open something other than what was checked.
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    fs::path p{std::string(name)};
    if (p.is_absolute()) return false;
    // Compared part by part, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

} // namespace

fs::path TextResources::defaultDir() { return fs::path(QF_DATA_DIR) / "resources"; }

TextResources::TextResources(fs::path dir) : dir_(std::move(dir)) {}

fs::path TextResources::find(std::string_view name) const {
    if (!acceptable(name)) return {};
    // With an error_code a failed file query counts as "no such file" instead of throwing.
    std::error_code ec;
    for (const char* extension : {".json", ".txt"}) {
        fs::path file = dir_ / (std::string(name) + extension);
        if (fs::is_regular_file(file, ec)) return file;
    }
    return {};
}

std::string TextResources::load(std::string_view name) const {
    // find() refuses bad names too, but its empty path would be reported below as "not found".
    if (!acceptable(name)) throw ResourceError("Text resource " + quoted(name) + " has an invalid name");
    fs::path file = find(name);
    if (file.empty())
        throw ResourceError("Text resource " + quoted(name) + " not found in " + dir_.string() + " (no " +
                            std::string(name) + ".json or " + std::string(name) + ".txt)");
    std::ifstream in(file, std::ios::binary);
    std::string result;
    if (in) result.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad())
        throw ResourceError("Text resource " + quoted(name) + " cannot be read from " + file.string());
    if (result.starts_with("\xEF\xBB\xBF")) result.erase(0, 3);
    return result;
}

bool TextResources::exists(std::string_view name) const { return !find(name).empty(); }

} // namespace qf
