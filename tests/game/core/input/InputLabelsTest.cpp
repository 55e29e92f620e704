/*
 * Checks the on-screen hints that tell the player which control to use: text labels, image hints,
 * objects shown only for a gamepad, and the bridge that feeds the camera's axes. The fixture
 * registers the input content and one English phrase, then starts the hub. Tests begin without a
 * gamepad and call UseGamepad() when they need one, so both looks can be compared.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/input/InputContent.hpp"
#include "engine/camera/VirtualCamera.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/input/VirtualInput.hpp"
#include "engine/text/Localization.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/input/labels/CrossplatformInputCameraBridge.hpp"
#include "game/core/input/labels/HideObjectIfKeyboardInput.hpp"
#include "game/core/input/labels/InputHintControllerActionImage.hpp"
#include "game/core/input/labels/LocalizedInputAction.hpp"
#include "tests/support/TestApp.hpp"

namespace input_labels_test {
namespace {

using engine::ScriptedInput;
using Torvane::UI::ButtonActions::InputHintControllerActionImage;
using Torvane::UI::ButtonActions::LocalizedInputAction;

class InputLabelsTest : public testing_support::AppTest {
protected:
    InputLabelsTest() {
        content::RegisterInput(app());
        // The {0} in the phrase is where a label puts the name or picture of the binding.
        engine::Localization::Current().AddLanguage({"en", "English"}, {{"Hint/Jump", "Press {0} to jump"}});
        engine::Localization::Current().SetLanguage("en");
        hub = &engine::SceneObject::Create("InputController")
                   .AddComponent<Torvane::InputSystem::InputController>();
        app().Step();
    }
    // Builds a fresh label on each call and steps once after its fields are set, so the returned
    // text is already filled in.
    engine::ui::Text& Label(const std::string& action) {
        engine::SceneObject& object = engine::SceneObject::Create("Label");
        engine::ui::Text& text = object.AddComponent<engine::ui::Text>();
        LocalizedInputAction& label = object.AddComponent<LocalizedInputAction>();
        label.localizedKey = "Hint/Jump";
        label.textObject = engine::Ref<engine::ui::Text>(text);
        label.actionName = action;
        app().Step();
        return text;
    }
    void UseGamepad() {
        const int32_t pad = ScriptedInput::ConnectGamepad("Pad", content::kStandardGamepadGuid);
        app().Step();
        // The pad must be known before its button can be set, hence the step in between. The
        // button is left held for the rest of the test.
        ScriptedInput::SetGamepadButton(pad, engine::GamepadButton::South, true);
        app().Step();
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(hub->IsGamepadInput());
    }

    Torvane::InputSystem::InputController* hub = nullptr;
};

TEST_F(InputLabelsTest, ALabelNamesTheBindingOrNothing) {
    // An unknown action fills the placeholder with nothing, so the two spaces around it remain
    // next to each other.
    EXPECT_EQ(Label("NoSuchAction").text(), "Press  to jump");
    EXPECT_EQ(Label("Action").text(), "Press Left Mouse Button to jump");
    EXPECT_EQ(Label("Jump").text(), "Press Space to jump") << "a key without a picture is named";
}

TEST_F(InputLabelsTest, WithAGamepadALabelShowsTheGlyphAsAnInlineSprite) {
    UseGamepad();
    // The sprite tag names the sheet and the index. The image hint below shows the same glyph for
    // "Jump" as "controllers/6".
    EXPECT_EQ(Label("Jump").text(), "Press <sprite=\"controllers\" index=6> to jump");
}

TEST_F(InputLabelsTest, GamepadHintsFollowTheDeviceInUse) {
    engine::SceneObject& hint = engine::SceneObject::Create("Hint");
    // The component sits on an object of its own, so hiding the hint does not deactivate the
    // component that has to show it again.
    auto& hider = engine::SceneObject::Create("Hider")
                      .AddComponent<Project::Scripts::InputSystem::Scripts::UI::HideObjectIfKeyboardInput>();
    hider._hideObjects = {engine::Ref<engine::SceneObject>(hint)};
    app().Step();
    EXPECT_FALSE(hint.activeSelf());
    UseGamepad();
    EXPECT_TRUE(hint.activeSelf());
}

TEST_F(InputLabelsTest, AnImageHintIsHiddenWithoutAGamepadOnlyWhenAsked) {
    for (const bool disable : {false, true}) {
        engine::SceneObject& object = engine::SceneObject::Create("Image");
        // The object stays inactive while its fields are filled in, so the hint first becomes
        // active with its image and its flag in place. The result is then read without a step.
        object.SetActive(false);
        engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
        auto& hint = object.AddComponent<InputHintControllerActionImage>();
        hint.image = engine::Ref<engine::ui::Image>(image);
        hint.disableForNoneController = disable;
        object.SetActive(true);
        EXPECT_EQ(image.enabled(), !disable);
    }
    // The pad is connected before the next hint is activated, because the sprite is checked right
    // after activation.
    UseGamepad();
    engine::SceneObject& object = engine::SceneObject::Create("Image");
    object.SetActive(false);
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    auto& hint = object.AddComponent<InputHintControllerActionImage>();
    hint.image = engine::Ref<engine::ui::Image>(image);
    hint.actionName = "Jump";
    object.SetActive(true);
    EXPECT_EQ(image.spriteName(), "controllers/6");
}

TEST_F(InputLabelsTest, TheCameraBridgeReadsTheVirtualAxes) {
    engine::SceneObject::Create("Bridge").AddComponent<CrossplatformInputCameraBridge>();
    // The axis is registered after the bridge was added and read back without a step, so the
    // bridge has to look the value up at the time of the call. An unknown name reads as zero.
    engine::VirtualInput::Current().RegisterAxis("Mouse X")->Update(0.75f);
    EXPECT_FLOAT_EQ(engine::CameraAxisInput::Current().getAxis("Mouse X"), 0.75f);
    EXPECT_FLOAT_EQ(engine::CameraAxisInput::Current().getAxis("Unknown"), 0.0f);
}

}  // namespace
}  // namespace input_labels_test
