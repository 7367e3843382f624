// The table's customer counter is a scene value: at the top of its range a send stops there.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "kitchen/Table.h"

#include <gtest/gtest.h>

#include <climits>

namespace qf {
namespace {

// The send is the table's own step; reached through a member pointer, as a derived class may.
struct TableAccess : Table {
    static auto send() { return &TableAccess::sendCutomer; }
};

TEST(TableCounter, ACounterAtTheTopOfItsRangeSendsNoOneAndStaysThere) {
    Engine engine;
    Table* table = engine.createObject("Table")->addComponent<Table>();
    table->customerCounter = INT_MAX; // as a scene may set it
    (table->*TableAccess::send())();
    EXPECT_EQ(table->customerCounter, INT_MAX);
}

} // namespace
} // namespace qf
