/*
 * Writes two tables as one JSON object per line, and checks a level document on disk, reporting to
 * the given stream. The dumps return 0, or 1 when the stream has failed. The check returns 2 when
 * the file cannot be taken as a JSON document, 1 when it has breaches and 0 when it has none.
 */
#include "state/StateCommands.h"

#include "state/GameConstantsList.h"
#include "state/GameEconomy.h"

#include "engine/Json.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

namespace qf {

namespace {

// The result already carries its quotes, so callers add none.
std::string jsonString(std::string_view text) { return nlohmann::json(std::string(text)).dump(); }

// Zero means "as a whole" at each step: level 12 with job 0 gives "level 12", with job 3 "level 12
// job 3".
std::string location(const LevelBreach& b) {
    if (b.level == 0) return "document";
    std::string at = "level " + std::to_string(b.level);
    if (b.job > 0) at += " job " + std::to_string(b.job);
    return at;
}

} // namespace

int dumpEconomy(std::ostream& out) {
    for (const EconomyProperty& p : GameEconomy::priceAndTimerProperties)
        out << "{\"name\": " << jsonString(p.name) << ", \"key\": " << jsonString(p.key)
            << ", \"default\": " << p.defaultValue << "}\n";
    // A failed write leaves the stream in its failed state, so one test after the loop covers the
    // lines before it.
    return out ? 0 : 1;
}

int dumpConstants(std::ostream& out) {
    for (const GameConstantEntry& e : gameConstantEntries())
        out << "{\"name\": " << jsonString(e.name) << ", \"text\": " << jsonString(e.text) << "}\n";
    return out ? 0 : 1;
}

int checkLevelsFile(const std::filesystem::path& file, std::ostream& out, const DishValidator& validator) {
    const std::string name = file.string();
    // A folder, a device or a pipe is no document; and no document is read past a bound size.
    std::error_code ec;
    // The error_code overload reports failure without throwing, and the one status answers all the
    // type tests below.
    const auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) {
        out << name << ": cannot be read\n";
        return 2;
    }
    if (std::filesystem::is_directory(status)) {
        out << name << ": is a folder, not a level document\n";
        return 2;
    }
    if (!std::filesystem::is_regular_file(status)) {
        out << name << ": is not a regular file, not a level document\n";
        return 2;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        out << name << ": cannot be read\n";
        return 2;
    }
    // The extra byte tells a file of exactly the limit from a larger one, without asking for its
    // size.
    std::string text(maxLevelDocumentBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets eofbit and failbit, so testing the stream itself would
    // reject ordinary documents; only badbit means a read error.
    if (in.bad()) {
        out << name << ": cannot be read\n";
        return 2;
    }
    // Cuts the unused zero padding, which would otherwise fail the size test and reach the parser.
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > maxLevelDocumentBytes) {
        out << name << ": is larger than " << (maxLevelDocumentBytes >> 20) << " MB, not a level document\n";
        return 2;
    }
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3); // the resource loader drops it too
    nlohmann::json document;
    try {
        document = parseStrict<nlohmann::json>(text);
    } catch (const JsonError& e) {
        out << name << ": does not parse as JSON: " << e.what() << "\n";
        return 2;
    }
    // The file name alone picks the rules, so renaming a document can change its result.
    const LevelDocumentKind kind = LevelDocumentChecker::kindOfDocument(file.stem().string());
    const auto breaches = LevelDocumentChecker(kind, validator).check(document);
    for (const LevelBreach& b : breaches) out << name << ": " << location(b) << ": " << b.message << "\n";
    // Repeats the shape tests because check() reports a wrong root and returns normally.
    const bool hasLevels = document.is_array() && !document.empty() && document[0].is_array();
    // Element 0 is not counted: 41 elements make 40 levels. The size test keeps the unsigned
    // subtraction from wrapping on an empty array.
    const std::size_t levels = hasLevels && document[0].size() > 1 ? document[0].size() - 1 : 0;
    out << name << ": " << (kind == LevelDocumentKind::Event ? "event" : "regular") << " document, " << levels
        << " levels, " << breaches.size() << (breaches.size() == 1 ? " breach" : " breaches") << "\n";
    return breaches.empty() ? 0 : 1;
}

} // namespace qf
