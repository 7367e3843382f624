/*
 * Prints the tutorial step tables as text, one JSON object per line, without reading or writing
 * any played flag.
 */
#include "tutorial/TutorialCommands.h"

#include "tutorial/StepMachines.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace qf {

int dumpTutorials(std::ostream& out) {
    for (const StepMachine& machine : stepMachines()) {
        for (const StepChain& chain : machine.chains) {
            int n = 0;
            for (const TutorialStep& step : chain.steps) {
                // ordered_json keeps insertion order, so the assignments below fix the key order
                // of each line.
                nlohmann::ordered_json line;
                line["restaurant"] = machine.restaurantIndex;
                line["id"] = chain.id;
                line["step"] = ++n;
                line["key"] = step.playedFlagKey();
                line["table"] = stepTextTableName(step.table);
                line["index"] = step.text;
                line["text"] = step.shownText();
                line["target"] = step.target;
                out << line.dump() << '\n';
            }
        }
    }
    // A failed write leaves the stream in a failed state, giving 1.
    return out ? 0 : 1;
}

} // namespace qf
