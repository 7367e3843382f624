// Key and text table: the texts that need care, the listing behind the dump, and both dumps.
#include "state/GameConstants.h"
#include "state/GameConstantsList.h"
#include "state/GameEconomy.h"
#include "state/StateCommands.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace qf {
namespace {

using GC = GameConstants;

// These texts are compared letter for letter because names and contents often disagree, as with
// table1Octopus and its "TABLE1_STEAK". Some are keys of saved values: tidying the spelling or
// dropping the leading blank would make a lookup miss what was stored before.
TEST(GameConstants, TextsThatAreEasyToGetWrong) {
    EXPECT_EQ(GC::numberOFDeliveryOfCupCakes, " numberOFDeliveryOfCupCakesOfTheGame");
    EXPECT_EQ(GC::Good_Day, "Good Day!");
    EXPECT_EQ(GC::Hot_Summer_Cold_Winter, "Hot Summer/Cold Winter");
    EXPECT_EQ(GC::unlockTable3IceCreamStove, "UPGRADE_TABLE_3_ICE_CREAM_MAKER_");
    EXPECT_EQ(GC::upgradeTable2GramMaker, "upgradeTable2GramMaker_");
    EXPECT_EQ(GC::table1Octopus, "TABLE1_STEAK");
    EXPECT_EQ(GC::table2BreadPlate, "TABLE2_OCTOPUS_PALTE");
    // These two must remain different texts; under one shared text the ice cream and the cake
    // could not be told apart.
    EXPECT_NE(GC::table7IceCreamChocolate, GC::table7CakeChocolate);
    EXPECT_EQ(GC::table7IceCreamChocolate, "TABLE7_CHOCOLATEiCECREAM");
    EXPECT_EQ(GC::sideTargetTutorial, "UseForSidetutprial");
    EXPECT_EQ(GC::normalAnimCustomer, 2);
}

TEST(GameConstants, SharedPlayedFlagAndComposedCoinsKey) {
    // Restaurant 5's juice step and restaurant 4's coffee step count as one.
    EXPECT_EQ(GC::table5JuiceTutorial, GC::table4CofeeTutorial);
    // Because both names give this one key, marking either step as played marks the other as well.
    EXPECT_EQ(GC::table5JuiceTutorial, "isTable4CofeeTutorialPlayed");
    // The two parts are joined with nothing added between them, so the underscore that ends the
    // prefix is needed. They become std::string first because two string views cannot be joined
    // with +.
    EXPECT_EQ(std::string(GC::coinsUpgraded) + std::string(GC::upgradeTable1CakeMaker),
              "COINS_UPGRADED_UPGRADE_TABLE_1_CAKE_MAKER_");
}

// The pie, ice-cream strawberry and bowl scoop and topping flags, misspellings kept.
TEST(GameConstants, PieAndBowlPlayedFlagKeys) {
    // The field names say "Toturial" while these table 3 texts say "Tutorial", so a text cannot be
    // worked out from its field name.
    EXPECT_EQ(GC::table3IceCreamStrawberryClickedToturial, "isTable3IceCreamStrawberryClickedTutorialPlayed");
    EXPECT_EQ(GC::table3PieToturial, "table3PieCupClickedTutorialPlayed");
    EXPECT_EQ(GC::table3PieStoveToturial, "table3PieStoveTutorialPlayed");
    EXPECT_EQ(GC::table3PiePlateToturial, "table3PiePlateTutorialPlayed");
    EXPECT_EQ(GC::table3PieCreamClickedToturial, "isTable3PieCreamClickedTutorialPlayed");
    EXPECT_EQ(GC::table3PieMangoClickedToturial, "isTable3PieMangoClickedTutorialPlayed");
    EXPECT_EQ(GC::table3PieStrawberryClickedToturial, "isTable3PieStrawberryClickedTutorialPlayed");
    // The table 7 texts carry a different misspelling, "Tolturial", and mix "IceCream" with
    // "Icecream".
    EXPECT_EQ(GC::table7IceCreamPistaClickToturial, "table7IceCream_PistaClickTolturialPlayed");
    EXPECT_EQ(GC::table7IceCreamStrawberruyClickToturial, "table7IceCream_StrawberruClickTolturialPlayed");
    EXPECT_EQ(GC::table7BerriesIceCreamClickToturial, "table7BerriesIcecreamClickTolturialPlayed");
    EXPECT_EQ(GC::table7PineAppleIceCramClickToturial, "table7PineAppleIceCreamClickTolturialPlayed");
}

// The tables are read by number, so an entry added or lost shifts what follows it. Checking the
// size together with chosen positions, such as the first and last tutorial text, brings such a
// shift to light.
TEST(GameConstants, TextTablesByIndex) {
    EXPECT_EQ(GC::sideTargetText.size(), 4u);
    EXPECT_EQ(GC::sideTargetText[0], "");
    EXPECT_EQ(GC::secondChanceString.size(), 3u);
    // Side target n: sideTargetText[n] on the target screen, secondChanceString[n - 1] in the offer.
    const std::pair<std::string_view, std::string_view> bySideTarget[] = {
        {"No Customer should get ANGRY!", "You have made customer Arngry!"},
        {"No Item should BURN!", "You have burned something!"},
        {"Don't DISPOSE any item!", "You have trashed something!"},
    };
    // The blank entry 0 makes one table a place longer than the other. For n = 2,
    // sideTargetText[2] is the rule about burning and secondChanceString[1] the message for
    // breaking it.
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(GC::sideTargetText[n], bySideTarget[n - 1].first);
        EXPECT_EQ(GC::secondChanceString[n - 1], bySideTarget[n - 1].second);
    }
    EXPECT_EQ(GC::tutorialText.size(), 66u);
    EXPECT_EQ(GC::tutorialText[0], "Tap on Octupus.");
    EXPECT_EQ(GC::tutorialText[65], "Tap on Green Sauce");
    EXPECT_EQ(GC::tutorialLevel6Text.size(), 20u);
    EXPECT_EQ(GC::tutorialLevel6Text[10], "Tab on Mussels");
    EXPECT_EQ(GC::tutorialTextTable7.size(), 18u);
    EXPECT_EQ(GC::tutorialTextTable7[17], "Tap on Candies");
    EXPECT_EQ(GC::levelNumberForTutorial, (std::array<int, 6>{1, 21, 41, 81, 121, 161}));
}

