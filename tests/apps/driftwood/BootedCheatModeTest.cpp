/*
 * Plays through cheat mode from entering the access code to using the panel, in a development
 * build with a salt and code hash supplied by the fixture. A UiDriver finds, clicks and types by
 * interface path, with "Interface/" added by the small helpers. The single test is one long chain
 * in which each stage needs the one before: the code turns the mode on, the mode shows the HUD
 * button, the button opens the panel, and the panel changes pearls and the holiday event.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/serial/Sha256.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiDriver.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/settings/SettingsWindow.hpp"
#include "game/guided/ChristmasManager.hpp"
#include "game/guided/z_CheatMode.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/PearlCounters.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/PopupWindow.hpp"
#include "game/ui/menu/PauseWindow.hpp"
#include "game/utils/time/z_TimeScaleControl.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;
using Torvane::UI::Utils::z_CheatMode;

constexpr const char* kSalt = "booted-salt:";
constexpr const char* kCode = "Driftwood Test Code";

// A development build in play, with the test's own access code configured.
class BootedCheatModeTest : public booted_test::BootedInGameTest {
protected:
    void SetUp() override {
        // Set before the base SetUp so that the flag already holds while the game starts up.
        app().application().isDevelopmentBuild = true;
        BootedInGameTest::SetUp();
        if (HasFatalFailure()) return;
        z_CheatMode& cheats = *z_CheatMode::Instance();
        cheats.codeSalt = kSalt;
        // The hash covers the salt followed by the code in lower case, while kCode has capitals,
        // so the test also proves that the entry is accepted regardless of case.
        cheats.codeSha256 = engine::Sha256Hex(std::string(kSalt) + "driftwood test code");
    }
    engine::SceneObject* Find(const std::string& path) { return driver.Find("Interface/" + path); }
    bool Click(const std::string& path) { return driver.Click("Interface/" + path); }
    // Paused and back, so the HUD opens again.
    void ReopenHud() {
        GameManager::Instance()->PauseGame();
        app().Step();
        GameManager::Instance()->ResumeGame();
        app().Step();
    }

    engine::ui::UiDriver driver{app()};
};

TEST_F(BootedCheatModeTest, TheCodeShowsTheCheatButtonWhosePanelGivesPearlsAndSwitchesChristmasOn) {
    EXPECT_TRUE(engine::FindObjectOfType<z_TimeScaleControl>()) << "a development build has the tools";
    ASSERT_FALSE(z_CheatMode::IsActive());
    EXPECT_FALSE(Find("InGameWindow/Hud/CheatButton")) << "hidden while cheat mode is off";

    GameManager::Instance()->PauseGame();
    app().Step();
    Ui().PauseWindow->Button_Settings();
    app().StepSeconds(0.5f);
    EXPECT_TRUE(Ui().SettingsWindow->godmodeSetting->activeSelf()) << "a development build shows the switch";
    // Ten clicks must open nothing and the eleventh opens the code window, so this pins the exact
    // threshold.
    for (int click = 1; click <= 10; ++click) ASSERT_TRUE(Click("SettingsWindow/GodmodeActivator")) << click;
    EXPECT_FALSE(IsOpen(engine::Ref<WindowPopup>(Ui().SettingsWindow->UnlockGodmodeWindow.get())));
    ASSERT_TRUE(Click("SettingsWindow/GodmodeActivator"));
    // Half a second is stepped after the window changes here, so that they have settled before
    // their state is checked.
    app().StepSeconds(0.5f);
    ASSERT_TRUE(IsOpen(engine::Ref<WindowPopup>(Ui().SettingsWindow->UnlockGodmodeWindow.get())));
    ASSERT_TRUE(driver.Type("Interface/UnlockGodmodeWindow/CodeInput", kCode));
    ASSERT_TRUE(Click("UnlockGodmodeWindow/OkButton"));
    EXPECT_TRUE(z_CheatMode::IsActive());
    EXPECT_TRUE(Ui().SettingsWindow->godmodeSetting->activeSelf()) << "the switch shows";
    app().Step();
    ASSERT_TRUE(Find("InGameWindow/Hud/CheatButton")) << "the button shows within a frame";

    Ui().SettingsWindow->Button_Close();
    app().StepSeconds(0.5f);
    GameManager::Instance()->ResumeGame();
    app().StepSeconds(0.5f);
    ASSERT_EQ(State(), GameState::InGame);
    // In play the pointer is captured, so the HUD button is pressed as a touch would.
    engine::SceneObject* cheatButton = Find("InGameWindow/Hud/CheatButton");
    ASSERT_TRUE(cheatButton);
    cheatButton->GetComponent<engine::ui::Button>()->onClick().Raise();
    app().Step();
    ASSERT_TRUE(Find("CheatPanel"));
    EXPECT_EQ(State(), GameState::CheatPanel);

    const int32_t before = MoneyManager::Instance()->GetMoneyPearl();
    ASSERT_TRUE(Click("CheatPanel/+100 pearls"));
    EXPECT_EQ(MoneyManager::Instance()->GetMoneyPearl(), before + 100);
    // One matching counter is enough, and inactive ones are searched as well. The text must be the
    // bare number: a balance of 50 before the click has to read "150".
    bool counted = false;
    for (const PearlCounterUI* counter : engine::FindObjectsOfType<PearlCounterUI>(true))
        counted =
            counted || (counter->counterText && counter->counterText->text() == std::to_string(before + 100));
    EXPECT_TRUE(counted) << "the pearl counter shows the new balance";

    // Makes sure that the event is off beforehand, so the later check can only be met by the
    // click.
    ASSERT_FALSE(ChristmasManager::Instance()->IsActiveEvent());
    ASSERT_TRUE(Click("CheatPanel/Holidays"));
    ASSERT_TRUE(Click("CheatHoliday/Christmas"));
    EXPECT_TRUE(ChristmasManager::Instance()->IsActiveEvent());
    // The holiday list is a panel of its own, opened from the cheat panel, so both are closed
    // before play resumes.
    ASSERT_TRUE(Click("CheatHoliday/Close"));
    ASSERT_TRUE(Click("CheatPanel/Close"));
    EXPECT_FALSE(Find("CheatPanel"));
    EXPECT_EQ(State(), GameState::InGame);

    // The start gift is expected once the HUD opens again after the event was switched on, hence
    // the pause and resume.
    ReopenHud();
    EXPECT_TRUE(IsOpen(engine::Ref<WindowPopup>(Ui().ChristmasStartEventWindow.get()))) << "the start gift";
    EXPECT_EQ(State(), GameState::GiftUser);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
