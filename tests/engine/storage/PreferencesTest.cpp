/*
 * Checks that preferences keep their values and kinds through a JSON file, and that changes reach
 * it on Save or when the app ends. The first tests build Preferences directly over a file in a
 * temporary folder. The last one goes through CurrentPreferences and a whole app.
 */
#include "engine/storage/Preferences.hpp"

#include <gtest/gtest.h>

#include "engine/core/App.hpp"
#include "tests/support/TestApp.hpp"

namespace engine::storage_test {
namespace {

using testing_support::TempFolderTest;

class PreferencesTest : public TempFolderTest {
protected:
    files::Path File() const { return Under("Game/Preferences.json"); }
};

TEST_F(PreferencesTest, ValuesSurviveASaveAndKeepTheirKinds) {
    {
        // The inner scope ends this object, so the values read below can only come from the file.
        Preferences preferences(File());
        preferences.SetInt("CurrentSaveSlot", 2);
        preferences.SetFloat("volume", 0.1f);
        preferences.SetString("name", "Ada");
        ASSERT_TRUE(preferences.Save());
    }
    Preferences preferences(File());
    EXPECT_EQ(preferences.GetInt("CurrentSaveSlot"), 2);
    // Exact equality is meant: the saved text must give back the very same float.
    EXPECT_EQ(preferences.GetFloat("volume"), 0.1f);
    EXPECT_EQ(preferences.GetString("name"), "Ada");
    EXPECT_EQ(preferences.GetInt("volume", -1), -1) << "a float is no integer";
    EXPECT_EQ(preferences.GetFloat("CurrentSaveSlot", -1.0f), -1.0f) << "an integer is no float";
    EXPECT_EQ(preferences.GetString("missing", "fallback"), "fallback");
    EXPECT_FALSE(preferences.dirty());
}

TEST_F(PreferencesTest, ChangesStayInMemoryUntilSaved) {
    Preferences preferences(File());
    preferences.SetInt("a", 1);
    EXPECT_FALSE(files::Exists(File()));
    preferences.DeleteKey("a");
    EXPECT_FALSE(preferences.HasKey("a"));
    preferences.SetString("b", "x");
    preferences.SetInt("b", 5);
    EXPECT_EQ(preferences.GetString("b", "none"), "none") << "the last kind set wins";
    ASSERT_TRUE(preferences.Save());
    // The exact text shows that the deleted "a" is absent and that "b" is stored once, as a
    // number.
    EXPECT_EQ(files::ReadAllText(File()), "{\n  \"b\": 5\n}");
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndReadableEntriesStay) {
    // The array is no supported kind, and 99999999999 exceeds the 32-bit maximum of 2147483647.
    // Just those two entries are dropped, yet the whole file is still kept aside.
    ASSERT_TRUE(files::WriteAllText(File(), R"({"good": 3, "bad": [1], "huge": 99999999999, "text": "t"})"));
    Preferences preferences(File());
    EXPECT_EQ(preferences.GetInt("good"), 3);
    EXPECT_EQ(preferences.GetString("text"), "t");
    EXPECT_FALSE(preferences.HasKey("bad"));
    EXPECT_FALSE(preferences.HasKey("huge"));
    EXPECT_TRUE(files::FileExists(Under("Game/Preferences.json.damaged")));

    // Nothing can be read from this text, so the second object starts empty.
    ASSERT_TRUE(files::WriteAllText(File(), "{not json"));
    Preferences again(File());
    EXPECT_FALSE(again.HasKey("good"));
    EXPECT_TRUE(files::FileExists(Under("Game/Preferences.json.damaged-2"))) << "earlier copies stay";
}

class CurrentPreferencesTest : public testing_support::AppTest {};

TEST_F(CurrentPreferencesTest, LiveInTheDeviceFolderAndAreWrittenWhenTheAppEnds) {
    CurrentPreferences().SetInt("CurrentSaveSlot", 4);
    EXPECT_EQ(CurrentPreferences().file(), data_.path() / "Game" / "Preferences.json");
    // The first app must end before the next one starts, because its end is what writes the value
    // that the next one loads.
    app_.reset();
    engine::App next(testing_support::TestAppOptions(data_.path()));
    EXPECT_EQ(CurrentPreferences().GetInt("CurrentSaveSlot"), 4);
}

}  // namespace
}  // namespace engine::storage_test
