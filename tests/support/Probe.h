// A component that writes each lifecycle hook it receives into a shared log, for order tests.
#pragma once

#include "engine/Component.h"

#include <string>
#include <vector>

namespace qf::test {

using HookLog = std::vector<std::string>;

// Entries read "<label>.<hook>", e.g. "a.awake"; add with addComponent<Probe>(log, "a")
// so the log is wired before the first hook runs.
class Probe : public Component {
public:
    Probe() = default;
    Probe(HookLog& l, std::string name) : log(&l), label(std::move(name)) {}

    HookLog* log = nullptr;
    std::string label;

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

protected:
    void note(const char* hook) {
        if (log) log->push_back(label + "." + hook);
    }
};

// Position of an entry in the log, or -1.
inline int indexOf(const HookLog& log, const std::string& entry) {
    for (size_t i = 0; i < log.size(); ++i)
        if (log[i] == entry) return static_cast<int>(i);
    return -1;
}

} // namespace qf::test
