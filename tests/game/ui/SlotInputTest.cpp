/*
 * Drives two click-timing controls with simulated time: a slot toggle that tells single from
 * double clicks, and a gamepad button that tells a tap from a long press. Both fixtures fix the
 * frame length, subscribe handlers that append a word to a list, and let the tests step frames
 * between inputs. The toggle is clicked by calling its handler, while the button reads scripted
 * key presses through a configured input manager and has to be polled every frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputManager.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "game/ui/GamepadButtonUI.hpp"
#include "game/ui/slots/BaseSlotToggle.hpp"
#include "game/utils/assets/GameplayConst.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace ui_test {
namespace {

// A slot toggle clicked from code at chosen times, recording what it raises.
class SlotToggleTest : public UiTestWorld {
protected:
    SlotToggleTest() {
        app().SetFrameDeltaTime(0.025f);
        // The state is read inside the handler, so the recorded word also shows that the toggle
        // had already changed when the event was raised.
        toggle.onSingleClick().Subscribe(
            [this] { events.push_back(toggle.isOn() ? "single on" : "single off"); });
        toggle.onDoubleClick().Subscribe(
            [this] { events.push_back(toggle.isOn() ? "double on" : "double off"); });
    }
    void Click() {
        engine::ui::PointerEventData click;
        // Stamped from the engine clock, so the distance between two clicks is exactly the time
        // stepped between the calls.
        click.clickTime = engine::CurrentTime().unscaledTime();
        toggle.OnPointerClick(click);
    }

    BaseSlotToggle& toggle = engine::ui::CreateUiObject("Slot").AddComponent<BaseSlotToggle>();
    std::vector<std::string> events;
};

TEST_F(SlotToggleTest, ASecondClickWithinTheWindowRaisesTwoSinglesThenADouble) {
    Click();
    StepSeconds(0.1f);
    // Each click flips the toggle at once, on and then off. The double click is raised only when
    // the window closes, and it comes with one more flip that leaves the toggle on.
    Click();
    EXPECT_EQ(events, (std::vector<std::string>{"single on", "single off"}));
    EXPECT_FALSE(toggle.isOn());
    StepSeconds(0.15f);  // both timing routines advance the clock: the window closes early
    EXPECT_EQ(events, (std::vector<std::string>{"single on", "single off", "double on"}));
    EXPECT_TRUE(toggle.isOn());
    // Waits well past the window to show that nothing else is raised and that the click count has
    // gone back to 0 for the next click.
    StepSeconds(0.5f);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(toggle.clickCount(), 0);
}

TEST_F(SlotToggleTest, ClicksFurtherApartStaySingleAndSubmitChangesNothing) {
    Click();
    StepSeconds(0.3f);
    Click();
    StepSeconds(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"single on", "single off"}));
    engine::ui::BaseEventData submit;
    // Submit leaves the toggle off, whereas OnSelect below turns it on and raises the single click
    // event.
    toggle.OnSubmit(submit);
    EXPECT_FALSE(toggle.isOn());
    toggle.OnSelect();
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(events.back(), "single on");
}

// Polls a gamepad button each frame, as its window does.
class ButtonPoller : public engine::Behaviour {
public:
    engine::Ref<GamepadButtonUI> button;

protected:
    void Update() override {
        // The reference is empty until the fixture assigns it, hence the check.
        if (button) button->OnUpdate();
    }
};

// A gamepad button on the submit action (Return on the keyboard) with the default timings, frames
// of 0.1 s.
class GamepadButtonTest : public UiTestWorld {
protected:
    // The same id must appear in the action, in the key mapping and in the button's Init, or
    // Return would not reach the button.
    static constexpr int32_t kSubmit = 35;

    GamepadButtonTest() {
        app().SetFrameDeltaTime(0.1f);
        engine::InputConfig config;
        config.actions = {{kSubmit, "UISubmit", engine::InputActionType::Button, "Submit", "", "", 0, true}};
        config.mapCategories = {{0, "Default", "Default"}};
        config.actionCategories = {{0, "Default", "Default"}};
        engine::ActionElementMap submit;
        submit.actionId = kSubmit;
        submit.elementIdentifierId = static_cast<int32_t>(engine::KeyCode::Return);
        submit.elementIdentifierName = std::string(engine::KeyCodeName(engine::KeyCode::Return));
        config.defaultMaps = {{engine::ControllerType::Keyboard, 0, 0, true, {submit}},
                              {engine::ControllerType::Mouse, 0, 0, true, {}}};
        // Configure has to come before GetPlayer below, since the button keeps working with the
        // player it is given there.
        engine::InputManager::Current().Configure(config, 1);
        button.Init(kSubmit, engine::InputManager::Current().GetPlayer(0), GameplayConst())
            .SetPressedAction([this] { presses.push_back("short"); })
            .SetLongPressedAction([this] { presses.push_back("long"); });
        button._filler = engine::Ref<engine::ui::Image>(filler);
        button.SetFocus(true);
        engine::SceneObject::Create("Poller").AddComponent<ButtonPoller>().button =
            engine::Ref<GamepadButtonUI>(button);
        // Lets a frame pass with the key up, so the first press in a test is seen as a new one.
        app().Step();
    }
    // Holds Return for that many frames, then releases it.
    void Hold(int frames) {
        engine::ScriptedInput::PressKey(engine::KeyCode::Return);
        app().Step(frames);
        engine::ScriptedInput::ReleaseKey(engine::KeyCode::Return);
        // The poller needs frames after the release to see it, because a short press is reported
        // on release.
        app().Step(2);
    }

    GamepadButtonUI& button = engine::ui::CreateUiObject("Button").AddComponent<GamepadButtonUI>();
    engine::ui::Image& filler = engine::ui::CreateUiObject("Filler").AddComponent<engine::ui::Image>();
    std::vector<std::string> presses;
};

TEST_F(GamepadButtonTest, TapHoldAndInBetweenReleases) {
    struct Case {
        int frames;
        std::vector<std::string> presses;
    };
    // The first frame only registers the press, so n frames hold for (n - 1) * 0.1 s: 17 frames
    // make 1.6 s, just past the 1.5 s limit. The filler is back at 1 after every release, whatever
    // the outcome.
    const Case cases[] = {
        {3, {"short"}},  // 0.2 s
        {12, {}},        // a release after 1.1 s: neither
        {17, {"long"}},  // held past 1.5 s
        {30, {"long"}},  // held on after the long press: nothing more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        presses.clear();
        Hold(c.frames);
        EXPECT_EQ(presses, c.presses);
        EXPECT_FLOAT_EQ(filler.fillAmount(), 1.0f);
    }
}

TEST_F(GamepadButtonTest, APressCountsOnlyWhenItBeginsWithTheFocus) {
    button.SetFocus(false);
    Hold(3);
    EXPECT_TRUE(presses.empty());

    button.SetFocus(true);
    engine::ScriptedInput::PressKey(engine::KeyCode::Return);
    app().Step(8);  // 0.7 s: the fill shows the hold's progress
    EXPECT_GT(filler.fillAmount(), 0.0f);
    // 0.7 s out of 1.5 s is about 0.47, which is why the fill must still be under one half.
    EXPECT_LT(filler.fillAmount(), 0.5f);
    // Focus matters only when the press begins. Ten more frames bring the hold to about 1.7 s, so
    // the long press is still reported, and the later release adds no short one.
    button.SetFocus(false);
    app().Step(10);
    engine::ScriptedInput::ReleaseKey(engine::KeyCode::Return);
    app().Step(2);
    EXPECT_EQ(presses, std::vector<std::string>{"long"});
}

}  // namespace
}  // namespace ui_test
