#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace testing_support {

// A fresh temporary folder, removed with its contents when it goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A test with its own empty folder.
class TempFolderTest : public ::testing::Test {
protected:
    std::filesystem::path Under(const std::string& relative) const { return folder_.path() / relative; }
    const std::filesystem::path& root() const { return folder_.path(); }

private:
    TempFolder folder_;
};

}  // namespace testing_support
