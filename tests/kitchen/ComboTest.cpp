// The combo: counter images, the window that each serve lengthens and restarts, and the bonus coins.
#include "kitchen/KitchenScreenHarness.h"

#include "engine/Random.h"

namespace qf::test {
namespace {

class ComboTest : public KitchenScreenTest {
protected:
    int lit() const {
        int n = 0;
        for (auto& img : combo->comboCounterImages) n += img->enabled();
        return n;
    }
};

TEST_F(ComboTest, StartsWithTheBaseWindowAndNoCombo) {
    EXPECT_EQ(combo->comboCounter, 0);
    EXPECT_FLOAT_EQ(combo->timeToIncrease, 3.0f);
    EXPECT_EQ(combo->getComboCoins(), 0);
    EXPECT_EQ(lit(), 0);
}

TEST_F(ComboTest, ServesInAWindowStepUpToTheImagesAndDrawTheSeededBonus) {
    // The bonus of serve k is r x price with r drawn from 0 .. min(k, images) - 1 by the
    // engine's seeded source; replaying that source predicts every draw.
    Random replay(1);
    struct Serve {
        int price;
        int combo;   // number returned
        int images;  // lit afterwards
        float window;
    };
    const Serve serves[] = {{20, 0, 1, 5.0f}, {30, 1, 2, 7.0f}, {10, 2, 3, 9.0f}, {40, 2, 3, 9.0f}, {50, 2, 3, 9.0f}};
    int expectedCoins = 0;
    for (size_t i = 0; i < std::size(serves); ++i) {
        SCOPED_TRACE(i + 1);
        const Serve& s = serves[i];
        int returned = ui->adComboCoins(s.price);
        int counter = std::min<int>(static_cast<int>(i) + 1, 3);
        int r = replay.range(0, counter);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, counter);
        expectedCoins += r * s.price;
        EXPECT_EQ(returned, s.combo);
        EXPECT_EQ(lit(), s.images);
        EXPECT_FLOAT_EQ(combo->timeToIncrease, s.window);
        EXPECT_EQ(ui->getComboCoins(), expectedCoins);
        EXPECT_FLOAT_EQ(combo->animateCircle->fillAmount(), 1.0f) << "the circle restarts full";
        stepSeconds(1.0);
    }
    EXPECT_GT(expectedCoins, 0) << "seed 1 draws a bonus somewhere in five serves";
}

TEST_F(ComboTest, FirstServeNeverPaysABonus) {
    for (int price : {5, 50, 500}) {
        combo->comboCounter = 0;
        combo->timeToIncrease = combo->comboTimer;
        int before = combo->comboCoins;
        EXPECT_EQ(combo->doComboOn(price), 0);
        EXPECT_EQ(combo->comboCoins, before);
    }
}

TEST_F(ComboTest, WindowRunsOutFromTheLatestServeAndKeepsTheCoins) {
    ui->adComboCoins(10);
    stepSeconds(4.0); // inside the 5 s window
    ui->adComboCoins(10);
    int coins = combo->comboCoins;
    // The first serve's countdown would have ended at 5 s; it was replaced and never fires.
    stepSeconds(2.0);
    EXPECT_EQ(combo->comboCounter, 2);
    // The second window is 7 s from the second serve.
    stepSeconds(4.9);
    EXPECT_EQ(combo->comboCounter, 2);
    stepSeconds(0.2);
    EXPECT_EQ(combo->comboCounter, 0);
    EXPECT_EQ(lit(), 0);
    EXPECT_FLOAT_EQ(combo->timeToIncrease, 3.0f);
    EXPECT_EQ(combo->comboCoins, coins);
    // The next serve starts again at the first step.
    EXPECT_EQ(ui->adComboCoins(10), 0);
    EXPECT_EQ(lit(), 1);
}

TEST_F(ComboTest, CircleEmptiesOverTheWindow) {
    ui->adComboCoins(10);
    stepSeconds(2.5);
    EXPECT_NEAR(combo->animateCircle->fillAmount(), 0.5f, 0.01f);
}

TEST_F(ComboTest, FrozenGameHoldsTheWindow) {
    ui->adComboCoins(10);
    engine().time().setTimeScale(0.0f);
    stepSeconds(30.0);
    EXPECT_EQ(combo->comboCounter, 1);
    engine().time().setTimeScale(1.0f);
    stepSeconds(5.1);
    EXPECT_EQ(combo->comboCounter, 0);
}

TEST_F(ComboTest, WithoutCounterImagesNoStepIsCountedButTheWindowStillRuns) {
    combo->comboCounterImages.clear();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ui->adComboCoins(100), 0);
        EXPECT_FLOAT_EQ(combo->timeToIncrease, 3.0f);
    }
    EXPECT_EQ(combo->comboCoins, 0);
    EXPECT_EQ(combo->comboCounter, 0);
}

TEST_F(ComboTest, WithoutACircleTheWindowStillEnds) {
    combo->animateCircle = nullptr;
    ui->adComboCoins(10);
    stepSeconds(4.9);
    EXPECT_EQ(combo->comboCounter, 1);
    stepSeconds(0.2);
    EXPECT_EQ(combo->comboCounter, 0);
}

TEST_F(ComboTest, EachServePlaysTheComboSoundSoftly) {
    platform().played.clear();
    ui->adComboCoins(10);
    ASSERT_EQ(platform().played.size(), 1u);
    EXPECT_EQ(platform().played[0].clip, "combo-active");
    EXPECT_FLOAT_EQ(platform().played[0].volume, 0.3f);
}

} // namespace
} // namespace qf::test
