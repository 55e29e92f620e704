/*
 * Tests the settings window from opening to closing: filling the controls from the stored record,
 * the events its switches raise, resets, pages and the gamepad. A test usually writes the record,
 * calls Open, works the controls and reads back the record, the captured events and the game
 * state. The last fixture adds a second app as a guest, so code there must make the right app
 * current before it builds or steps anything.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "content/input/InputContent.hpp"
#include "engine/input/Gamepad.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/ui/Slider.hpp"
#include "game/core/input/InputController.hpp"
#include "tests/game/core/settings/SettingsWindowFixture.hpp"
#include "tests/support/LoopbackRoomServer.hpp"
#include "tests/support/TempFolder.hpp"

namespace settings_test {
namespace {

using Torvane::GameState;
using Page = SettingsWindow::SettingsPage;

class SettingsWindowTest : public SettingsWindowFixture {
protected:
    void CloseAndStep() {
        window().CloseWindow();
        app().Step();
    }
    bool Shown(const SettingsWindow::Switch& control) const { return control->gameObject().activeSelf(); }
    bool AttentionOpen() const { return ui_.FrameLockAttentionWindow->isOpen(); }
};

TEST_F(SettingsWindowTest, EveryOpeningAnnouncesTheStoredSensitivity) {
    std::vector<float> raised;
    SettingsWindow::SensetivityChanged().Subscribe([&raised](float value) { raised.push_back(value); });
    // Written before Open because the window takes its values from the record while opening. Each
    // of the two openings must raise 0.7 once, hence two entries.
    record().Sensetivity = 0.7f;
    Open();
    CloseAndStep();
    Open();
    EXPECT_EQ(raised, (std::vector<float>{0.7f, 0.7f}));
    EXPECT_FLOAT_EQ(window().touchSlider->value(), 0.7f);
    EXPECT_FLOAT_EQ(window().touchSlider->minValue(), 0.1f);
    EXPECT_FLOAT_EQ(window().touchSlider->maxValue(), 2.0f);
    EXPECT_EQ(window().currentPage, Page::Common);
}

TEST_F(SettingsWindowTest, OpeningWithFogOffHidesAdvancedFogAndClearsIt) {
    // This pair contradicts itself: advanced fog is on while fog, which it depends on, is off.
    // Opening must clear the stored value as well as hide the row, and do so silently, so the
    // counter stays at 0.
    record().fog = false;
    record().advancedFog = true;
    int& advancedRaised = Count(SettingsWindow::AdvancedFogSettingChanged());
    Open();
    EXPECT_FALSE(Shown(window().advancedFogToggle));
    EXPECT_FALSE(record().advancedFog);
    EXPECT_FALSE(window().advancedFogToggle->innerValue);
    EXPECT_EQ(advancedRaised, 0) << "filling the window runs no handler";
    EXPECT_TRUE(window().fogToggle->offToggle->isOn());
}

TEST_F(SettingsWindowTest, TurningFogOffClearsAndHidesAdvancedFog) {
    record().fog = true;
    record().advancedFog = true;
    std::vector<bool> fog, advanced;
    SettingsWindow::FogSettingChanged().Subscribe([&fog](bool value) { fog.push_back(value); });
    SettingsWindow::AdvancedFogSettingChanged().Subscribe(
        [&advanced](bool value) { advanced.push_back(value); });
    Open();
    ASSERT_TRUE(Shown(window().advancedFogToggle));
    // Fog is turned off by switching its off toggle on. That one change raises both events once
    // with false and clears both record fields, since advanced fog cannot outlast fog.
    window().fogToggle->offToggle->SetIsOn(true);
    EXPECT_EQ(fog, std::vector<bool>{false});
    EXPECT_EQ(advanced, std::vector<bool>{false});
    EXPECT_FALSE(record().fog);
    EXPECT_FALSE(record().advancedFog);
    EXPECT_FALSE(Shown(window().advancedFogToggle));
    EXPECT_TRUE(window().advancedFogToggle->offToggle->isOn());
}

TEST_F(SettingsWindowTest, VsyncOnHidesTheFrameRateDropdownUntilTheNextOpening) {
    Open();
    ASSERT_TRUE(window().vsyncToggle) << "a desktop shows the vertical-sync row";
    // The test never turns vsync back off, yet the dropdown is visible after reopening: hiding it
    // lasts only until the window is next opened.
    window().vsyncToggle->SetOption(true, true);
    EXPECT_TRUE(record().vsync);
    EXPECT_FALSE(window().fpsLockDropdown->gameObject().activeSelf());
    CloseAndStep();
    Open();
    EXPECT_TRUE(window().fpsLockDropdown->gameObject().activeSelf());
}

TEST_F(SettingsWindowTest, ResettingCommonWithSwayOffTurnsItOnThroughTheAttentionPopup) {
    // Three values away from what the reset restores: sway goes back to on, inversion to off and
    // sensitivity from 1.5 to 0.4.
    record().swayDovoEnable = false;
    record().verticalInvert = true;
    record().Sensetivity = 1.5f;
    std::vector<bool> sway, invert;
    SettingsWindow::SwayDovoChanged().Subscribe([&sway](bool value) { sway.push_back(value); });
    SettingsWindow::VerticalInvertChanged().Subscribe([&invert](bool value) { invert.push_back(value); });
    Open();
    window().Button_ResetSettings();
    EXPECT_EQ(state(), GameState::DialogWindow);
    ASSERT_TRUE(ui_.ResetSettingsWindow->isOpen());
    // Confirming applies the reset at once, with no frame in between, and turning sway on opens a
    // second popup. That one must be answered too before the state is checked for SettingsGame.
    ui_.ResetSettingsWindow->Button_Yes();
    EXPECT_TRUE(record().swayDovoEnable);
    EXPECT_EQ(sway, std::vector<bool>{true});
    EXPECT_TRUE(AttentionOpen());
    EXPECT_FLOAT_EQ(record().Sensetivity, 0.4f);
    EXPECT_FLOAT_EQ(window().touchSlider->value(), 0.4f);
    EXPECT_EQ(invert, std::vector<bool>{false});
    EXPECT_TRUE(window().verticalInvert->offToggle->isOn());
    app().Step(2);
    ui_.FrameLockAttentionWindow->Button_Yes();
    app().Step(2);
    EXPECT_EQ(state(), GameState::SettingsGame);
}

TEST_F(SettingsWindowTest, ResettingTheInputsPageLeavesTheRecordAsItWas) {
    record().Sensetivity = 1.5f;
    record().fog = false;
    Open();
    // The reset acts on the current page. Sensitivity and fog do not belong to Inputs, so 1.5 and
    // false must survive even a confirmed reset.
    window().TogglePage(Page::Inputs);
    ASSERT_EQ(window().currentPage, Page::Inputs);
    window().Button_ResetSettings();
    ui_.ResetSettingsWindow->Button_Yes();
    app().Step(2);
    EXPECT_FLOAT_EQ(record().Sensetivity, 1.5f);
    EXPECT_FALSE(record().fog);
    EXPECT_FALSE(ui_.ResetSettingsWindow->isOpen());
    EXPECT_EQ(state(), GameState::SettingsGame);
}

TEST_F(SettingsWindowTest, PagesStepWithoutWrappingAround) {
    Open();
    struct Step {
        void (SettingsWindow::*move)();
        Page expected;
    };
    // Starting from Common, a step back stays on Common; two steps forward reach Graphic and
    // Inputs, a third stays on Inputs, and one step back returns to Graphic.
    for (const Step& step : {Step{&SettingsWindow::SelectPrevPage, Page::Common},
                             Step{&SettingsWindow::SelectNextPage, Page::Graphic},
                             Step{&SettingsWindow::SelectNextPage, Page::Inputs},
                             Step{&SettingsWindow::SelectNextPage, Page::Inputs},
                             Step{&SettingsWindow::SelectPrevPage, Page::Graphic}}) {
        (window().*step.move)();
        EXPECT_EQ(window().currentPage, step.expected);
    }
    for (const SettingsWindow::SettingsPageData& page : window().settingsPageData)
        EXPECT_EQ(page.content->activeSelf(), page.toggle->pageOpened == Page::Graphic);
}

TEST_F(SettingsWindowTest, SetSettingBoolValueWritesOnlyBooleanMembersByName) {
    record().Sensetivity = 0.5f;
    // Fields are looked up by their name as text. Sensetivity exists but is a float, so it is
    // treated like an unknown name: the value stays 0.5 and the log gets the same kind of message
    // as for noSuchField.
    window().SetSettingBoolValue("SmoothMouse", true);
    window().SetSettingBoolValue("IsFullScreen", false);
    window().SetSettingBoolValue("Sensetivity", true);
    window().SetSettingBoolValue("noSuchField", true);
    EXPECT_TRUE(record().SmoothMouse);
    EXPECT_FALSE(record().IsFullScreen);
    EXPECT_FLOAT_EQ(record().Sensetivity, 0.5f);
    EXPECT_TRUE(log().Contains("no switch named \"Sensetivity\""));
    EXPECT_TRUE(log().Contains("no switch named \"noSuchField\""));
}

TEST_F(SettingsWindowTest, CloseActsOnlyInTheSettingsState) {
    int closed = 0;
    window().CloseAction = [&closed] { ++closed; };
    Open();
    // With a dialog in front the close button is ignored. The final count covers both clicks, so
    // it would be 2 if this one had run CloseAction.
    game_.SetGameState(GameState::DialogWindow);
    window().Button_Close();
    EXPECT_TRUE(window().isOpen());
    game_.SetGameState(GameState::SettingsGame);
    window().Button_Close();
    EXPECT_FALSE(window().isOpen());
    EXPECT_EQ(closed, 1);
}

TEST_F(SettingsWindowTest, AGamepadTurnsThePagesWithoutWrappingAndClosesTheWindow) {
    content::RegisterInput(app());
    const int32_t pad = engine::ScriptedInput::ConnectGamepad("Pad", content::kStandardGamepadGuid);
    app().Step();
    const auto& hub =
        engine::SceneObject::Create("InputController").AddComponent<Torvane::InputSystem::InputController>();
    app().Step();
    ASSERT_TRUE(hub.IsGamepadInput());
    int closed = 0;
    window().CloseAction = [&closed] { ++closed; };
    Open();
    app().Step();
    // Holds the button for two frames and releases it for two, so that two RightShoulder presses
    // in a row count as two and not as one long press.
    const auto press = [&](engine::GamepadButton button) {
        engine::ScriptedInput::SetGamepadButton(pad, button, true);
        app().Step(2);
        engine::ScriptedInput::SetGamepadButton(pad, button, false);
        app().Step(2);
    };
    struct Step {
        engine::GamepadButton button;
        Page expected;
    };
    for (const Step& step : {Step{engine::GamepadButton::LeftShoulder, Page::Common},
                             Step{engine::GamepadButton::RightShoulder, Page::Graphic},
                             Step{engine::GamepadButton::RightShoulder, Page::Inputs},
                             Step{engine::GamepadButton::RightShoulder, Page::Inputs},
                             Step{engine::GamepadButton::LeftShoulder, Page::Graphic}}) {
        press(step.button);
        EXPECT_EQ(window().currentPage, step.expected);
    }
    press(engine::GamepadButton::East);
    EXPECT_FALSE(window().isOpen());
    EXPECT_EQ(closed, 1);
}

// A host and a guest in one room, each with its settings window.
class BigHeadsRoomTest : public SettingsWindowTest {
protected:
    void SetUp() override {
        // The returned network is later handed to the guest's connection, so that both apps share
        // one server and the guest can find the room.
        network_ = testing_support::ConnectToLoopbackServer(app(), "host-user");
        ASSERT_TRUE(engine::RoomService::Get().CreateRoom("raft", {}));
        // guestApp_ is still null here, so StepBoth steps the host alone.
        ASSERT_TRUE(StepBoth([] { return engine::RoomService::Get().InRoom(); }));
        guestApp_ = std::make_unique<engine::App>(testing_support::TestAppOptions(guestData_.path()));
        guestApp_->log().SetStderr(false);
        // Must precede GuestWorld and the guest's room calls: the builders work on the current
        // app, so otherwise the guest's objects would land in the host.
        guestApp_->MakeCurrent();
        guest_ = std::make_unique<GuestWorld>();
        testing_support::ConnectToLoopbackServer(*guestApp_, network_, "guest-user");
        ASSERT_TRUE(engine::RoomService::Get().JoinRoom("raft"));
        ASSERT_TRUE(StepBoth([] { return engine::RoomService::Get().InRoom(); }));
        app().MakeCurrent();
    }
    void TearDown() override {
        guestApp_->MakeCurrent();
        // GuestWorld holds references into the guest's scene, so it goes before the app they point
        // into. The host is made current again before the base class tears down.
        guest_.reset();
        guestApp_.reset();
        app().MakeCurrent();
        SettingsWindowTest::TearDown();
    }
    // Steps both apps, the guest as its own current app, until the condition holds there.
    bool StepBoth(const std::function<bool()>& done) {
        // Remembered so that done runs in the caller's app, not in whichever peer stepped last.
        // The loop gives up with false after 100 rounds instead of hanging when the condition
        // never holds.
        engine::App& current = engine::App::Current();
        for (int frame = 0; frame < 100; ++frame) {
            for (engine::App* peer : {app_.get(), guestApp_.get()}) {
                if (!peer) continue;
                peer->MakeCurrent();
                peer->Step();
            }
            current.MakeCurrent();
            if (done()) return true;
        }
        return false;
    }

    // The guest's own store and window.
    struct GuestWorld {
        SettingsGameManager& store = MakeStore();
        LocalizationManager& languages = MakeLanguages();
        Torvane::GameManager& game =
            engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
        BaseUIManager& ui = MakeInterface();
    };

    // Declared before guestApp_ and so destroyed after it, because the app was given this folder's
    // path.
    testing_support::TempFolder guestData_;
    std::shared_ptr<engine::LoopbackNetwork> network_;
    std::unique_ptr<engine::App> guestApp_;
    std::unique_ptr<GuestWorld> guest_;
};

TEST_F(BigHeadsRoomTest, OnlyTheMasterSeesTheBigHeadsSwitch) {
    Open();
    EXPECT_TRUE(Shown(window().bigHeadsToggle));
    guestApp_->MakeCurrent();
    // Open works on the host's window, so the guest's state, window and frame are handled by hand.
    // The host created the room and is its master, so the guest's switch stays hidden.
    guest_->game.SetGameState(GameState::SettingsGame);
    guest_->ui.SettingsWindow->OpenWindow();
    guestApp_->Step();
    EXPECT_FALSE(guest_->ui.SettingsWindow->bigHeadsToggle->gameObject().activeSelf());
    app().MakeCurrent();
}

}  // namespace
}  // namespace settings_test
