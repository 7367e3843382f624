/*
 * Exercises the desktop layer without touching the desktop. Links go first through the static
 * filter, then through a headless instance whose captured logs and links are read back. Sounds are
 * looked up and requested with no device open, so those calls show only clip lookup and logging,
 * and clip lengths are read from the files and handed to the sprite library.
 */
#include "app/DesktopPlatform.h"
#include "app/SoundOutput.h"
#include "engine/SpriteLibrary.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

TEST(DesktopPlatform, OnlyWebAndMailLinksReachTheBrowser) {
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme matches in upper case too, a scheme with nothing after it fails, and a line break
    // spoils an otherwise good web address.
    const Case cases[] = {
        {"https://example.invalid/store?id=1&x=2", true},
        {"HTTP://example.invalid", true},
        {"mailto:support@example.invalid", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"--help", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"https://example.invalid/\nsecond line", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(DesktopPlatform::isOpenableLink(c.url), c.opens) << c.url;
}

TEST(DesktopPlatform, HeadlessRunsLogLinksInsteadOfOpeningThem) {
    DesktopPlatform::Options o;
    o.openLinks = false;
    o.capture = true;
    o.logToStderr = false;
    DesktopPlatform p(o, nullptr);
    p.openURL("https://example.invalid/privacy");
    p.openURL("file:///etc/passwd");
    auto logs = p.takeLogs();
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_NE(logs[0].find("not opened in a headless run"), std::string::npos);
    EXPECT_NE(logs[1].find("only http, https and mailto"), std::string::npos);
    // Both requests are recorded, the refused one included. Taking the links empties that list,
    // while the history returned by links keeps its two entries.
    EXPECT_EQ(p.takeLinks().size(), 2u);
    EXPECT_TRUE(p.takeLinks().empty());
    EXPECT_EQ(p.links().size(), 2u);
    EXPECT_FALSE(p.quitRequested());
    p.quit();
    EXPECT_TRUE(p.quitRequested());
}

TEST(SoundOutput, ClipsComeFromTheSoundsFolderAndMissingOnesAreSaidOnce) {
    std::vector<std::string> logs;
    SoundOutput sound(QF_DATA_DIR "/sounds", [&](const std::string& l) { logs.push_back(l); });
    EXPECT_FALSE(sound.findClip("demo_tap").empty());
    EXPECT_TRUE(sound.findClip("../sounds/demo_tap").empty());
    EXPECT_TRUE(sound.findClip("").empty());
    int channel = 0;
    // No device opened: nothing is heard, nothing fails.
    sound.play(&channel, "demo_tap", 1.0f, false);
    sound.play(&channel, "no_such_clip", 1.0f, true);
    // A second request with other arguments must not log again.
    sound.play(&channel, "no_such_clip", 0.5f, false);
    sound.stop(&channel);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("missing clip 'no_such_clip'"), std::string::npos);
}

TEST(SoundOutput, ClipLengthsComeFromTheFiles) {
    EXPECT_NEAR(SoundOutput::wavSeconds(QF_DATA_DIR "/sounds/demo_tap.wav"), 0.12f, 0.001f);
    // A file that is not a WAV yields length zero.
    EXPECT_EQ(SoundOutput::wavSeconds(QF_DATA_DIR "/sprites/demo_star.svg"), 0.0f);
    SpriteLibrary lib;
    EXPECT_GT(SoundOutput::registerClipLengths(QF_DATA_DIR "/sounds", lib), 0);
    EXPECT_NEAR(lib.clip("demo_tap")->length, 0.12f, 0.001f);
}

} // namespace
} // namespace qf
