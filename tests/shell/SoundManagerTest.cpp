/*
 * Drives the sound service through its public calls and reads the recording platform to see which
 * clips started, on which source and how loud. Effects and music have separate switches in the
 * preferences, and the tests change those switches and the clip fields directly between calls. The
 * record of played clips is shared by all sources and grows until takePlayed empties it, so tests
 * drain it before the step they want to measure. Larger tables of member pointers pair each effect
 * method with the field it should read.
 */
#include "ShellHarness.h"

#include "state/GameConstants.h"

#include <set>

namespace qf::test {
namespace {

class SoundManagerTest : public ShellTest {
protected:
    // The step lets the service start, and the drain discards anything played by then, so each
    // test begins with an empty record.
    void SetUp() override {
        addSound();
        step();
        takePlayed();
    }
};

// One row of a switch test. When stored is false the key is left absent and value is ignored;
// plays is the expected outcome.
struct Gate {
    const char* label;
    bool stored;
    int value;
    bool plays;
};

// Only the exact value 1 turns effects on, and an absent key counts as 1. Other numbers such as 2
// or -1 mean off, so the setting must not be treated as a plain non-zero flag.
TEST_F(SoundManagerTest, EffectsPlayOnlyWhileSoundStatusIsOne) {
    const Gate gates[] = {{"absent", false, 0, true}, {"1", true, 1, true}, {"0", true, 0, false},
                          {"2", true, 2, false},      {"-1", true, -1, false}};
    for (const Gate& g : gates) {
        SCOPED_TRACE(g.label);
        prefs().reopen(); // drop what the last case stored
        if (g.stored) prefs().setInt(GameConstants::soundStatus, g.value);
        EXPECT_EQ(sounds()->isSoundOn(), g.plays);
        sounds()->buttonSound(1.0f);
        sounds()->powerUpActiveSound(1.0f);
        auto played = takePlayed(effects());
        // Two effects were requested, one from a list field and one from a single clip field, so
        // an open switch gives two clips and a closed one gives none.
        EXPECT_EQ(played.size(), g.plays ? 2u : 0u);
    }
}

TEST_F(SoundManagerTest, MusicStartsOnlyWhileMusicStatusIsOne) {
    const Gate gates[] = {{"absent", false, 0, true}, {"1", true, 1, true}, {"0", true, 0, false}, {"5", true, 5, false}};
    for (const Gate& g : gates) {
        SCOPED_TRACE(g.label);
        prefs().reopen();
        if (g.stored) prefs().setInt(GameConstants::musicStatus, g.value);
        // The same service runs through all rows, so music is stopped and the record drained
        // first; otherwise a track left playing by the previous row would blur the result.
        sounds()->stopMusic();
        takePlayed();
        sounds()->changeTrack(sounds()->mainMenuMusic);
        // The clip is replaced whatever the switch says.
        EXPECT_EQ(music()->clip, sounds()->mainMenuMusic);
        // The switch shows in the source's enabled state: with 0 or 5 stored the new clip is set,
        // but the source stays disabled and nothing plays.
        EXPECT_EQ(music()->enabled(), g.plays);
        EXPECT_EQ(takePlayed(music()), g.plays ? std::vector<std::string>{"menu-track"} : std::vector<std::string>{});
    }
}

// Every effect operation with the clip field it plays and how it picks from it.
TEST_F(SoundManagerTest, EachEffectPlaysItsOwnClipAtTheGivenVolumeWhileSoundIsOn) {
    using Op = void (SoundManager::*)(float);
    // Ties a method to the one clip field it should play. Member pointers let a single loop cover
    // the whole table, and name serves both as the clip's name and as the trace in a failure.
    struct Single {
        Op op;
        AudioClipPtr SoundManager::*clip;
        const char* name;
    };
    // The same for a field that holds several clips. When firstOnly is set the method must keep to
    // element 0; otherwise it must pick among them all.
    struct List {
        Op op;
        std::vector<AudioClipPtr> SoundManager::*clips;
        const char* name;
        bool firstOnly;
    };
    // An effect is covered only if it has a row here or in the list table, so a new effect method
    // needs one too.
    const Single singles[] = {
        {&SoundManager::coinsCountSound, &SoundManager::coinsCount, "coinsCount"},
        {&SoundManager::coinsThroughSound, &SoundManager::coinsThrough, "coinsThrough"},
        {&SoundManager::itemCookSound, &SoundManager::itemCook, "itemCook"},
        {&SoundManager::upgradeItemSound, &SoundManager::upgradeItem, "upgradeItem"},
        {&SoundManager::saladMixSound, &SoundManager::mixSalad, "mixSalad"},
        {&SoundManager::machinePressSound, &SoundManager::machinePress, "machinePress"},
        {&SoundManager::grillingSound, &SoundManager::grilling, "grilling"},
        {&SoundManager::powerUpActiveSound, &SoundManager::powerUpActive, "powerUpActive"},
        {&SoundManager::orderServeSound, &SoundManager::orderServe, "orderServe"},
        {&SoundManager::comboActiveSound, &SoundManager::comboActive, "comboActive"},
        {&SoundManager::levelButtonAppearSound, &SoundManager::levelButtonAppear, "levelButtonAppear"},
        {&SoundManager::juiceMakingSound, &SoundManager::juiceMaking, "juiceMaking"},
        {&SoundManager::itemTapSound, &SoundManager::itemTap, "itemTap"},
        {&SoundManager::wrongPickSound, &SoundManager::wrongPick, "wrongPick"},
        {&SoundManager::steamerSound, &SoundManager::steamer, "steamer"},
        {&SoundManager::pouringSound, &SoundManager::pouring, "pouring"},
        {&SoundManager::ovenDoorOpenSound, &SoundManager::ovenDoorOpen, "ovenDoorOpen"},
        {&SoundManager::ovenDoorCloseSound, &SoundManager::ovenDoorClose, "ovenDoorClose"},
        {&SoundManager::ovenSound, &SoundManager::oven, "oven"},
        {&SoundManager::itemThrowSound, &SoundManager::itemThrow, "itemThrow"},
        {&SoundManager::boilingSound, &SoundManager::boiling, "boiling"},
        {&SoundManager::placePlateSound, &SoundManager::placePlate, "placePlate"},
        {&SoundManager::fryingCompleteSound, &SoundManager::fryingComplete, "fryingComplete"},
        {&SoundManager::itemRecieveSound, &SoundManager::itemRecieve, "itemRecieve"},
        {&SoundManager::iceScrachingSound, &SoundManager::iceScraching, "iceScraching"},
        {&SoundManager::spiningSound, &SoundManager::spining, "spining"},
        {&SoundManager::spinStopedSound, &SoundManager::spinStoped, "spinStoped"},
        {&SoundManager::cakeOrPiePlaceSound, &SoundManager::cakeOrPiePlace, "cakeOrPiePlace"},
        {&SoundManager::orderGoingSound, &SoundManager::orderGoing, "orderGoing"},
        {&SoundManager::itemBurntSound, &SoundManager::itemBurnt, "itemBurnt"},
        {&SoundManager::itemPickSound, &SoundManager::itemPick, "itemPick"},
        {&SoundManager::saucePouringSound, &SoundManager::saucePouring, "saucePouring"},
        {&SoundManager::fryingSound, &SoundManager::frying, "frying"},
    };
    // The popUp field has two rows because two methods read it: popUpSound picks at random, while
    // loadOrderSound takes the first clip.
    const List lists[] = {
        {&SoundManager::buttonSound, &SoundManager::buttons, "buttons", false},
        {&SoundManager::popUpSound, &SoundManager::popUp, "popUp", false},
        {&SoundManager::popDownSound, &SoundManager::popDown, "popDown", false},
        {&SoundManager::loadOrderSound, &SoundManager::popUp, "popUp", true},
        {&SoundManager::coinsAddSound, &SoundManager::coinsAdd, "coinsAdd", false},
        {&SoundManager::coinsSubtractSound, &SoundManager::coinsSubtract, "coinsSubtract", false},
        {&SoundManager::levelCompleteSound, &SoundManager::levelComplete, "levelComplete", false},
        {&SoundManager::levelFailSound, &SoundManager::levelFail, "levelFail", false},
        {&SoundManager::sparckleSound, &SoundManager::sparckles, "sparckles", false},
        {&SoundManager::maleWaitingSound, &SoundManager::maleWaiting, "maleWaiting", false},
        {&SoundManager::maleHappySound, &SoundManager::maleHappy, "maleHappy", false},
        {&SoundManager::maleAngrySound, &SoundManager::maleAngry, "maleAngry", false},
        {&SoundManager::femaleWaitingSound, &SoundManager::femaleWaiting, "femaleWaiting", false},
        {&SoundManager::femaleHappySound, &SoundManager::femaleHappy, "femaleHappy", false},
        {&SoundManager::femaleAngrySound, &SoundManager::femaleAngry, "femaleAngry", false},
        {&SoundManager::itemUnlockSound, &SoundManager::itemUnlock, "itemUnlock", false},
        {&SoundManager::trashSound, &SoundManager::trash, "trash", false},
        {&SoundManager::clockSound, &SoundManager::clock, "clock", false},
        {&SoundManager::customerEnterSound, &SoundManager::customerEnter, "customerEnter", false},
        {&SoundManager::customerLeaveSound, &SoundManager::customerLeave, "customerLeave", false},
        {&SoundManager::itemPlacedSound, &SoundManager::itemPlaced, "itemPlaced", false},
    };
    SoundManager& s = *sounds();
    // Every field gets clips named after it before any effect plays.
    for (const Single& c : singles) s.*c.clip = clip(c.name);
    // Two clips per list are enough to tell a random pick from a fixed one. The popUp field is
    // filled twice, with the same names both times.
    for (const List& c : lists) s.*c.clips = {clip(std::string(c.name) + "#0"), clip(std::string(c.name) + "#1")};
    takePlayed();
    for (const Single& c : singles) {
        SCOPED_TRACE(c.name);
        (s.*c.op)(0.5f);
        // Counts clips on all sources, so an extra sound elsewhere fails as well. It is fatal
        // because the next line reads element 0.
        ASSERT_EQ(platform().played.size(), 1u);
        EXPECT_FLOAT_EQ(platform().played[0].volume, 0.5f);
        // Keeps only clips from the effects source, so playing on the music source would fail. The
        // call also empties the whole record for the next row.
        EXPECT_EQ(takePlayed(effects()), std::vector<std::string>{c.name});
    }
    for (const List& c : lists) {
        SCOPED_TRACE(c.name);
        std::set<std::string> seen;
        // With an even pick between two clips, the chance that 40 plays miss one of them is 2 in
        // 2^40, about 2 in a trillion.
        for (int i = 0; i < 40; ++i) {
            (s.*c.op)(1.0f);
            auto played = takePlayed(effects());
            ASSERT_EQ(played.size(), 1u);
            seen.insert(played[0]);
        }
        const std::string first = std::string(c.name) + "#0", second = std::string(c.name) + "#1";
        // Comparing whole sets checks both directions: no foreign clip was played, and each
        // expected clip turned up at least once.
        EXPECT_EQ(seen, (c.firstOnly ? std::set<std::string>{first} : std::set<std::string>{first, second}));
    }
    // Switched off only now, when all the fields in the tables hold clips, so the silence below
    // must come from the switch and not from an empty field.
    prefs().setInt(GameConstants::soundStatus, 0);
    for (const Single& c : singles) (s.*c.op)(1.0f);
    for (const List& c : lists) (s.*c.op)(1.0f);
    EXPECT_TRUE(takePlayed().empty());
}

TEST_F(SoundManagerTest, TrackChangedWhileMusicIsOffPlaysFromTheStartOnceMusicIsOn) {
    prefs().setInt(GameConstants::musicStatus, 0);
    // With music off this only places the clip on the source. playMusic takes no clip argument, so
    // the later call can play map-track only because it was remembered here.
    sounds()->changeTrack(sounds()->levelSelectionMusic);
    EXPECT_TRUE(takePlayed(music()).empty());
    prefs().setInt(GameConstants::musicStatus, 1);
    sounds()->playMusic();
    EXPECT_EQ(takePlayed(music()), std::vector<std::string>{"map-track"});
    EXPECT_TRUE(music()->isPlaying());
}

TEST_F(SoundManagerTest, StopThenPlayRestartsTheCurrentClip) {
    sounds()->changeTrack(sounds()->mainMenuMusic);
    sounds()->stopMusic();
    EXPECT_FALSE(music()->enabled());
    EXPECT_EQ(music()->clip, sounds()->mainMenuMusic); // the clip stays set
    // Removes the menu-track entry left by changeTrack, so the one checked below can only come
    // from playMusic.
    takePlayed();
    sounds()->playMusic();
    EXPECT_EQ(takePlayed(music()), std::vector<std::string>{"menu-track"});
}

TEST_F(SoundManagerTest, LoadOrderSoundAlwaysPlaysTheFirstPopUpWhilePopUpSoundPicksAmongAll) {
    sounds()->popUp = {clip("pop-a"), clip("pop-b"), clip("pop-c")};
    std::set<std::string> order, any;
    // Draining after each call keeps the two methods' clips in separate sets. With three clips and
    // 200 even picks, missing one by chance is practically impossible.
    for (int i = 0; i < 200; ++i) {
        sounds()->loadOrderSound(1.0f);
        for (auto& c : takePlayed()) order.insert(c);
        sounds()->popUpSound(1.0f);
        for (auto& c : takePlayed()) any.insert(c);
    }
    EXPECT_EQ(order, (std::set<std::string>{"pop-a"}));
    EXPECT_EQ(any, (std::set<std::string>{"pop-a", "pop-b", "pop-c"}));
}

TEST_F(SoundManagerTest, RandomPicksComeFromTheEngineRandomSource) {
    sounds()->buttons = {clip("b0"), clip("b1"), clip("b2"), clip("b3")};
    auto run = [&](uint64_t seed) {
        // Reseeding before each run restarts the engine's random sequence. Equal picks for equal
        // seeds show that the service draws from this source and keeps no random state of its own
        // that would change them.
        engine().random().seed(seed);
        std::vector<std::string> picks;
        for (int i = 0; i < 20; ++i) {
            sounds()->buttonSound(1.0f);
            for (auto& c : takePlayed()) picks.push_back(c);
        }
        return picks;
    };
    EXPECT_EQ(run(7), run(7));
    // Four clips over 20 plays allow 4^20 sequences, about a trillion, so two seeds are very
    // unlikely to agree by chance.
    EXPECT_NE(run(7), run(8));
}

// Covers the three ways a clip can be missing: a random pick from an empty list, a null single
// clip, and the first element of an empty list. No switch is stored, so sound counts as on and the
// silence comes from the missing clips alone.
TEST_F(SoundManagerTest, EmptyListsAndMissingClipsStaySilent) {
    sounds()->buttons.clear();
    sounds()->powerUpActive = nullptr;
    sounds()->popUp.clear();
    sounds()->buttonSound(1.0f);
    sounds()->powerUpActiveSound(1.0f);
    sounds()->loadOrderSound(1.0f);
    EXPECT_TRUE(takePlayed().empty());
}

TEST_F(SoundManagerTest, EffectsOverlapAtTheirVolumeAndNeverLoop) {
    // The harness gives this field no clip, so without this line the second effect would be silent
    // and the count below would fail.
    sounds()->comboActive = clip("combo");
    sounds()->buttonSound(1.0f);
    // No frame is stepped between the two effects, so both start together. The second must be
    // added beside the first at its own volume, without stopping it.
    sounds()->comboActiveSound(0.3f);
    ASSERT_EQ(platform().played.size(), 2u);
    EXPECT_FLOAT_EQ(platform().played[1].volume, 0.3f);
    EXPECT_FALSE(platform().played[0].loop);
    EXPECT_TRUE(platform().stopped.empty()); // nothing cut the first
}

TEST_F(SoundManagerTest, OneLiveServiceReachedByBothNamesAndALaterCopyGoes) {
    SoundManager* first = sounds();
    EXPECT_EQ(SoundManager::_instance, first);
    EXPECT_EQ(SoundManager::instance, first);
    // Held through a Ref, which tests false once the object is destroyed; a raw pointer could not
    // show that.
    Ref<GameObject> second = make("Second Sound Manager");
    second->addComponent<SoundManager>();
    // The duplicate starts and is gone by the end of this frame, and the instance pointer must
    // still name the first service.
    step();
    EXPECT_FALSE(second);
    EXPECT_EQ(SoundManager::instance, first);
    EXPECT_TRUE(first->gameObject()->persistent());
    // Clearing the scene spares persistent objects, which is what keeps the service and its static
    // pointers valid from one scene to the next.
    engine().clearScene();
    EXPECT_EQ(SoundManager::instance, first); // survives a scene change
}

} // namespace
} // namespace qf::test
