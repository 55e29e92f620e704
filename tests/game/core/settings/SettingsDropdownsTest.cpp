/*
 * Drives the dropdowns of the settings window and compares the shown entry with the stored record
 * and with effects outside it, such as an event, a popup or the active monitor. The usual path is
 * to write a field of record(), call Open(), pick an entry with SetValue and read the record back.
 * Window, record and languages come from the shared fixture, and tests that open the window
 * repeatedly close it and step the app in between. The last test needs no window, because it
 * checks a static text function.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/MonitorPreference.hpp"
#include "engine/render/Screen.hpp"
#include "engine/storage/Preferences.hpp"
#include "engine/text/Localization.hpp"
#include "tests/game/core/settings/SettingsWindowFixture.hpp"

namespace settings_test {
namespace {

// Describes one choice: dropdown picks the control from the window and field points at the record
// member it must change, so a single test body serves controls of different kinds. Picking index 2
// of the anti-aliasing list must store 4, which shows that stored is the setting's value and not
// the entry's position.
struct StepCase {
    const char* name;
    SettingsDropdownUI* (*dropdown)(SettingsWindow&);
    int32_t z_GameSettingsData::*field;
    int index;
    int32_t stored;
    bool attention;
};
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name << " entry " << c.index;
}

SettingsDropdownUI* AntiAliasing(SettingsWindow& w) {
    return w.antiAliasingDropdown.get();
}
SettingsDropdownUI* FrameRate(SettingsWindow& w) {
    return w.fpsLockDropdown.get();
}

class StepDropdownTest : public SettingsWindowFixture, public testing::WithParamInterface<StepCase> {};

TEST_P(StepDropdownTest, AHeavyChoiceStoresItsValueWithTheAttentionPopup) {
    const StepCase& c = GetParam();
    Open();
    SettingsDropdownUI& control = *c.dropdown(window());
    // Moves the list silently to another entry, so that SetValue is a real change: index 0 starts
    // from 1, and index 1 or 2 starts from 0. Without this, a case whose entry is already shown
    // might prove nothing.
    control.dropdown->SetValueWithoutNotify(c.index == 0 ? 1 : 0);
    control.dropdown->SetValue(c.index);
    EXPECT_EQ(record().*c.field, c.stored);
    // The popup is compared in both directions, so a light choice that opens it fails just as a
    // heavy one that doesn't.
    EXPECT_EQ(IsOpen(engine::Ref<WindowPopup>(*ui_.FrameLockAttentionWindow)), c.attention);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, StepDropdownTest,
    testing::Values(StepCase{"anti-aliasing", AntiAliasing, &z_GameSettingsData::AntiAliasing, 2, 4, true},
                    StepCase{"anti-aliasing", AntiAliasing, &z_GameSettingsData::AntiAliasing, 0, 0, false},
                    StepCase{"frame rate", FrameRate, &z_GameSettingsData::fpsLock, 1, 60, true},
                    StepCase{"frame rate", FrameRate, &z_GameSettingsData::fpsLock, 0, 30, false}));

class SettingsDropdownsTest : public SettingsWindowFixture {};

TEST_F(SettingsDropdownsTest, AStoredFrameRateAbove60ShowsThe60Entry) {
    // The record can hold rates for which the list has no entry of its own. Both 90 and 120 must
    // show entry 1, the one that stores 60.
    for (const int32_t stored : {90, 120}) {
        record().fpsLock = stored;
        Open();
        EXPECT_EQ(window().fpsLockDropdown->dropdown->value(), 1) << stored;
        // Closing and stepping ends this opening, so the next round reads the newly stored rate.
        window().CloseWindow();
        app().Step();
    }
}

TEST_F(SettingsDropdownsTest, AfterSeveralOpeningsAChoiceRunsOnce) {
    // Count gives back a reference that goes on counting raises, so it is taken before the
    // openings and read after the choice.
    int& raised = Count(SettingsAnimationUISpeedDropdown::AnimationUISpeedChanged());
    std::vector<float> multipliers;
    SettingsAnimationUISpeedDropdown::AnimationUISpeedChanged().Subscribe(
        [&multipliers](float value) { multipliers.push_back(value); });
    record().animationUISpeed = AnimationSpeedUIType::Normal;
    // Three full openings come before the one that is used. A handler added at each opening and
    // never removed would run four times for the single choice below.
    for (int i = 0; i < 3; ++i) {
        Open();
        window().CloseWindow();
        app().Step();
    }
    Open();
    window().animationUISpeedDropdown->dropdown->SetValue(2);
    EXPECT_EQ(raised, 1);
    // Off reaches subscribers as a multiplier of 1000, while the record keeps the enumeration
    // value.
    EXPECT_EQ(multipliers, std::vector<float>{1000.0f});
    EXPECT_EQ(record().animationUISpeed, AnimationSpeedUIType::Off);
}

TEST_F(SettingsDropdownsTest, AStoredValueOutsideItsEnumerationLeavesTheShownEntry) {
    // The first opening puts the list on entry 1. Without it, the second opening could not show
    // that 7, which names no entry, leaves the list where it was.
    record().particles = ParticlesType::Small;
    Open();
    EXPECT_EQ(window().particlesDropdown->dropdown->value(), 1);
    window().CloseWindow();
    app().Step();
    record().particles = static_cast<ParticlesType>(7);
    Open();
    EXPECT_EQ(window().particlesDropdown->dropdown->value(), 1);
}

TEST_F(SettingsDropdownsTest, AChosenMonitorIsActivatedAndKeptForTheNextStart) {
    // The second display must exist before the window opens, as the list is expected to offer one
    // entry per display.
    engine::Display::SetVirtualDisplayCount(2);
    Open();
    window().TogglePage(SettingsWindow::SettingsPage::Graphic);
    app().Step();
    SettingsMonitorDropdown* monitors =
        window().gameObject().GetComponentInChildren<SettingsMonitorDropdown>();
    ASSERT_NE(monitors, nullptr);
    ASSERT_EQ(monitors->dropdown->options().size(), 2u);
    monitors->dropdown->SetValue(1);
    EXPECT_EQ(record().MonitorIndex, 1);
    EXPECT_TRUE(engine::Display::IsActive(1));
    // Record and display change at once, but the preference for the next start still reads 0 here
    // and becomes 1 within the four steps below.
    EXPECT_EQ(engine::PreferredMonitor(), 0) << "kept a few frames later";
    app().Step(4);
    EXPECT_EQ(engine::PreferredMonitor(), 1);
    EXPECT_EQ(engine::CurrentPreferences().GetInt(engine::kPreferredMonitorKey), 1);
}

class LanguageDropdownTest : public SettingsDropdownsTest {
protected:
    // Runs after the fixture's own constructor and before the test body, so the window opens with
    // Portuguese as the current language.
    LanguageDropdownTest() { languages_.SetLanguage("pt-BR"); }
};

TEST_F(LanguageDropdownTest, TheLastEntryThenCancelLeavesEnglish) {
    Open();
    engine::ui::Dropdown& list = *window().languageDropdown->dropdown;
    ASSERT_EQ(list.options().size(), 3u);
    EXPECT_EQ(list.options()[1].text, "Português");
    EXPECT_EQ(list.options()[2].text, "Didn't found your language?");
    // Entry 2 is no language but a request for help, so choosing it opens a dialog. Declining it
    // selects English, entry 0, and not the Portuguese that was current before.
    list.SetValue(2);
    EXPECT_EQ(state(), Torvane::GameState::DialogWindow);
    ASSERT_TRUE(ui_.TranslationHelpWindow->isOpen());
    ui_.TranslationHelpWindow->Button_No();
    EXPECT_EQ(engine::Localization::Current().currentLanguage(), "en");
    EXPECT_EQ(record().languageCode, "en");
    EXPECT_EQ(list.value(), 0);
    EXPECT_EQ(state(), Torvane::GameState::SettingsGame);
}

// The window stays open across the change, so the option texts must be replaced in place: entry 0
// goes from "Todas" to "All" with no second Open().
TEST_F(LanguageDropdownTest, ALanguageChangeRenamesTheOptionsOfTheDropdowns) {
    Open();
    EXPECT_EQ(window().particlesDropdown->dropdown->options()[0].text, "Todas");
    languages_.SetLanguage("en");
    EXPECT_EQ(window().particlesDropdown->dropdown->options()[0].text, "All");
}

// "Português (Brasil)" loses its bracketed part, and 87.5 is below 100, so the result is
// "Português (87.5%)". A progress of 0 is still shown, while 100 adds nothing. Casing keeps one
// leading capital, turning "РУССКИЙ" into "Русский".
TEST(LanguageOptionTextTest, NamesAreCutCasedByTheCultureAndShowAnUnfinishedProgress) {
    struct Case {
        const char* nativeName;
        float progress;
        const char* culture;
        const char* text;
    };
    for (const Case& c :
         {Case{"English", 100.0f, "en", "English"},
          Case{"Português (Brasil)", 87.5f, "pt-BR", "Português (87.5%)"},
          Case{"РУССКИЙ", 0.0f, "ru", "Русский (0%)"}, Case{"türkçe", 100.0f, "tr", "Türkçe"}})
        EXPECT_EQ(SettingsLocalizationDropdown::OptionText(c.nativeName, c.progress, c.culture), c.text)
            << c.nativeName;
}

}  // namespace
}  // namespace settings_test