// The field can be assigned at run time, so this holds only if whatever ran earlier in the same
// process has put the starting text back.
TEST(GameConstants, CheckForWatchVideoStartsAsTheRewardedVideoText) {
    EXPECT_EQ(GC::checkForWatchVideo, "CheckForRewardedVideo");
}

// Every text field declared in the header appears in the listing, in order, and nothing else.
TEST(GameConstants, ListingCoversEveryDeclaredField) {
    // The header is read as plain text from the source tree, so the test needs that tree at run
    // time and not just the built program.
    std::ifstream in(std::string(QF_TEST_DIR) + "/../src/state/GameConstants.h");
    ASSERT_TRUE(in);
    std::stringstream header;
    header << in.rdbuf();
    const std::string text = header.str();
    std::vector<std::string> declared;
    // Matches single string fields written as "static constexpr std::string_view name =" or
    // "static inline std::string name =". Arrays and integers do not match, and neither would a
    // field with a different layout, such as a brace initializer without the equals sign.
    const std::regex field(R"(static (?:constexpr|inline) std::(?:string_view|string) (\w+) =)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), field); it != std::sregex_iterator(); ++it)
        declared.push_back((*it)[1]);

    std::vector<std::string> listed;
    std::set<std::string> arrays;
    for (const auto& e : gameConstantEntries()) {
        // Array elements are listed one by one with their index. "tutorialText[65]" is cut at the
        // bracket and goes into the set as "tutorialText", while a name without a bracket keeps
        // its place in the ordered list.
        auto bracket = e.name.find('[');
        if (bracket == std::string::npos) listed.push_back(e.name);
        else arrays.insert(e.name.substr(0, bracket));
    }
    // This integer is listed like the texts, but the pattern above does not pick it up, so it is
    // taken out before the two lists are compared.
    listed.erase(std::remove(listed.begin(), listed.end(), "normalAnimCustomer"), listed.end());
    EXPECT_EQ(listed, declared);
    EXPECT_EQ(arrays, (std::set<std::string>{"levelNumberForTutorial", "secondChanceString", "sideTargetText",
                                             "tutorialLevel6Text", "tutorialText", "tutorialTextTable7"}));
    // The set of array names says nothing about their lengths, so the total does: 1 integer plus 3
    // + 4 + 66 + 20 + 18 + 6 array elements, 118 entries on top of the single texts.
    EXPECT_EQ(gameConstantEntries().size(), declared.size() + 1 + 3 + 4 + 66 + 20 + 18 + 6);
}

// Each line must be a complete JSON value. The parser throws on a broken or blank line, which
// fails the calling test.
std::vector<nlohmann::json> jsonLines(const std::string& text) {
    std::vector<nlohmann::json> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

TEST(StateDumps, EconomyDumpHasOneLinePerProperty) {
    std::ostringstream out;
    EXPECT_EQ(dumpEconomy(out), 0);
    auto rows = jsonLines(out.str());
    // Stops the test on a wrong count, because the loop below uses the same index for the rows and
    // the property table.
    ASSERT_EQ(rows.size(), GameEconomy::priceAndTimerPropertyCount);
    // The first line is compared as raw text, which fixes the order of the members and the blanks
    // between them; after parsing, both would be lost.
    EXPECT_EQ(out.str().substr(0, out.str().find('\n')),
              R"({"name": "PRICE_OF_TABLE_1_OCTOPUS", "key": "priceOfTable1Steak_", "default": 5})");
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& p = GameEconomy::priceAndTimerProperties[i];
        EXPECT_EQ(rows[i]["name"], std::string(p.name));
        EXPECT_EQ(rows[i]["key"], std::string(p.key));
        EXPECT_EQ(rows[i]["default"], p.defaultValue);
    }
}

TEST(StateDumps, ConstantsDumpKeepsBlanksAndEscapes) {
    std::ostringstream out;
    EXPECT_EQ(dumpConstants(out), 0);
    auto rows = jsonLines(out.str());
    ASSERT_EQ(rows.size(), gameConstantEntries().size());
    std::map<std::string, std::string> byName;
    // Array elements are found under their indexed names, such as "sideTargetText[3]".
    for (const auto& r : rows) byName[r["name"]] = r["text"];
    EXPECT_EQ(byName["numberOFDeliveryOfCupCakes"], " numberOFDeliveryOfCupCakesOfTheGame");
    EXPECT_EQ(byName["Hot_Summer_Cold_Winter"], "Hot Summer/Cold Winter");
    EXPECT_EQ(byName["sideTargetText[0]"], "");
    EXPECT_EQ(byName["sideTargetText[3]"], "Don't DISPOSE any item!");
    // Numbers are dumped as text too, so the expected value is a string.
    EXPECT_EQ(byName["levelNumberForTutorial[5]"], "161");
    EXPECT_EQ(byName["table1OctopusPlate"], "TABLE1_STEAK_PLATE");
    EXPECT_NE(out.str().find(R"({"name": "Good_Day", "text": "Good Day!"})"), std::string::npos);
}

} // namespace
} // namespace qf
