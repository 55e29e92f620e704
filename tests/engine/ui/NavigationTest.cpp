/*
 * Checks how the selection moves between buttons by direction, and what selecting, submitting and
 * holding a key do. A parameterised suite runs one move per navigation mode over a fixed
 * arrangement of four buttons. The second suite uses a row of buttons with recorders to check
 * event order, explicit links, key repeat and submitting. Moves come either from the fixture's
 * driver or from scripted key input, which takes effect when a frame is stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/ScriptedInput.hpp"
#include "engine/ui/Button.hpp"
#include "tests/engine/ui/UiFixture.hpp"

namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::ScriptedInput;
using namespace engine::ui;

// Three buttons in a row, A B C, and D below B.
struct NavigationCase {
    std::string name;
    NavigationMode mode;
    // Whether a move with no target in its direction continues from the opposite end.
    bool wrap;
    std::string from;
    MoveDirection move;
    std::string expected;  // the selection afterwards
};
// Prints the case by name when GoogleTest reports its parameter.
void PrintTo(const NavigationCase& c, std::ostream* os) {
    *os << c.name;
}

class Navigating : public ui_testing::UiTest, public ::testing::WithParamInterface<NavigationCase> {
protected:
    // The parameter can already be read here because GoogleTest sets it before it constructs the
    // fixture. All four buttons get the same mode, so a case describes the whole group and not
    // just its starting button.
    Navigating() {
        for (const auto& [name, x, y] :
             {std::tuple{"A", 100, 300}, {"B", 300, 300}, {"C", 500, 300}, {"D", 300, 100}}) {
            auto& button =
                Box(name, {static_cast<float>(x), static_cast<float>(y), 100, 40}).AddComponent<Button>();
            Navigation navigation;
            navigation.mode = GetParam().mode;
            navigation.wrapAround = GetParam().wrap;
            button.SetNavigation(navigation);
        }
        app().Step();
    }
};

// A move without a target must leave the selection where it was and not clear it, which is why a
// null selection fails here before its name is read.
TEST_P(Navigating, MovesTheSelectionByTheMode) {
    const NavigationCase& c = GetParam();
    events().SetSelectedGameObject(driver.Find("Canvas/" + c.from));
    driver.MoveSelection(c.move);
    ASSERT_NE(driver.selected(), nullptr);
    EXPECT_EQ(driver.selected()->name(), c.expected);
}

// With B at (300, 300) and D at (300, 100), down from B reaches D and up from D returns to B.
// Right from C finds nothing and stays, unless wrapping takes it to A at the far left. Wrapping
// upwards from B likewise lands on D, the lowest button. A mode limited to one axis ignores moves
// along the other.
INSTANTIATE_TEST_SUITE_P(
    Cases, Navigating,
    ::testing::Values(
        NavigationCase{"AutomaticRight", NavigationMode::Automatic, false, "A", MoveDirection::Right, "B"},
        NavigationCase{"AutomaticDown", NavigationMode::Automatic, false, "B", MoveDirection::Down, "D"},
        NavigationCase{"AutomaticUpFromBelow", NavigationMode::Automatic, false, "D", MoveDirection::Up, "B"},
        NavigationCase{"AutomaticPastTheEnd", NavigationMode::Automatic, false, "C", MoveDirection::Right,
                       "C"},
        NavigationCase{"HorizontalIgnoresDown", NavigationMode::Horizontal, false, "B", MoveDirection::Down,
                       "B"},
        NavigationCase{"HorizontalWrapsToTheFarEnd", NavigationMode::Horizontal, true, "C",
                       MoveDirection::Right, "A"},
        NavigationCase{"HorizontalWithoutWrapStops", NavigationMode::Horizontal, false, "C",
                       MoveDirection::Right, "C"},
        NavigationCase{"VerticalIgnoresRight", NavigationMode::Vertical, false, "A", MoveDirection::Right,
                       "A"},
        NavigationCase{"VerticalWrapsUp", NavigationMode::Vertical, true, "B", MoveDirection::Up, "D"},
        NavigationCase{"NoneStays", NavigationMode::None, false, "A", MoveDirection::Right, "A"}));

// Each object carries a button and a recorder, and both recorders write to one list, so the order
// of events across objects can be compared.
class NavigationEvents : public ui_testing::UiTest {
protected:
    NavigationEvents() {
        for (const auto& [name, x] : {std::pair{"A", 100}, {"B", 300}}) {
            SceneObject& box = Box(name, {static_cast<float>(x), 300, 100, 40});
            buttons.push_back(&box.AddComponent<Button>());
            box.AddComponent<ui_testing::Recorder>(log_);
        }
        app().Step();
    }
    std::vector<Button*> buttons;
    std::vector<std::string> log_;
};

// A press selects the object before its Down event arrives, so "Select by pointer" comes ahead of
// "Down". On a move, the old object is deselected before the new one is selected, and both events
// name navigation as the cause.
TEST_F(NavigationEvents, SelectionMovesCarryTheirCause) {
    ASSERT_TRUE(driver.Click("Canvas/A"));
    driver.MoveSelection(MoveDirection::Right);
    EXPECT_EQ(log_, (std::vector<std::string>{"A:Enter", "A:Select by pointer", "A:Down", "A:Up", "A:Click1",
                                              "A:Deselect by navigation", "B:Select by navigation"}));
}

// With nothing selected, the first move only picks the first selected object, B, whatever its
// direction. The second finds no explicit target for down and stays. Up then follows the explicit
// link to A, although A lies to the left of B and not above it.
TEST_F(NavigationEvents, ExplicitTargetsAndTheFirstSelectedObject) {
    Navigation toA;
    toA.mode = NavigationMode::Explicit;
    toA.selectOnUp = buttons[0];
    buttons[1]->SetNavigation(toA);
    events().SetFirstSelectedGameObject(&buttons[1]->gameObject());
    driver.MoveSelection(MoveDirection::Down);
    EXPECT_EQ(driver.selected(), &buttons[1]->gameObject());
    driver.MoveSelection(MoveDirection::Down);
    EXPECT_EQ(driver.selected(), &buttons[1]->gameObject());
    driver.MoveSelection(MoveDirection::Up);
    EXPECT_EQ(driver.selected(), &buttons[0]->gameObject());
}

// The key is never released, so one press has to walk the whole row A, B, C, D. The first move
// comes in the frame of the press, the second five frames of 0.1 s later, and the third one frame
// after that.
TEST_F(NavigationEvents, AHeldDirectionRepeatsAfterTheDelay) {
    for (const auto& [name, x] : {std::pair{"C", 500}, {"D", 700}})
        Box(name, {static_cast<float>(x), 300, 50, 40}).AddComponent<Button>();
    app().SetFrameDeltaTime(0.1f);
    events().SetSelectedGameObject(&buttons[0]->gameObject());
    ScriptedInput::PressKey(KeyCode::RightArrow);
    app().Step();
    EXPECT_EQ(driver.selected()->name(), "B");
    app().Step(4);  // 0.4 s: still inside the repeat delay
    EXPECT_EQ(driver.selected()->name(), "B");
    app().Step(1);  // the delay has passed
    EXPECT_EQ(driver.selected()->name(), "C");
    app().Step(1);  // then ten moves a second
    EXPECT_EQ(driver.selected()->name(), "D");
}

TEST_F(NavigationEvents, SubmitPressesTheSelectedButtonButNotAnUninteractableOne) {
    int clicks = 0;
    // The lambda refers to a local counter, so the button must not be clicked after the test body
    // ends.
    buttons[0]->onClick().Subscribe([&] { ++clicks; });
    events().SetSelectedGameObject(&buttons[0]->gameObject());
    driver.Submit();
    EXPECT_EQ(clicks, 1);
    // Making the selected button uninteractable clears the selection.
    buttons[0]->SetInteractable(false);
    EXPECT_EQ(driver.selected(), nullptr);
    // Even an attempt to select it again by code must not let a submit reach it, so the count
    // stays at 1.
    events().SetSelectedGameObject(&buttons[0]->gameObject());
    driver.Submit();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
