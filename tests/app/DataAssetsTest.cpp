// Every sprite and sound the game ships must load: broken art or a bad clip fails here, not in play.
#if QF_WINDOW
#include "app/ArtLibrary.h"
#include "app/FontLibrary.h"
#include "app/SoundOutput.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace qf {
namespace {

namespace fs = std::filesystem;

// Looks only at the top level of data/<folder>, in no particular order. A missing folder gives an
// empty list, so a loop over it checks nothing and does not fail.
std::vector<fs::path> filesIn(const char* folder) {
    std::vector<fs::path> out;
    fs::path dir = fs::path(QF_DATA_DIR) / folder;
    if (!fs::exists(dir)) return out;
    for (auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) out.push_back(e.path());
    return out;
}

TEST(DataAssetsTest, EverySpriteDeclaresItsSizeAndDraws) {
    // Both libraries report into this list through a lambda that refers to it, so it is declared
    // before them and outlives them.
    std::vector<std::string> logs;
    auto log = [&](const std::string& l) { logs.push_back(l); };
    FontLibrary fonts(log);
    ArtLibrary art(fs::path(QF_DATA_DIR) / "sprites", fonts, log);
    for (const fs::path& file : filesIn("sprites")) {
        SCOPED_TRACE(file.string());
        if (file.filename() == "THIRD-PARTY-NOTICES.md") continue; // the art's licences, beside it
        EXPECT_TRUE(file.extension() == ".png" || file.extension() == ".svg") << "only PNG and SVG are drawn";
        // Starting from zero makes the size checks below fail as well when the file's size cannot
        // be read and these stay untouched.
        float w = 0, h = 0;
        EXPECT_TRUE(ArtLibrary::artFileSize(file, w, h));
        EXPECT_GT(w, 0.0f);
        EXPECT_GT(h, 0.0f);
        std::string key;
        // Art is asked for by file name without its extension, here at 64 by 64, so this goes
        // through the lookup by name and not just the file.
        EXPECT_NE(art.art(file.stem().string(), 64, 64, key), nullptr);
    }
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(logs.empty()) << logs.front();
}

// Copied art carries its licence: every file the art tool wrote is named in the notice beside it.
TEST(DataAssetsTest, EveryCopiedSpriteIsInTheThirdPartyNotice) {
    std::ifstream in(fs::path(QF_DATA_DIR) / "sprites" / "THIRD-PARTY-NOTICES.md");
    ASSERT_TRUE(in) << "data/sprites/THIRD-PARTY-NOTICES.md is missing";
    std::string notice((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(notice.find("MIT License"), std::string::npos);
    // Counts the files compared, so that the test fails when no sprite carries the marker instead
    // of passing with nothing checked.
    int copied = 0;
    for (const fs::path& file : filesIn("sprites")) {
        if (file.extension() != ".svg") continue;
        std::ifstream svg(file);
        std::string first;
        std::getline(svg, first);
        // rfind with position 0 can match only at the very start, which makes it a "starts with"
        // test. An SVG without this marker on its first line is skipped.
        if (first.rfind("<!-- tools/art.py:", 0) != 0) continue;
        ++copied;
        // The backquotes belong to the search, so a sprite called cup is not covered by a notice
        // that only lists `cupcake`.
        EXPECT_NE(notice.find("`" + file.stem().string() + "`"), std::string::npos) << file;
    }
    EXPECT_GT(copied, 0);
}

TEST(DataAssetsTest, TheDisplayFontOpensAndShipsWithItsLicence) {
    std::vector<std::string> logs;
    FontLibrary fonts([&](const std::string& l) { logs.push_back(l); });
    ASSERT_TRUE(fonts.hasDisplayFont());
    EXPECT_NE(fonts.font(48, 2), nullptr);
    std::ifstream in(fs::path(QF_DATA_DIR) / "fonts" / "OFL.txt");
    std::string licence((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(licence.find("SIL Open Font License"), std::string::npos);
    EXPECT_TRUE(logs.empty()) << logs.front();
}

TEST(DataAssetsTest, EverySoundIsAReadableClip) {
    for (const fs::path& file : filesIn("sounds")) {
        SCOPED_TRACE(file.string());
        EXPECT_EQ(file.extension(), ".wav");
        // A clip of zero length fails just as an unreadable one does.
        EXPECT_GT(SoundOutput::wavSeconds(file), 0.0f);
    }
}

} // namespace
} // namespace qf
#endif
