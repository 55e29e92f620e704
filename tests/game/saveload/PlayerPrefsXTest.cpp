/*
 * Checks how PlayerPrefsX chooses between two places for one key: an entry in the older
 * preferences file and the platform preference. The tests write to both stores directly, mostly
 * with different values, so that the answer reveals its source. SetFileIntegration(false) takes
 * the file out of the choice.
 */
#include <gtest/gtest.h>

#include "engine/storage/Preferences.hpp"
#include "game/saveload/PlayerPrefsX.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "tests/support/TestApp.hpp"

namespace saveload_test {
namespace {

using Torvane::z_SaveStore;

class PlayerPrefsXTest : public testing_support::AppTest {
protected:
    // The file's constant ends where the key belongs, so path and key are simply joined.
    static std::string Entry(const std::string& key) { return PlayerPrefsX::PLAYER_PREFS_FILE() + key; }
    engine::Preferences& preferences() { return engine::CurrentPreferences(); }
};

TEST_F(PlayerPrefsXTest, TheOldFilesEntryWinsOverThePlatformPreference) {
    z_SaveStore::Save(true, Entry("creativeMode"));
    z_SaveStore::Save(int32_t{7}, Entry("expBoostExpired"));
    // The values contradict those in the file: true against 0, and 7 against 3.
    preferences().SetInt("creativeMode", 0);
    preferences().SetInt("expBoostExpired", 3);
    EXPECT_TRUE(PlayerPrefsX::GetBoolSync("creativeMode", false));
    EXPECT_EQ(PlayerPrefsX::GetIntSync("expBoostExpired", 0), 7);

    // The entries are still in the file, but the same calls now answer from the platform side.
    PlayerPrefsX::SetFileIntegration(false);
    EXPECT_FALSE(PlayerPrefsX::GetBoolSync("creativeMode", false));
    EXPECT_EQ(PlayerPrefsX::GetIntSync("expBoostExpired", 0), 3);
}

TEST_F(PlayerPrefsXTest, ThePlatformPreferenceAnswersWithoutAnEntry) {
    // With no entry in the file, a stored preference beats the default and the default counts only
    // when nothing is stored.
    struct Case {
        const char* key;
        int32_t stored;  // -1 for none
        bool defaultValue;
        bool expected;
    };
    // Booleans are stored as integers and only 1 reads as true: a stored 2 gives false even with a
    // default of true.
    const Case cases[] = {{"none-true", -1, true, true},
                          {"none-false", -1, false, false},
                          {"one", 1, false, true},
                          {"zero", 0, true, false},
                          {"two is not true", 2, true, false}};
    for (const Case& c : cases) {
        // A negative number leaves the key unset, which is how the default is reached.
        if (c.stored >= 0) preferences().SetInt(c.key, c.stored);
        EXPECT_EQ(PlayerPrefsX::GetBoolSync(c.key, c.defaultValue), c.expected) << c.key;
    }
    EXPECT_EQ(PlayerPrefsX::GetIntSync("absent", 1), 1);
}

TEST_F(PlayerPrefsXTest, DeletingAKeyRemovesBothCopiesAndWritesThePreferences) {
    z_SaveStore::Save(true, Entry("creativeMode"));
    preferences().SetInt("creativeMode", 1);
    PlayerPrefsX::DeleteKey("creativeMode");
    EXPECT_FALSE(z_SaveStore::Exists(Entry("creativeMode")));
    EXPECT_FALSE(preferences().HasKey("creativeMode"));
    // The preferences hold no unwritten change, so the deletion does not wait for a later save.
    EXPECT_FALSE(preferences().dirty()) << "written at once";
}

// These readers return a task whose Result() can be taken straight away. The forms without a
// default answer 0 for a missing integer.
TEST_F(PlayerPrefsXTest, TheAwaitableReadersFollowTheSameRule) {
    z_SaveStore::Save(std::string_view("old"), Entry("name"));
    z_SaveStore::Save(2.5f, Entry("volume"));
    preferences().SetString("platformOnly", "platform");
    EXPECT_EQ(PlayerPrefsX::GetString("name", "fallback").Result(), "old");
    EXPECT_EQ(PlayerPrefsX::GetFloat("volume", 1.0f).Result(), 2.5f);
    EXPECT_EQ(PlayerPrefsX::GetFloat("absent", 1.0f).Result(), 1.0f);
    EXPECT_EQ(PlayerPrefsX::GetInt("absent").Result(), 0);
    EXPECT_EQ(PlayerPrefsX::GetString("name").Result(), std::optional<std::string>("old"));
    // Unlike the synchronous readers, this form does not go on to the platform value while the
    // file is in use; a missing entry gives an empty string, not an empty optional.
    EXPECT_EQ(PlayerPrefsX::GetString("platformOnly").Result(), std::optional<std::string>(""))
        << "the old file is consulted and has no entry";
    PlayerPrefsX::SetFileIntegration(false);
    EXPECT_EQ(PlayerPrefsX::GetString("platformOnly").Result(), std::optional<std::string>("platform"));
}

}  // namespace
}  // namespace saveload_test
