// Command-line dump of the tutorial step machines, for reviewing texts, keys and targets.
#pragma once

#include <iosfwd>

namespace qf {

// One JSON line per step, machines in restaurant order and chains in table order:
// {"restaurant": 0-6, "id", "step": 1.., "key", "table", "index", "text", "target"}.
// Returns the process exit code.
int dumpTutorials(std::ostream& out);

} // namespace qf
