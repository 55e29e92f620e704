/*
 * Checks an on-screen button that holds a virtual button named by its ButtonHandler. The first
 * test sends scripted mouse input through the interface; the others call the pointer handlers
 * directly, which needs no frames. Held() reads the shared virtual input, so it shows what other
 * code would see.
 */
#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.hpp"
#include "engine/input/VirtualInput.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/MobileButton.hpp"
#include "tests/engine/ui/UiFixture.hpp"

namespace mobile_button_test {
namespace {

using engine::VirtualInput;

class MobileButtonTest : public ui_testing::UiTest {
protected:
    MobileButtonTest() {
        ui = &engine::SceneObject::Create("Interface").AddComponent<BaseUIManager>();
        button = &Box("Jump", {100, 100, 100, 100}).AddComponent<MobileButton>();
        button->ButtonHandler = "Jump";
        app().Step();
    }
    bool Held() const { return VirtualInput::Current().GetButton("Jump"); }

    BaseUIManager* ui = nullptr;
    MobileButton* button = nullptr;
};

TEST_F(MobileButtonTest, APressHoldsTheVirtualButtonUntilThePointerGoesUp) {
    engine::ScriptedInput::MoveMouse({150.0f, 150.0f});
    // Lets the pointer settle over the button before the press arrives.
    app().Step();
    engine::ScriptedInput::PressMouse();
    app().Step();
    EXPECT_TRUE(Held());
    // The press also leaves its frame number in the interface manager.
    EXPECT_EQ(ui->lastFramePressedButton, app().time().frameCount());
    app().Step();
    EXPECT_TRUE(Held());
    engine::ScriptedInput::ReleaseMouse();
    app().Step();
    EXPECT_FALSE(Held());
}

TEST_F(MobileButtonTest, InClickModeOnlyTheClickReleases) {
    button->MobileTypeButton = MobileTypeButtonEvent::Click;
    engine::ui::PointerEventData data;
    button->OnPointerDown(data);
    button->OnPointerUp(data);
    EXPECT_TRUE(Held());
    button->OnPointerClick(data);
    EXPECT_FALSE(Held());
}

TEST_F(MobileButtonTest, DisablingResetsAHeldButtonWhenAsked) {
    engine::ui::PointerEventData data;
    for (const bool release : {false, true}) {
        button->isReleasedWhenDisabled = release;
        // The previous pass ended with the component disabled, so it has to be enabled again
        // before the next press.
        button->SetEnabled(true);
        button->OnPointerDown(data);
        button->SetEnabled(false);
        EXPECT_EQ(Held(), !release);
        // With release set to false the button stays held after the disable. Clearing it here
        // means the second pass starts from a released button.
        VirtualInput::Current().ResetButton("Jump");
    }
}

}  // namespace
}  // namespace mobile_button_test
