/*
 * Turns scripted key and mouse presses into named axis values and any-key flags and checks both.
 * Each parameterised case presses its keys, steps the app one frame and reads one axis. The same
 * order of press, Step and read runs through the edge test, where the flags are compared from
 * frame to frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::ScriptedInput;

class KeyAxesTest : public testing_support::AppTest {};

struct AxisCase {
    std::string axis;
    std::vector<KeyCode> held;
    float expected;
};
void PrintTo(const AxisCase& c, std::ostream* os) {
    *os << c.axis << " with " << c.held.size() << " keys";
}
class KeyAxisCases : public KeyAxesTest, public testing::WithParamInterface<AxisCase> {};

TEST_P(KeyAxisCases, HeldKeysGiveTheAxisValue) {
    // All keys go down before the one Step, so A and RightArrow meet in the same frame and cancel
    // to 0.
    for (KeyCode key : GetParam().held) ScriptedInput::PressKey(key);
    app().Step();
    EXPECT_FLOAT_EQ(Input::GetAxis(GetParam().axis), GetParam().expected);
}
// Two keys for one direction still give -1, not -2. E moves UpDown but leaves Vertical at 0, and
// Sideways reads 0 even with D held.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyAxisCases,
    testing::Values(AxisCase{"Horizontal", {}, 0.0f}, AxisCase{"Horizontal", {KeyCode::D}, 1.0f},
                    AxisCase{"Horizontal", {KeyCode::LeftArrow}, -1.0f},
                    AxisCase{"Horizontal", {KeyCode::A, KeyCode::LeftArrow}, -1.0f},
                    AxisCase{"Horizontal", {KeyCode::A, KeyCode::RightArrow}, 0.0f},
                    AxisCase{"Vertical", {KeyCode::W}, 1.0f},
                    AxisCase{"Vertical", {KeyCode::DownArrow}, -1.0f}, AxisCase{"UpDown", {KeyCode::E}, 1.0f},
                    AxisCase{"UpDown", {KeyCode::Q}, -1.0f}, AxisCase{"Vertical", {KeyCode::E}, 0.0f},
                    AxisCase{"Sideways", {KeyCode::D}, 0.0f}));

TEST_F(KeyAxesTest, AnyKeyDownIsTheFrameAKeyOrButtonWentDown) {
    app().Step();
    EXPECT_FALSE(Input::anyKeyDown());
    ScriptedInput::PressKey(KeyCode::Z);
    app().Step();
    EXPECT_TRUE(Input::anyKeyDown());
    app().Step();
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_TRUE(Input::anyKey());
    // Z is still held here, so this shows that a new press counts even while another key is down.
    ScriptedInput::PressMouse(1);
    app().Step();
    EXPECT_TRUE(Input::anyKeyDown());
}

}  // namespace
