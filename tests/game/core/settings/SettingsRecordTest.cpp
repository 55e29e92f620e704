/*
 * Checks the settings record as plain data: its defaults, the resets that restore one group of
 * fields at a time, and its JSON form. Defaults and resets take the current resolution from the
 * screen, so the fixture sets a virtual display before any record is made. The JSON tests compare
 * exact text, which fixes member names, order and number format for files already on disk. The
 * date type inside the record has its own table of accepted and refused texts.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.hpp"
#include "engine/serial/Record.hpp"
#include "game/core/settings/z_GameSettingsData.hpp"
#include "tests/support/TestApp.hpp"

namespace settings_record_test {
namespace {

class SettingsRecordTest : public testing_support::AppTest {
protected:
    // The size differs from the usual 1280x720 of other tests, so a record that reports 2400x1080
    // must have read it from the screen.
    SettingsRecordTest() { engine::Screen::SetVirtualDisplay({2400, 1080, 60}); }
};

TEST_F(SettingsRecordTest, ANewRecordHoldsEveryGroupsDefaults) {
    const z_GameSettingsData settings;
    EXPECT_EQ(settings.languageCode, "en");
    EXPECT_FLOAT_EQ(settings.Sensetivity, 0.4f);
    EXPECT_FLOAT_EQ(settings.Volume, 0.75f);
    EXPECT_EQ(settings.fpsLock, 30);
    EXPECT_EQ(settings.renderDistance, RenderDistanceType::Far) << "Maximum is overwritten by Far";
    EXPECT_EQ(settings.animationUISpeed, AnimationSpeedUIType::Fast);
    EXPECT_EQ(settings.currentResolutionWidth, 2400);
    EXPECT_EQ(settings.currentResolutionHeight, 1080);
    // The native size begins at 0, unlike the current one, which a new record copies from the
    // screen.
    EXPECT_EQ(settings.nativeResolutionWidth, 0);
    EXPECT_TRUE(settings.autoShareScreenshot);
    EXPECT_TRUE(settings.fog);
    EXPECT_FALSE(settings.cropResolution2);
}

TEST_F(SettingsRecordTest, ResetsWriteOnlyTheirGroup) {
    z_GameSettingsData settings;
    settings.ShowSticks = false;
    settings.renderDistance = RenderDistanceType::Nearest;
    settings.Volume = 0.1f;
    settings.MonitorIndex = 2;
    settings.translationTool = true;
    settings.cropResolution2 = true;
    // Changes the screen after the record was built with 2400x1080. ResetGraphic must then read
    // the screen again, giving a width of 800 and not the earlier value.
    engine::Screen::SetResolution(800, 600, false);

    settings.ResetGraphic();
    EXPECT_EQ(settings.renderDistance, RenderDistanceType::Far);
    EXPECT_EQ(settings.currentResolutionWidth, 800) << "the screen's present size";
    // Volume belongs to another group, so it keeps its 0.1 until ResetSound.
    EXPECT_FLOAT_EQ(settings.Volume, 0.1f);
    settings.ResetControls();
    EXPECT_TRUE(settings.ShowSticks);
    // ShowSticks belongs to two groups. It is switched off again so that ResetUI has to restore it
    // by itself after ResetControls already did.
    settings.ShowSticks = false;
    settings.ResetUI();
    EXPECT_TRUE(settings.ShowSticks);
    settings.ResetSound();
    settings.ResetOther();
    EXPECT_FLOAT_EQ(settings.Volume, 0.75f);
    // All five resets have run by now, and these three fields still hold what was set above, so no
    // group covers them.
    EXPECT_EQ(settings.MonitorIndex, 2);
    EXPECT_TRUE(settings.translationTool);
    EXPECT_TRUE(settings.cropResolution2);
}

TEST_F(SettingsRecordTest, TheFileHoldsTheFortyMembersInOrderWithNumbersAndADate) {
    z_GameSettingsData settings;
    // A fixed date with seven fractional digits and an offset makes the expected text constant and
    // shows that neither part is lost.
    settings.dateLastChanged = *LocalDateTime::ParseIso8601("2024-05-01T14:03:27.1234567+02:00");
    settings.textureQuality = TextureQualityType::Low;
    const std::string text = engine::SerializeRecord(settings);
    // Enumerations are written as numbers, so Low texture quality appears as 2, and whole floats
    // keep a decimal, as in 40.0. Renaming, moving or adding a member changes this text and with
    // it the format of saved files.
    EXPECT_EQ(
        text,
        R"({"languageCode":"en","Sensetivity":0.4,"StickSize":40.0,"IsFullScreen":true,"Shadows":0,)"
        R"("SmoothMouse":false,"Volume":0.75,"VoiceChat":true,"RemoteVoiceVolume":1.0,)"
        R"("VoiceActivationMode":2,"AntiAliasing":0,"showFPS":false,"vsync":false,"fpsLock":30,)"
        R"("ShowSticks":true,"MonitorIndex":0,"ssaoEnabled":false,"soundInBackground":false,"fog":true,)"
        R"("advancedFog":false,"translationTool":false,"currentResolutionWidth":2400,)"
        R"("currentResolutionHeight":1080,"nativeResolutionWidth":0,"nativeResolutionHeight":0,)"
        R"("animationUISpeed":1,"particles":0,"renderDistance":1,"modelQuality":0,"lodBias":0,)"
        R"("textureQuality":2,"dateLastChanged":"2024-05-01T14:03:27.1234567+02:00",)"
        R"("cropResolution2":false,"autoSaveTimer":300.0,"autoSaveEnable":true,"swayDovoEnable":true,)"
        R"("bigHeadsEnable":false,"verticalInvert":false,"alwaysRun":false,"autoShareScreenshot":true})");

    z_GameSettingsData read;
    ASSERT_TRUE(engine::DeserializeRecord(text, read));
    // Comparing the second text with the first covers every member at once, including any that
    // reading would silently skip.
    EXPECT_EQ(engine::SerializeRecord(read), text);
}

TEST_F(SettingsRecordTest, ABadDateOrEnumerationKeepsItsDefaultAndTheRestIsRead) {
    z_GameSettingsData read;
    // Starts from a value other than 5, so the number found afterwards must come from the text.
    read.textureQuality = TextureQualityType::Medium;
    const LocalDateTime before = read.dateLastChanged;
    std::string problems;
    // Reading still succeeds with bad members in the text; they are described in problems, and
    // later members such as fpsLock are read all the same.
    ASSERT_TRUE(engine::DeserializeRecord(
        R"({"dateLastChanged":"yesterday","textureQuality":5,"lodBias":300,"fpsLock":60})", read, &problems));
    EXPECT_EQ(read.dateLastChanged.offsetMinutes, before.offsetMinutes);
    EXPECT_EQ(engine::ToUnderlying(read.textureQuality), 5) << "a number outside the names is kept";
    // 300 exceeds the 255 that one byte can hold. Cutting it down would give 44, so it is refused
    // and the earlier value stays.
    EXPECT_EQ(read.lodBias, LodBiasType::Far) << "a number beyond one byte is refused";
    EXPECT_EQ(read.fpsLock, 60);
    EXPECT_NE(problems.find("dateLastChanged"), std::string::npos);
}

struct DateCase {
    const char* text;
    std::optional<const char*> written;  // nullopt: refused
};
void PrintTo(const DateCase& c, std::ostream* os) {
    *os << c.text;
}

class LocalDateTimeTest : public testing::TestWithParam<DateCase> {};

TEST_P(LocalDateTimeTest, ReadsAndWritesIso8601) {
    const std::optional<LocalDateTime> parsed = LocalDateTime::ParseIso8601(GetParam().text);
    // Stops on a mismatch, which keeps the dereference of written below valid whenever parsing
    // succeeded.
    ASSERT_EQ(parsed.has_value(), GetParam().written.has_value());
    if (parsed) {
        EXPECT_EQ(parsed->ToIso8601(), *GetParam().written);
    }
}

// Output has one fixed form: .5 is padded to .5000000, and both Z and a missing offset become
// +00:00. The accepted rows include a moment before 1970 and a leap day. Refused are month 13, a
// blank in place of the T, a point with no digits after it, a trailing blank and empty text.
INSTANTIATE_TEST_SUITE_P(
    Texts, LocalDateTimeTest,
    testing::Values(DateCase{"2024-05-01T14:03:27.1234567+02:00", "2024-05-01T14:03:27.1234567+02:00"},
                    DateCase{"1969-12-31T23:59:59.5-05:30", "1969-12-31T23:59:59.5000000-05:30"},
                    DateCase{"2000-02-29T00:00:00Z", "2000-02-29T00:00:00.0000000+00:00"},
                    DateCase{"2024-05-01T14:03:27", "2024-05-01T14:03:27.0000000+00:00"},
                    DateCase{"2024-13-01T00:00:00Z", std::nullopt},
                    DateCase{"2024-05-01 14:03:27", std::nullopt},
                    DateCase{"2024-05-01T14:03:27.+02:00", std::nullopt},
                    DateCase{"2024-05-01T14:03:27+02:00 ", std::nullopt}, DateCase{"", std::nullopt}));

TEST(LocalDateTimeNowTest, NowKeepsTheLocalOffsetThroughItsText) {
    const LocalDateTime now = LocalDateTime::Now();
    // Equality holds only if the text carries the full precision of the clock value as well as its
    // offset.
    EXPECT_EQ(LocalDateTime::ParseIso8601(now.ToIso8601()), now);
}

}  // namespace
}  // namespace settings_record_test
