// The seven tutorial step machines as constant tables: per id, the chain of steps it walks.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qf {

// Which text table of GameConstants a step's text index reads.
enum class StepTextTable : uint8_t { tutorialText, tutorialLevel6Text, tutorialTextTable7, sideTargetText };

struct TutorialStep {
    // The played-flag key is these parts joined with nothing between; unused parts are empty.
    std::array<std::string_view, 4> key{};
    StepTextTable table = StepTextTable::tutorialText;
    int text = 0;
    // Index into the overlay's step targets.
    int target = 0;
    // Read and written straight in the preference store rather than through the economy.
    bool direct = false;

    std::string playedFlagKey() const;
    // Empty when the index is outside its table.
    std::string_view shownText() const;
};

struct StepChain {
    std::string_view id;
    std::span<const TutorialStep> steps;
};

struct StepMachine {
    int restaurantIndex; // the economy's gpNumber that selects it
    std::string_view name;
    // Step targets its kitchen scene provides (0 to targetCount - 1).
    int targetCount;
    std::span<const StepChain> chains;

    // Null for an id the machine does not know.
    const StepChain* find(std::string_view id) const;
};

// All seven, by restaurant index 0 to 6.
std::span<const StepMachine> stepMachines();
// Null outside 0 to 6.
const StepMachine* stepMachine(int restaurantIndex);

std::string_view stepTextTableName(StepTextTable table);
// The size of a text table.
int stepTextTableSize(StepTextTable table);

} // namespace qf
