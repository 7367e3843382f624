// Command-line dumps of the dish catalogue for designers and QA.
#pragma once

#include <iosfwd>

namespace qf {

// One JSON line per dish in catalogue order: {"id": ..., "restaurant": 0-6, "keys": [...]}.
// Returns the process exit code.
int dumpCatalogue(std::ostream& out);

} // namespace qf
