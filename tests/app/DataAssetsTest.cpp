// Every sprite and sound the game ships must load: broken art or a bad clip fails here, not in play.
#if QF_WINDOW
#include "app/ArtLibrary.h"
#include "app/FontLibrary.h"
#include "app/SoundOutput.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qf {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> filesIn(const char* folder) {
    std::vector<fs::path> out;
    fs::path dir = fs::path(QF_DATA_DIR) / folder;
    if (!fs::exists(dir)) return out;
    for (auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) out.push_back(e.path());
    return out;
}

TEST(DataAssetsTest, EverySpriteDeclaresItsSizeAndDraws) {
    std::vector<std::string> logs;
    auto log = [&](const std::string& l) { logs.push_back(l); };
    FontLibrary fonts(log);
    ArtLibrary art(fs::path(QF_DATA_DIR) / "sprites", fonts, log);
    for (const fs::path& file : filesIn("sprites")) {
        SCOPED_TRACE(file.string());
        EXPECT_TRUE(file.extension() == ".png" || file.extension() == ".svg") << "only PNG and SVG are drawn";
        float w = 0, h = 0;
        EXPECT_TRUE(ArtLibrary::artFileSize(file, w, h));
        EXPECT_GT(w, 0.0f);
        EXPECT_GT(h, 0.0f);
        std::string key;
        EXPECT_NE(art.art(file.stem().string(), 64, 64, key), nullptr);
    }
    EXPECT_TRUE(logs.empty()) << logs.front();
}

TEST(DataAssetsTest, EverySoundIsAReadableClip) {
    for (const fs::path& file : filesIn("sounds")) {
        SCOPED_TRACE(file.string());
        EXPECT_EQ(file.extension(), ".wav");
        EXPECT_GT(SoundOutput::wavSeconds(file), 0.0f);
    }
}

} // namespace
} // namespace qf
#endif
