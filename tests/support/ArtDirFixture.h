// A test's own art folder with its font and art libraries, removed again after the test.
#pragma once

#include "app/ArtLibrary.h"
#include "app/FontLibrary.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qf::test {

class ArtDirFixture : public ::testing::Test {
protected:
    // prefix names the folder; the process id and test name keep parallel runs apart.
    explicit ArtDirFixture(std::string prefix) : prefix_(std::move(prefix)) {}

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              (prefix_ + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        auto log = [this](const std::string& l) { logs.push_back(l); };
        fonts = std::make_unique<FontLibrary>(log);
        art = std::make_unique<ArtLibrary>(dir, *fonts, log);
    }
    void TearDown() override {
        art.reset();
        fonts.reset();
        std::filesystem::remove_all(dir);
    }

    std::filesystem::path dir;
    std::vector<std::string> logs;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<ArtLibrary> art;

private:
    std::string prefix_;
};

} // namespace qf::test
