/*
 * Scripts keyboard, mouse and gamepad input and reads the resulting actions back through a player.
 * Input is set first and a Step follows, so that the player's edges, hold times and axis values
 * move on by one frame of 1/8 s. Controller changes are different: connecting, assigning and
 * disconnecting a gamepad take effect without a Step. The glyph tests build on the last active
 * controller, which both input and assignment can change.
 */
#include <gtest/gtest.h>

#include "tests/engine/input/MappingFixture.hpp"

namespace mapping_test {
namespace {

using engine::KeyCode;
using engine::ScriptedInput;

struct HoldCase {
    int heldFrames;   // 1/8 s each
    bool shortPress;  // released after 0 to 0.5 s
};
void PrintTo(const HoldCase& c, std::ostream* os) {
    *os << c.heldFrames << " frames";
}

class TimedPress : public MappingTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(TimedPress, AReleaseTellsHowLongTheHoldWas) {
    ScriptedInput::PressKey(KeyCode::Return);
    app().Step(GetParam().heldFrames);
    // The frame of the press counts as zero time, hence the minus one: after 4 frames the hold
    // reads 0.375 s.
    EXPECT_FLOAT_EQ(player().GetButtonTimePressed(kSubmit), (GetParam().heldFrames - 1) * 0.125f);
    ScriptedInput::ReleaseKey(KeyCode::Return);
    app().Step();
    EXPECT_TRUE(player().GetButtonUp(kSubmit));
    // The release frame adds one more 1/8 s, so 4 held frames end at 0.5 s, still inside the
    // inclusive upper bound, while 5 end at 0.625 s and fall outside.
    EXPECT_EQ(player().GetButtonTimedPressUp(kSubmit, 0.0f, 0.5f), GetParam().shortPress);
    // Starting just above 0.5 keeps a hold of exactly 0.5 s out of this range, so one of the two
    // checks passes and the other does not.
    EXPECT_EQ(player().GetButtonTimedPressUp(kSubmit, 0.5001f, 10.0f), !GetParam().shortPress);
    // The up edge is gone one frame later, so even a range wide enough for every case reads false.
    app().Step();
    EXPECT_FALSE(player().GetButtonTimedPressUp(kSubmit, 0.0f, 10.0f));
}

INSTANTIATE_TEST_SUITE_P(Cases, TimedPress,
                         ::testing::Values(HoldCase{1, true}, HoldCase{4, true}, HoldCase{5, false},
                                           HoldCase{20, false}));

TEST_F(MappingTest, AHoldPassesItsMarkInExactlyOneFrame) {
    ScriptedInput::PressKey(KeyCode::Return);
    // Collects each frame that passes, so a read that stayed true after the mark would fail the
    // comparison just as a late one would.
    std::vector<int> passing;
    for (int frame = 1; frame <= 20; ++frame) {
        app().Step();
        if (player().GetButtonTimedPressDown(kSubmit, 1.5f)) passing.push_back(frame);
    }
    // Held from frame 1; 1.5 s later is frame 13.
    EXPECT_EQ(passing, std::vector<int>{13});
}

TEST_F(MappingTest, ATapBetweenFramesIsADownAndAnUpInOneFrame) {
    // Both events arrive before the same Step. The edges are kept although the key is already up
    // again when the frame reads it.
    ScriptedInput::PressKey(KeyCode::Space);
    ScriptedInput::ReleaseKey(KeyCode::Space);
    app().Step();
    EXPECT_TRUE(player().GetButtonDown(kJump));
    EXPECT_TRUE(player().GetButtonUp(kJump));
    EXPECT_FALSE(player().GetButton(kJump));
    // With both edges in one frame the hold still falls in the range from 0, so a tap counts as a
    // short press.
    EXPECT_TRUE(player().GetButtonTimedPressUp(kJump, 0.0f, 0.5f));
    app().Step();
    EXPECT_FALSE(player().GetButtonDown(kJump) || player().GetButtonUp(kJump));
}

TEST_F(MappingTest, AxisActionsReadBothDirections) {
    ScriptedInput::PressKey(KeyCode::S);
    app().Step();
    // S is bound with the negative pole, so it shows in the axis and the negative button reads,
    // while the plain GetButton answers for the positive pole only.
    EXPECT_EQ(player().GetAxis(kMove), -1.0f);
    EXPECT_TRUE(player().GetNegativeButtonDown(kMove));
    EXPECT_FALSE(player().GetButton(kMove));
    // The swap happens between two Steps, so the axis jumps from -1 to 1 without a frame at 0.
    // GetAxisPrev keeps the last frame's value, and the negative up edge and positive down edge
    // show together.
    ScriptedInput::ReleaseKey(KeyCode::S);
    ScriptedInput::PressKey(KeyCode::W);
    app().Step();
    EXPECT_EQ(player().GetAxis(kMove), 1.0f);
    EXPECT_EQ(player().GetAxisPrev(kMove), -1.0f);
    EXPECT_TRUE(player().GetNegativeButtonUp(kMove));
    EXPECT_TRUE(player().GetButtonDown(kMove));
    // An action id that is not configured reads 0.
    EXPECT_EQ(player().GetAxis(999), 0.0f);
}

TEST_F(MappingTest, DisabledMapsAndBindingsReadNothing) {
    // Both keys stay held to the end of the test, so each later Step shows the effect of the
    // enable switches alone.
    ScriptedInput::PressKey(KeyCode::Return);
    ScriptedInput::PressKey(KeyCode::Space);
    // Submit is switched off through its whole map, jump through its binding inside a map that
    // stays enabled. The two switches are independent.
    player().SetMapsEnabled(false, kUiCategory);
    player()
        .GetMap(engine::ControllerType::Keyboard, 0, kDefaultCategory)
        ->SetActionBindingsEnabled(kJump, false);
    app().Step();
    EXPECT_FALSE(player().GetButton(kSubmit));
    EXPECT_FALSE(player().GetButton(kJump));
    // Enabling the maps does not touch the flags of single bindings, so submit returns and jump
    // stays off.
    player().SetAllMapsEnabled(true);
    app().Step();
    EXPECT_TRUE(player().GetButton(kSubmit));
    EXPECT_FALSE(player().GetButton(kJump));
    // Default maps bring the bindings back.
    player().LoadDefaultMaps(engine::ControllerType::Keyboard);
    app().Step();
    EXPECT_TRUE(player().GetButton(kJump));
}

class TwoPlayers : public MappingTest {
protected:
    TwoPlayers() : MappingTest(2) {}
};

TEST_F(TwoPlayers, AJoystickBelongsToOnePlayerAndBecomesTheActiveController) {
    // Events are written down in the order they fire, so the comparison below checks order as well
    // as content.
    std::vector<std::string> journal;
    manager().controllerConnected().Subscribe(
        [&](const engine::Controller& c) { journal.push_back("connected " + c.hardwareId); });
    player(0).controllerAdded().Subscribe([&](engine::ControllerKey) { journal.push_back("added to 0"); });
    player(0).controllerRemoved().Subscribe(
        [&](engine::ControllerKey) { journal.push_back("removed from 0"); });
    // The connected event fires inside this call; no Step is needed before the journal is
    // compared.
    const int32_t pad = ScriptedInput::ConnectGamepad("Pad", kPadGuid);
    manager().AssignJoystick(player(0), pad);
    // Giving the pad to player 1 takes it from player 0, which raises the removed event there.
    // Player 1 has no subscriber, so its own gain does not appear in the journal.
    manager().AssignJoystick(player(1), pad);
    EXPECT_EQ(journal, (std::vector<std::string>{std::string("connected ") + kPadGuid, "added to 0",
                                                 "removed from 0"}));
    EXPECT_EQ(manager().JoystickOwner(pad), &player(1));

    // The South button reaches submit through the UI joystick map and the stick reaches move
    // through the default one, both on player 1 only. The partial value -0.25 passes through
    // unchanged, unlike a key's full -1 or 1.
    ScriptedInput::SetGamepadButton(pad, engine::GamepadButton::South, true);
    ScriptedInput::SetGamepadAxis(pad, engine::GamepadAxis::LeftStickY, -0.25f);
    app().Step();
    EXPECT_TRUE(player(1).GetButtonDown(kSubmit));
    EXPECT_FALSE(player(0).GetButton(kSubmit));
    EXPECT_FLOAT_EQ(player(1).GetAxis(kMove), -0.25f);
    ASSERT_TRUE(player(1).lastActiveController());
    EXPECT_EQ(player(1).lastActiveController()->type, engine::ControllerType::Joystick);

    // The owner loses the pad at once, and since it was also the last active controller, that
    // becomes empty too.
    ScriptedInput::DisconnectGamepad(pad);
    EXPECT_TRUE(player(1).joysticks().empty());
    EXPECT_FALSE(player(1).lastActiveController());
}

TEST_F(MappingTest, GlyphsFollowTheActiveController) {
    // Glyphs are looked up by hardware id and element name together, so submit can have one glyph
    // for Return on the keyboard and another for the pad's bottom button.
    manager().glyphs().Add({engine::kKeyboardHardwareId, "Return", {"Enter", "desktop", 3}});
    manager().glyphs().Add({kPadGuid, "Action Bottom", {"South", "controllers", 12}});
    EXPECT_EQ(manager().glyphs().GetGlyph(kPadGuid, "Action Bottom")->spriteIndex, 12);
    EXPECT_FALSE(manager().glyphs().GetGlyph(kPadGuid, "Start"));

    // Nothing has been pressed yet, and the keyboard's glyph is used.
    EXPECT_EQ(manager().glyphs().GetGlyphForAction(player(), "UISubmit")->displayName, "Enter");
    const int32_t pad = ScriptedInput::ConnectGamepad("Pad", kPadGuid);
    // Assigning the pad is enough to switch the glyph; no button has to be pressed on it.
    manager().AssignJoystick(player(), pad);
    EXPECT_EQ(manager().glyphs().GetGlyphForAction(player(), "UISubmit")->spriteSheet, "controllers");
    // Space is not bound to submit, yet using it makes the keyboard active again, and so the
    // submit glyph changes back.
    ScriptedInput::PressKey(KeyCode::Space);
    app().Step();
    EXPECT_EQ(manager().glyphs().GetGlyphForAction(player(), "UISubmit")->spriteIndex, 3);
    // Jump has no glyph; unknown actions have none.
    EXPECT_FALSE(manager().glyphs().GetGlyphForAction(player(), "Jump"));
    EXPECT_FALSE(manager().glyphs().GetGlyphForAction(player(), "Nothing"));
}

TEST_F(MappingTest, AKeyIsNamedByItsBindingEvenWhileItsMapIsOff) {
    manager().glyphs().Add({engine::kKeyboardHardwareId, "Return", {"Enter", "desktop", 3}});
    EXPECT_TRUE(manager().glyphs().GetGlyphForAction(player(), "UISubmit"));
    EXPECT_EQ(engine::ControllerGlyphs::BoundElementName(player(), "Jump"), "Space");
    // Makes the mouse the active controller. Its map has no bindings, so the name of the jump key
    // can only come from the keyboard.
    ScriptedInput::PressMouse();
    app().Step();
    ASSERT_TRUE(player().lastActiveController());
    EXPECT_EQ(player().lastActiveController()->type, engine::ControllerType::Mouse);
    EXPECT_EQ(engine::ControllerGlyphs::BoundElementName(player(), "Jump"), "Space")
        << "after a click the keyboard's keys are still named";
    player().SetAllMapsEnabled(false);
    EXPECT_EQ(engine::ControllerGlyphs::BoundElementName(player(), "Jump"), "Space")
        << "a state that reads the key directly still names it";
    EXPECT_FALSE(manager().glyphs().GetGlyphForAction(player(), "UISubmit"))
        << "glyphs follow enabled maps only";
    EXPECT_EQ(engine::ControllerGlyphs::BoundElementName(player(), "Nothing"), "");
}

}  // namespace
}  // namespace mapping_test
