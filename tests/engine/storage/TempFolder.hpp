/*
 * Gives each test its own directory below the system's temporary folder, created in SetUp and
 * removed with all its content in TearDown.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine::storage_test {

// A fresh, empty folder for each test, removed afterwards.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "driftwood-test-XXXXXX").string();
        // The call overwrites the six X characters in place, so the string becomes the real path
        // only after it succeeds.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }

    void TearDown() override {
        std::error_code ignored;
        // Passing an error code keeps a failed cleanup from throwing.
        std::filesystem::remove_all(root_, ignored);
    }

    std::filesystem::path Under(const std::string& relative) const { return root_ / relative; }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace engine::storage_test
