// Command-line dumps of the economy and key tables, and the level-document check.
#pragma once

#include "state/LevelDocumentChecker.h"

#include <cstddef>
#include <filesystem>
#include <iosfwd>

namespace qf {

// One JSON line per price and station-time property: {"name": ..., "key": ..., "default": ...}.
// Returns the process exit code.
int dumpEconomy(std::ostream& out);

// One JSON line per key-table entry: {"name": ..., "text": ...}; array elements as "name[i]".
int dumpConstants(std::ostream& out);

// Level documents are about a megabyte; the checker reads no more than this of a file.
inline constexpr std::size_t maxLevelDocumentBytes = std::size_t(16) << 20;

// Checks a level-definition document; a file whose stem starts with "Event" is the event's.
// Prints one line per breach with its level and job, then a summary line.
// Returns 0 when clean, 1 when breaches were found, 2 when the file cannot be read or parsed.
int checkLevelsFile(const std::filesystem::path& file, std::ostream& out, const DishValidator& validator = {});

} // namespace qf
