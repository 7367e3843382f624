/*
 * Checks the gates that hold back groups of map nodes until enough keys or, on the event map,
 * letters are held. A test builds a gate with its hidden nodes, writes the held amount into the
 * preferences and runs the status pass. The pass either shows the count or opens the gate, records
 * that in the preferences and brings the nodes to their points. A later pass reads that record and
 * puts the nodes in place without the flight.
 */
#include "MapHarness.h"

#include "engine/PreferenceStore.h"

namespace qf::test {
namespace {

// One helper serves both kinds of gate, so key gates and letter gates are wired alike apart from
// their counter, their text and the list they join.
class GatesTest : public MapTest {
protected:
    // A gate over nodes first..last, hidden as the scene keeps them, with a point per node.
    template <class G = Gift>
    G* addGate(int number, int required, int first, int last) {
        GameObject* o = make("Gate " + std::to_string(number), root);
        o->addComponent<Image>();
        o->addComponent<Button>();
        auto* g = o->addComponent<G>();
        g->giftNumber = number;
        g->openGiftSprite = sprite("gate-open");
        // Both ends are included, and a first above last gives a gate without nodes.
        for (int n = first; n <= last; ++n) {
            // The event gate needs EventLevel nodes. Both branches of the conditional must have
            // one type, hence the cast to Level*.
            auto* node = std::is_same_v<G, EventGift> ? static_cast<Level*>(addNode<EventLevel>(n)) : addNode(n);
            node->gameObject()->setActive(false);
            // Nodes wait small at the gate; opening has to bring them back to full size.
            node->gameObject()->transform().localScale = {0.3f, 0.3f};
            g->levels.emplace_back(node->gameObject());
            GameObject* point = make("Point", root);
            // The height is 100 times the node number, so node 21 must land at y = 2100, which the
            // tests check.
            point->transform().setPosition({0.0f, 100.0f * static_cast<float>(n)});
            g->levelPositions.emplace_back(point);
        }
        if constexpr (std::is_same_v<G, EventGift>) {
            g->lettersRequired = required;
            g->eventGiftName = "EVENT_1";
            // The text sits inside a panel because a letter gate hides the text's parent when it
            // opens.
            g->lettersText = make("Count", make("Panel", o))->addComponent<Text>();
            gifts->eventGifts.emplace_back(g);
        } else {
            g->keysRequired = required;
            g->keysText = make("Count", o)->addComponent<Text>();
            gifts->gift.emplace_back(g);
        }
        return g;
    }
};

TEST_F(GatesTest, AClosedGateCountsKeysHeldFromZero) {
    Gift* g = addGate(1, 10, 21, 22);
    prefs().setInt(GameConstants::keyValue, 4);
    gifts->updateGiftStatus();
    EXPECT_EQ(g->keysText->text, "4/10");
    EXPECT_TRUE(g->gameObject()->activeSelf());
    EXPECT_FALSE(g->levels[0]->activeSelf());
    // Zero held must be written out as "0/10" and replace the earlier "4/10".
    prefs().setInt(GameConstants::keyValue, 0);
    gifts->updateGiftStatus();
    EXPECT_EQ(g->keysText->text, "0/10");
}

TEST_F(GatesTest, EqualKeysOpenTheGateOnceWithNodesArrivingInTurn) {
    Gift* g = addGate(1, 3, 21, 22);
    // Three held for three required: reaching the number is enough, it need not be exceeded.
    prefs().setInt(GameConstants::keyValue, 3);
    prefs().setInt(GameConstants::levelNumber, 20);
    gifts->updateGiftStatus();
    EXPECT_EQ(prefs().getInt("isThisGiftWithNmaeOpen1"), 1);
    EXPECT_EQ(g->gameObject()->getComponent<Image>()->sprite->name, "gate-open");
    EXPECT_TRUE(g->levels[0]->activeSelf());
    // The first flight is over after about half a second while the second node has not landed yet.
    // isGiftOpened turns true per node on landing, and the gate hides itself after the last one.
    stepSeconds(0.52);
    EXPECT_NEAR(g->levels[0]->transform().position().y, 2100.0f, 0.01f);
    EXPECT_TRUE(g->levels[0]->getComponent<Level>()->isGiftOpened);
    EXPECT_FALSE(g->levels[1]->getComponent<Level>()->isGiftOpened);
    // Node 21 is current: it draws itself as such when it lands.
    EXPECT_EQ(g->levels[0]->getComponent<Level>()->selfImage->sprite->name, "current");
    stepSeconds(0.5);
    EXPECT_TRUE(g->levels[1]->getComponent<Level>()->isGiftOpened);
    EXPECT_FALSE(g->gameObject()->activeSelf());
}

TEST_F(GatesTest, AnOpenedGateStandsOpenAtOnceOnLaterVisits) {
    Gift* g = addGate(2, 3, 21, 21);
    g->levels[0]->getComponent<Level>()->isAutoKeyAdded = true;
    prefs().setInt(GameConstants::keyValue, 5);
    // The record that an earlier visit left, so no flight is played and the checks follow with no
    // step in between.
    prefs().setInt("isThisGiftWithNmaeOpen2", 1);
    prefs().setInt(GameConstants::levelNumber, 21);
    gifts->updateGiftStatus();
    EXPECT_FALSE(g->gameObject()->activeSelf());
    EXPECT_TRUE(g->levels[0]->activeSelf());
    EXPECT_NEAR(g->levels[0]->transform().position().y, 2100.0f, 0.01f);
    EXPECT_FLOAT_EQ(g->levels[0]->transform().localScale.x, 1.0f) << "full size, not as small as it waited at the gate";
    // A done node behind a gate grants its key once the level is done.
    EXPECT_EQ(prefs().getInt("GotKeyOfLevel21"), 1);
    // Level 21 is done and its node adds its key by itself, so 5 becomes 6 during the same pass.
    EXPECT_EQ(prefs().getInt(GameConstants::keyValue), 6);
}

TEST_F(GatesTest, AGateWithoutNodesGoesAtOnce) {
    // The range 1..0 is empty. With no last node to land, the gate has to go without waiting for
    // one.
    Gift* g = addGate(3, 0, 1, 0);
    gifts->updateGiftStatus();
    step();
    EXPECT_FALSE(g->gameObject()->activeSelf());
}

TEST_F(GatesTest, AnOpenLetterGateKeepsItsOpenFaceAndTakesNoTaps) {
    EventGift* g = addGate<EventGift>(1, 2, 11, 11);
    prefs().setString(GameConstants::isEventSelected, GameConstants::eventSelectedYes);
    prefs().setInt("LetterValueOfEventsEVENT_1", 1);
    gifts->updateLetterGiftStatus();
    EXPECT_EQ(g->lettersText->text, "1/2");
    prefs().setInt("LetterValueOfEventsEVENT_1", 2);
    gifts->updateLetterGiftStatus();
    // The key ends in the event name followed by the gate number, so "EVENT_1" and 1 read as
    // "EVENT_11".
    EXPECT_EQ(prefs().getInt("isThisEventGiftWithNmaeOpenEVENT_11"), 1);
    EXPECT_FALSE(g->gameObject()->getComponent<Button>()->interactable);
    stepSeconds(0.6);
    // Unlike a key gate, which hides itself, this one stays on the map with its open sprite and
    // only its counter panel goes.
    EXPECT_TRUE(g->gameObject()->activeSelf());
    EXPECT_EQ(g->gameObject()->getComponent<Image>()->sprite->name, "gate-open");
    EXPECT_FALSE(g->lettersText->gameObject()->parent()->activeSelf());
    // Next visit: in place at once, still open and still untappable.
    gifts->updateLetterGiftStatus();
    EXPECT_TRUE(g->levels[0]->activeSelf());
    EXPECT_FALSE(g->gameObject()->getComponent<Button>()->interactable);
}

} // namespace
} // namespace qf::test
