#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/App.hpp"
#include "tests/support/TempFolder.hpp"

namespace testing_support {

// An app with a fresh data folder and a log capture, stderr quiet but for errors.
engine::AppOptions TestAppOptions(const std::filesystem::path& dataFolder);

class AppTest : public ::testing::Test {
public:
    AppTest();
    engine::App& app() { return *app_; }
    engine::Log& log() { return app_->log(); }

protected:
    // Ends the app before the fixture's own members go, so moments never touch freed state.
    void TearDown() override { app_.reset(); }

    TempFolder data_;
    std::unique_ptr<engine::App> app_;
};

}  // namespace testing_support
