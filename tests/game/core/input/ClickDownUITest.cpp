#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "game/core/input/InputController.hpp"
#include "tests/engine/ui/UiFixture.hpp"

namespace click_down_ui_test {
namespace {

using engine::ScriptedInput;
using Torvane::InputSystem::InputController;

// Notes in every frame's Update whether a click went down on the interface, as gameplay asks it.
class ClickProbe : public engine::Behaviour {
public:
    std::vector<bool> seen;

protected:
    void Update() override { seen.push_back(InputController::IsClickDownUI()); }
};

// A button-sized box at (100, 100)-(200, 150) on the screen.
class ClickDownUITest : public ui_testing::UiTest {
protected:
    ClickDownUITest() {
        Box("Button", {100, 100, 100, 50});
        probe = &engine::SceneObject::Create("probe").AddComponent<ClickProbe>();
        app().Step();
        probe->seen.clear();
    }

    // Presses, holds and releases the left mouse button at a point, a frame each.
    std::vector<bool> MouseClickAt(const engine::Vector2& point) {
        ScriptedInput::MoveMouse(point);
        app().Step();
        ScriptedInput::PressMouse();
        app().Step(2);
        ScriptedInput::ReleaseMouse();
        app().Step();
        return probe->seen;
    }

    ClickProbe* probe = nullptr;
};

TEST_F(ClickDownUITest, AMousePressOverTheInterfaceCountsInItsFrameOnly) {
    EXPECT_EQ(MouseClickAt({150.0f, 120.0f}), (std::vector<bool>{false, true, false, false}));
}

TEST_F(ClickDownUITest, APressOutsideTheInterfaceOrWithoutAnEventSystemNeverCounts) {
    EXPECT_EQ(MouseClickAt({600.0f, 500.0f}), (std::vector<bool>{false, false, false, false}));
    probe->seen.clear();
    events().SetEnabled(false);
    EXPECT_EQ(MouseClickAt({150.0f, 120.0f}), (std::vector<bool>{false, false, false, false}));
}

TEST_F(ClickDownUITest, TheFirstFingerLandingOnTheInterfaceCountsAndLaterFingersDoNot) {
    ScriptedInput::BeginTouch(3, {150.0f, 120.0f});
    app().Step(2);
    ScriptedInput::BeginTouch(4, {160.0f, 120.0f});
    app().Step();
    ScriptedInput::EndTouch(3);
    ScriptedInput::EndTouch(4);
    app().Step();
    EXPECT_EQ(probe->seen, (std::vector<bool>{true, false, false, false}));
}

}  // namespace
}  // namespace click_down_ui_test
