// Base of restaurant 1's stoves: the shared cook chain in the restaurants' form, reached
// through the restaurant's stove manager.
#pragma once

#include "kitchen/Stove.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace qf {

class Table1_StoveManager;

class Table1_Stove : public Stove {
    QF_COMPONENT(Table1_Stove)
public:
    Table1_Stove();
    ~Table1_Stove() override;

    Ref<Table1_StoveManager> stoveManager;

    void visitFields(FieldVisitor& v) override;

protected:
    // What both stove kinds do with their own keys and times.
    void receive(GameObject* item);
    // Opens when the stored unlock value reaches unlockedNumber; level 1 never burns.
    void refreshStove(std::string_view unlockKey);
    void applyTimes(int cookSeconds, int burnSeconds);
    // The id of the level being played, from a table of (level, id); nothing on other levels.
    void sendTutorialId(std::initializer_list<std::pair<int, std::string_view>> ids);
};

} // namespace qf
