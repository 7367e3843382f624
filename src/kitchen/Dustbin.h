// The kitchen's bin: thrown items fly into it, then vanish or, for serving items, empty themselves.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace qf {

class GameObject;
class Table;

class Dustbin : public Component {
    QF_COMPONENT(Dustbin)
public:
    Dustbin();
    ~Dustbin() override;

    Ref<Table> table;

    static constexpr float flightTime = 0.3f;

    void trashItem(GameObject* item);
    // Counts "Out of Coins" while the job has earned nothing.
    void playWithAchievmentsORMissions();

    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
