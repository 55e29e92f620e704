/*
 * Checks which of four sources decides the data folder: the option, the engine's own variable,
 * XDG_DATA_HOME or HOME. Resolve sets all three variables for the length of one call, so the
 * tester's real environment has no influence and is put back afterwards. The chosen folder must
 * also exist after the call.
 */
#include "engine/storage/DataFolder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/storage/Files.hpp"
#include "tests/support/TempFolder.hpp"

namespace engine::storage_test {

using testing_support::TempFolderTest;
namespace {

// Sets or clears an environment variable for one test and restores it afterwards.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        // The old value is copied before Apply runs, because setenv may invalidate the pointer
        // that getenv gave. A variable that was not set leaves previous_ empty, and the destructor
        // then clears it again.
        if (const char* old = std::getenv(name)) previous_ = old;
        Apply(value);
    }
    // A copy would restore the variable a second time, perhaps over a later value.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { Apply(previous_); }

private:
    void Apply(const std::optional<std::string>& value) const {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

    // Just the pointer is kept, so the name must outlive the object.
    const char* name_;
    std::optional<std::string> previous_;
};

class DataFolderTest : public TempFolderTest {
protected:
    // nullopt clears a variable, while an empty string sets it to nothing. The result is built
    // before the guards are destroyed, so the lookup sees the values given here.
    std::optional<std::filesystem::path> Resolve(std::optional<std::string> option,
                                                 std::optional<std::string> data,
                                                 std::optional<std::string> xdg,
                                                 std::optional<std::string> home) {
        const ScopedVariable dataVariable(kDataFolderVariable, data);
        const ScopedVariable xdgVariable("XDG_DATA_HOME", xdg);
        const ScopedVariable homeVariable("HOME", home);
        return ResolveDataFolder(std::move(option), &error);
    }

    std::string At(const std::string& relative) const { return Under(relative).string(); }

    std::string error;
};

TEST_F(DataFolderTest, ChoosesTheFirstSourceGivenAndCreatesIt) {
    EXPECT_EQ(Resolve(At("option"), At("env"), At("xdg"), At("home")), Under("option"));
    EXPECT_EQ(Resolve(std::nullopt, At("env"), At("xdg"), At("home")), Under("env"));
    // An empty option counts as not given, and so does the empty variable in the next case.
    EXPECT_EQ(Resolve("", At("env"), At("xdg"), At("home")), Under("env"));
    EXPECT_EQ(Resolve(std::nullopt, "", At("xdg"), At("home")), Under("xdg/driftwood"));
    EXPECT_EQ(Resolve(std::nullopt, std::nullopt, std::nullopt, At("home")),
              Under("home/.local/share/driftwood"));
    for (const char* created : {"option", "env", "xdg/driftwood", "home/.local/share/driftwood"}) {
        EXPECT_TRUE(files::DirectoryExists(Under(created))) << created;
    }
}

TEST_F(DataFolderTest, ReportsWhenNoFolderCanBeHad) {
    EXPECT_EQ(Resolve(std::nullopt, std::nullopt, std::nullopt, std::nullopt), std::nullopt);
    EXPECT_NE(error.find(kDataFolderVariable), std::string::npos);
    // A plain file where a parent folder is needed makes the creation fail, even though a source
    // was given.
    ASSERT_TRUE(files::WriteAllText(Under("file"), "x"));
    EXPECT_EQ(Resolve(At("file/data"), std::nullopt, std::nullopt, std::nullopt), std::nullopt);
    EXPECT_NE(error.find("file/data"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine::storage_test
