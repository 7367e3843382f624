// The unlock visibility rule on tiles, stoves and machines: the stored key, the default unlock,
// the sparkle on the first showing only, and keys shared by name.
#include "kitchen/RoutingHarness.h"
#include "kitchen/TappingItems.h"
#include "kitchen/UnlockRule.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace qf::test::routing {
namespace {

// One object of each class that carries the rule, with its sparkle.
struct Carrier {
    // The label appears only in the failure trace, telling which class and case a failed check
    // belongs to.
    const char* kind;
    // Adds the component and sets its two rule fields before anything reads them. The result comes
    // back as a plain Component so that one loop can drive all three classes.
    std::function<Component*(GameObject*, bool byDefault, GameObject* sparkle)> make;
    // Casts back to the concrete class without a check, so it must only be given a component built
    // by make of the same entry.
    std::function<void(Component*)> apply;
};

std::vector<Carrier> carriers() {
    return {
        {"tile",
         [](GameObject* o, bool d, GameObject* p) {
             auto* c = o->addComponent<TappingItems>();
             c->byDefaultUnlock = d;
             c->unlockParticles = p;
             return c;
         },
         [](Component* c) { static_cast<TappingItems*>(c)->DoActiveItems(); }},
        {"stove",
         [](GameObject* o, bool d, GameObject* p) {
             auto* c = o->addComponent<Stove>();
             c->byDefaultUnlock = d;
             c->unlockParticles = p;
             return c;
         },
         [](Component* c) { static_cast<Stove*>(c)->DoActiveItems(); }},
        {"machine",
         [](GameObject* o, bool d, GameObject* p) {
             auto* c = o->addComponent<Maker>();
             c->byDefaultUnlock = d;
             c->unlockParticles = p;
             return c;
         },
         [](Component* c) { static_cast<Maker*>(c)->DoActiveItems(); }},
    };
}

TEST(UnlockRuleTest, TheStoredKeyOrTheDefaultUnlockShowsTheObject) {
    struct Case {
        const char* name;
        std::optional<int> stored; // "Unlock_Item_Status" + name; nullopt: absent
        bool byDefault;
        bool shown;
    };
    // Only a stored value of exactly 1 unlocks: 2 and -1 count as locked, just like 0. The default
    // unlock wins over the stored value, so 2 with byDefault set is shown.
    const std::vector<Case> cases{
        {"absent", std::nullopt, false, false},
        {"0", 0, false, false},
        {"1", 1, false, true},
        {"2", 2, false, false},
        {"-1", -1, false, false},
        {"absent, unlocked by default", std::nullopt, true, true},
        {"2, unlocked by default", 2, true, true},
    };
    for (const Carrier& carrier : carriers()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << carrier.kind << ", " << c.name);
            // A fresh kitchen for each case keeps the stored keys apart. Otherwise the -1 of one
            // case would still be there in the next, which expects an absent key.
            RoutingKitchen k;
            GameObject* o = k.object("Sauce Tile");
            GameObject* sparkle = k.object("Sparkle", o);
            // Switched off beforehand, so an active sparkle afterwards can only come from the
            // rule.
            sparkle->setActive(false);
            // The key is the prefix followed directly by the object's name, with no separator
            // between them.
            if (c.stored) k.engine.prefs().setInt("Unlock_Item_StatusSauce Tile", *c.stored);
            Component* comp = carrier.make(o, c.byDefault, sparkle);
            carrier.apply(comp);
            EXPECT_EQ(o->activeSelf(), c.shown);
            EXPECT_EQ(sparkle->activeSelf(), c.shown);
            // The sparkle flag has its own key, the unlock key plus "Particles". A locked object
            // must leave it at 0, or the sparkle would be lost before the object is ever shown.
            EXPECT_EQ(k.engine.prefs().getInt("Unlock_Item_StatusSauce TileParticles", 0), c.shown ? 1 : 0);
            // The rule writes only the sparkle flag, never the unlock key.
            EXPECT_EQ(k.engine.prefs().getInt("Unlock_Item_StatusSauce Tile", -7), c.stored.value_or(-7));
        }
    }
}

TEST(UnlockRuleTest, TheSparklePlaysOnTheFirstShowingOnly) {
    RoutingKitchen k;
    GameObject* o = k.object("Sauce Tile");
    GameObject* sparkle = k.object("Sparkle", o);
    sparkle->setActive(false);
    auto* tile = o->addComponent<TappingItems>();
    tile->byDefaultUnlock = true;
    tile->unlockParticles = sparkle;
    // The default unlock suffices here without a stored key. This first call also sets the sparkle
    // flag that the second call finds.
    tile->DoActiveItems();
    EXPECT_TRUE(sparkle->activeSelf());
    // The next job: the sparkle has been put away and stays away.
    sparkle->setActive(false);
    // The flag is now 1, so the sparkle is left alone, while the object itself is still shown: the
    // flag has no say in visibility.
    tile->DoActiveItems();
    EXPECT_TRUE(o->activeSelf());
    EXPECT_FALSE(sparkle->activeSelf());
}

TEST(UnlockRuleTest, ObjectsWithTheSameNameShareOneKeyAndOneSparkle) {
    RoutingKitchen k;
    GameObject* first = k.object("Lemon Tile");
    GameObject* second = k.object("Lemon Tile");
    GameObject* other = k.object("Lime Tile");
    std::vector<GameObject*> sparkles;
    for (GameObject* o : {first, second, other}) {
        sparkles.push_back(k.object("Sparkle", o));
        sparkles.back()->setActive(false);
    }
    // Stored through the first object only. The second has the same name and so the same key,
    // while "Lime Tile" has a key of its own and stays locked.
    k.engine.prefs().setInt(UnlockRule::statusKey(*first), 1);
    EXPECT_EQ(UnlockRule::statusKey(*second), "Unlock_Item_StatusLemon Tile");
    // The order matters: the first object uses up the shared sparkle flag, so the second is
    // unlocked as well but its sparkle stays off.
    EXPECT_TRUE(UnlockRule::apply(*first, false, sparkles[0]));
    EXPECT_TRUE(UnlockRule::apply(*second, false, sparkles[1]));
    EXPECT_FALSE(UnlockRule::apply(*other, false, sparkles[2]));
    EXPECT_TRUE(sparkles[0]->activeSelf());
    EXPECT_FALSE(sparkles[1]->activeSelf());
    EXPECT_FALSE(other->activeSelf());
}

TEST(UnlockRuleTest, AnObjectWithoutASparkleIsStillShownAndFlagged) {
    RoutingKitchen k;
    GameObject* o = k.object("Juicer");
    // Hidden first, so the check below proves that the rule switches an object on and does not
    // merely leave it on.
    o->setActive(false);
    k.engine.prefs().setInt("Unlock_Item_StatusJuicer", 1);
    // A null sparkle is accepted, and the flag is written as if one had played.
    EXPECT_TRUE(UnlockRule::apply(*o, false, nullptr));
    EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(k.engine.prefs().getInt("Unlock_Item_StatusJuicerParticles", 0), 1);
}

} // namespace
} // namespace qf::test::routing
