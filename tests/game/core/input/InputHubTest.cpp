/*
 * Checks the snapshot of input flags and axes that the hub refills each frame. A test presses
 * virtual buttons, keys, the mouse or axes, steps the app, and looks at what a gameplay component
 * saw during that frame. The recorder keeps one entry per frame, so down and up edges that last a
 * single frame can be told from held states. No input content is registered here, which leaves the
 * hub without a player and lets the last test cover that case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/input/VirtualInput.hpp"
#include "game/core/input/InputController.hpp"
#include "tests/engine/ui/UiFixture.hpp"

namespace input_hub_test {
namespace {

using engine::ScriptedInput;
using engine::VirtualInput;
using Torvane::InputSystem::InputController;
using Torvane::InputSystem::InputControllerModel;

// What gameplay sees each frame, read after the hub refilled the snapshot.
class Reader : public engine::Behaviour {
public:
    std::vector<InputControllerModel> frames;
    std::vector<bool> actionPressed;

protected:
    // Needs a live hub, since Instance() is dereferenced on every update; the fixture therefore
    // creates the hub before the reader. Both values are stored in the same update, so the two
    // lists stay equally long and their last entries belong to the same frame.
    void Update() override {
        const InputController& hub = *InputController::Instance();
        // Stores a copy, so entries of earlier frames keep their values when the hub refills its
        // snapshot.
        frames.push_back(hub.Input());
        actionPressed.push_back(hub.ActionPressed());
    }
};

class InputHubTest : public ui_testing::UiTest {
protected:
    InputHubTest() {
        hub = &engine::SceneObject::Create("InputController").AddComponent<InputController>();
        reader = &engine::SceneObject::Create("Reader").AddComponent<Reader>();
        app().Step();
        // Drops what was recorded during the start-up frame. The lists are then empty, so a test
        // has to step at least once before it calls Last() or reads actionPressed.back().
        reader->frames.clear();
        reader->actionPressed.clear();
    }
    const InputControllerModel& Last() const { return reader->frames.back(); }

    InputController* hub = nullptr;
    Reader* reader = nullptr;
};

TEST_F(InputHubTest, AnActionThatWentDownWhileThePointerTappedTheInterfaceIsNotPressed) {
    Box("Button", {100, 100, 100, 50});
    // The point lies inside the box, which starts at 100, 100 and is 100 wide and 50 high, so the
    // mouse press below lands on the interface in the same frame as the action.
    ScriptedInput::MoveMouse({150.0f, 120.0f});
    VirtualInput::Current().PressButton("Action");
    ScriptedInput::PressMouse();
    app().Step();
    // The raw flag still reports the press. Only the filtered queries, ActionPressed() and
    // InteractionPressed(), hold it back.
    EXPECT_TRUE(Last().actionDown);
    EXPECT_FALSE(reader->actionPressed.back());
    EXPECT_FALSE(hub->InteractionPressed());
}

TEST_F(InputHubTest, AnActionDownAwayFromTheInterfaceIsPressed) {
    VirtualInput::Current().PressButton("Action");
    app().Step();
    EXPECT_TRUE(Last().actionDown);
    EXPECT_TRUE(reader->actionPressed.back());
}

// Virtual buttons and the snapshot flags they drive: down the frame after the press, held while
// pressed, up the frame after the release.
struct ButtonCase {
    const char* button;
    // A null pointer in one of these three members means that the flag is not checked for that
    // button.
    bool InputControllerModel::*down;
    bool InputControllerModel::*held;
    bool InputControllerModel::*up;
};

TEST_F(InputHubTest, VirtualButtonsReachTheirFlagsWithTheRegistrysEdges) {
    using M = InputControllerModel;
    // Button and flag names do not always match: "Cancel" drives the escape flags and
    // "ChangeCameraView" drives changeViewCamera.
    const ButtonCase cases[] = {
        {"Action", &M::actionDown, &M::action, &M::actionUp},
        {"Hook", &M::hookDown, &M::hook, &M::hookUp},
        {"Bait", &M::baitDown, &M::bait, &M::baitUp},
        {"Block", &M::blockDown, &M::block, &M::blockUp},
        {"Jump", &M::jumpDown, &M::jump, nullptr},
        {"RotateLeft", &M::rotateLeftDown, &M::rotateLeft, nullptr},
        {"Cancel", nullptr, &M::escape, &M::escapeUp},
        {"Chop", nullptr, nullptr, &M::chopUp},
        {"InventoryMenu", &M::inventoryMenuDown, nullptr, &M::inventoryMenuUp},
        {"ChangeCameraView", &M::changeViewCamera, nullptr, nullptr},
        {"PhotoMode_LookAtCamera", &M::photoModeLookAtCamera, nullptr, nullptr},
    };
    // Reads the flag through its member pointer from the latest frame and skips null entries, so
    // one sequence of steps serves every row of the table.
    const auto expect = [this](bool InputControllerModel::*flag, bool value) {
        if (flag) {
            EXPECT_EQ(Last().*flag, value);
        }
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.button);
        VirtualInput::Current().PressButton(c.button);
        app().Step();
        expect(c.down, true);
        expect(c.held, true);
        // The button is still pressed in this frame, so the down flag has to fall by itself.
        app().Step();
        expect(c.down, false);
        VirtualInput::Current().ReleaseButton(c.button);
        app().Step();
        expect(c.held, false);
        expect(c.up, true);
        // One more frame without input: the up flag must last a single frame. It also leaves the
        // button released before the next case starts.
        app().Step();
        expect(c.up, false);
    }
}

TEST_F(InputHubTest, FlagsWithoutASourceStayFalseWhateverIsPressed) {
    for (const char* name : {"Cancel", "Chop", "Escape", "Interaction", "QuickBar1", "ToolsTranslation"})
        VirtualInput::Current().PressButton(name);
    ScriptedInput::PressKey(engine::KeyCode::Alpha1);
    app().Step();
    const InputControllerModel& input = Last();
    // "Cancel" and "Chop" do drive other flags, escape and chopUp, but not their down flags. The
    // number key 1 does not reach quickBar1, nor does the virtual button of that name.
    for (bool InputControllerModel::*never :
         {&InputControllerModel::escapeDown, &InputControllerModel::chopDown,
          &InputControllerModel::quickBar1, &InputControllerModel::quickBar0,
          &InputControllerModel::toolsTranslationDown, &InputControllerModel::interaction,
          &InputControllerModel::interactionDown, &InputControllerModel::interactionUp,
          &InputControllerModel::hideInterfaceUp})
        EXPECT_FALSE(input.*never);
}

TEST_F(InputHubTest, TheSpaceKeyAloneJumps) {
    // No virtual button is touched, so the flags can only come from the key. They follow the same
    // pattern as a button: down for one frame, held until the release.
    ScriptedInput::PressKey(engine::KeyCode::Space);
    app().Step();
    EXPECT_TRUE(Last().jumpDown);
    EXPECT_TRUE(Last().jump);
    app().Step();
    EXPECT_FALSE(Last().jumpDown);
    EXPECT_TRUE(Last().jump);
    ScriptedInput::ReleaseKey(engine::KeyCode::Space);
    app().Step();
    EXPECT_FALSE(Last().jump);
}

TEST_F(InputHubTest, ResetReleasesTheHeldActionWithoutAnUpEdgeButKeepsBait) {
    VirtualInput::Current().PressButton("Action");
    VirtualInput::Current().PressButton("Bait");
    // After two frames the down edge has passed and both buttons are plainly held when the reset
    // comes.
    app().Step(2);
    hub->ResetControll();
    app().Step();
    EXPECT_FALSE(Last().action);
    EXPECT_FALSE(Last().actionUp);
    // Bait was pressed together with the action and is still held, which shows that the reset does
    // not clear every button.
    EXPECT_TRUE(Last().bait);
    // Looks one frame further, in case the up edge is only delayed by the reset.
    app().Step();
    EXPECT_FALSE(Last().actionUp);
}

TEST_F(InputHubTest, AxesAndTheRunFlagComeFromTheNamedAxes) {
    VirtualInput& registry = VirtualInput::Current();
    registry.RegisterAxis("Horizontal")->Update(0.25f);
    registry.RegisterAxis("Vertical")->Update(-0.5f);
    registry.RegisterAxis("Mouse X")->Update(3.0f);
    registry.RegisterAxis("Mouse Y")->Update(-2.0f);
    registry.RegisterAxis("Run")->Update(1.0f);
    // The values must arrive unscaled and unclamped: the mouse axes carry 3 and -2, well outside
    // the range from -1 to 1. The run axis turns into a flag, true at 1 and false at 0.
    app().Step();
    EXPECT_FLOAT_EQ(Last().moveHorizontal, 0.25f);
    EXPECT_FLOAT_EQ(Last().moveVertical, -0.5f);
    EXPECT_FLOAT_EQ(Last().mouseX, 3.0f);
    EXPECT_FLOAT_EQ(Last().mouseY, -2.0f);
    EXPECT_TRUE(Last().sprintPressed);
    registry.FindAxis("Run")->Update(0.0f);
    app().Step();
    EXPECT_FALSE(Last().sprintPressed);
}

TEST_F(InputHubTest, WithoutAMappingLayerTheGamepadQueriesAnswerNo) {
    EXPECT_EQ(hub->Player(), nullptr);
    EXPECT_FALSE(hub->IsGamepadInput());
    EXPECT_FALSE(hub->IsUiCancelDown());
    // These two calls must get through with a null player. The rebinding flag is still recorded,
    // although there are no maps to switch.
    hub->OnChangeGameState(Torvane::GameState::InGame);
    hub->SetRebindingNow(true);
    EXPECT_TRUE(hub->RebindingNow());
}

}  // namespace
}  // namespace input_hub_test
