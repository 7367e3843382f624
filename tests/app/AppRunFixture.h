// A fixture that runs the whole command line in a fresh temporary folder and keeps what it printed.
#pragma once

#include "app/Application.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace qf {

class AppRunFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id, suite name and test name all go into the path, so two test processes
        // running side by side, or two suites with a test of the same name, do not share a folder.
        dir = std::filesystem::temp_directory_path() /
              ("qf-app-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    int run(std::vector<std::string> args) {
        // Emptying both streams first means out and err hold the last run only; a test that
        // compares two runs must copy the first text before it calls run again.
        out.str("");
        err.str("");
        return Application::run(args, out, err);
    }
    std::filesystem::path write(const std::string& name, const std::string& text) {
        std::filesystem::path p = dir / name;
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the path is handed back.
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    std::string saves() const { return (dir / "saves").string(); }

    std::filesystem::path dir;
    std::ostringstream out, err;
};

} // namespace qf
