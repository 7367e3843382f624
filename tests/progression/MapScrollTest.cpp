/*
 * Checks that the scroll bar's value alone places the column: wheel, drag and scripts change the
 * value, and the next step() moves the column to match. Gestures are given to the engine before
 * the step() that reads them. An open blocker stops gestures but not scripted scrolling.
 */
#include "MapHarness.h"

#include "engine/Input.h"
#include "progression/MapScroll.h"

namespace qf::test {
namespace {

class MapScrollTest : public MapTest {
protected:
    MapScroll* scroll = nullptr;
    GameObject* column = nullptr;
    void SetUp() override {
        column = make("Column", root);
        scroll = root->addComponent<MapScroll>();
        scroll->scrollbar = levels->scrollValueBar;
        scroll->column = column;
        scroll->startY = 0.0f;
        // The column's y is the bar value times -2000, so 0.5 gives -1000 and 0.7 gives -1400.
        scroll->endY = -2000.0f;
        scroll->wheelStep = 0.05f;
        scroll->blockers = {ui->targetScreen};
        step();
    }
};

TEST_F(MapScrollTest, TheColumnFollowsTheBarWheelAndDrag) {
    levels->scrollValueBar->setValue(0.5f);
    step();
    EXPECT_FLOAT_EQ(column->transform().localPosition.y, -1000.0f);
    // Two notches of 0.05 add 0.1 to 0.5.
    engine().input().wheel(2.0f); // away from the player: on up the map
    step();
    EXPECT_NEAR(levels->scrollValueBar->value(), 0.6f, 1e-5f);
    // 200 of the 2000 units of travel take 0.1 off again.
    engine().input().drag({0.0f, 200.0f}); // pushing the column up shows earlier levels
    step();
    EXPECT_NEAR(levels->scrollValueBar->value(), 0.5f, 1e-5f);
    EXPECT_NEAR(column->transform().localPosition.y, -1000.0f, 0.01f);
    // Unclamped, this would ask for 0.5 - 5.
    engine().input().wheel(-100.0f); // held at the ends
    step();
    EXPECT_FLOAT_EQ(levels->scrollValueBar->value(), 0.0f);
    step(); // a gesture lasts one frame
    EXPECT_FLOAT_EQ(levels->scrollValueBar->value(), 0.0f);
}

TEST_F(MapScrollTest, AnOpenDialogHoldsTheMap) {
    levels->scrollValueBar->setValue(0.5f);
    ui->targetScreen->parent()->setActive(true);
    ui->targetScreen->setActive(true);
    engine().input().wheel(3.0f);
    engine().input().drag({0.0f, 500.0f});
    step();
    EXPECT_FLOAT_EQ(levels->scrollValueBar->value(), 0.5f);
    // Scripts and routines still move it.
    levels->levelScroll(0.7f);
    stepSeconds(0.3);
    EXPECT_NEAR(column->transform().localPosition.y, -1400.0f, 0.01f);
}

} // namespace
} // namespace qf::test
