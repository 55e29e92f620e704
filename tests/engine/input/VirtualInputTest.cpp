/*
 * Drives VirtualInput by direct calls and checks when a button's state becomes visible and how
 * axes with one name are shared. Each edge case applies its operations between two frames and
 * reads the button three times: at once, after the next Step and after the one following. The held
 * state changes immediately, while down and up edges wait for the next frame and last for that
 * frame only.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/VirtualInput.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::VirtualInput;

// What a button reads in one frame: held, down edge, up edge.
struct Reading {
    bool held = false;
    bool down = false;
    bool up = false;
    bool operator==(const Reading&) const = default;
};

void PrintTo(const Reading& r, std::ostream* os) {
    *os << "{held " << r.held << ", down " << r.down << ", up " << r.up << "}";
}

enum class Op { Press, Release, Reset };

struct EdgeCase {
    std::string name;
    std::vector<Op> before;  // applied between frames, before frame 1
    Reading sameFrame;       // read right after the calls
    Reading nextFrame;       // read in the frame after
    Reading frameAfterNext;
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

class VirtualButtonEdges : public testing_support::AppTest, public ::testing::WithParamInterface<EdgeCase> {
protected:
    Reading Read() {
        auto& v = VirtualInput::Current();
        // The order must match the fields of Reading: held, down, up.
        return {v.GetButton("Jump"), v.GetButtonDown("Jump"), v.GetButtonUp("Jump")};
    }
};

TEST_P(VirtualButtonEdges, EdgesShowInTheFrameAfterTheChange) {
    const EdgeCase& c = GetParam();
    // Moves past the first frame, so that the operations fall between two ordinary frames.
    app().Step();
    auto& v = VirtualInput::Current();
    for (Op op : c.before) {
        if (op == Op::Press) v.PressButton("Jump");
        if (op == Op::Release) v.ReleaseButton("Jump");
        if (op == Op::Reset) v.ResetButton("Jump");
    }
    EXPECT_EQ(Read(), c.sameFrame);
    app().Step();
    EXPECT_EQ(Read(), c.nextFrame);
    app().Step();
    EXPECT_EQ(Read(), c.frameAfterNext);
}

// Press and release together give both edges in the next frame, though the button is never held
// there. A release with no press before it still gives an up edge. A reset drops the pending down
// edge along with the held state, so nothing shows at all. The last argument names each test after
// its case, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, VirtualButtonEdges,
    ::testing::Values(
        EdgeCase{"Press", {Op::Press}, {true, false, false}, {true, true, false}, {true, false, false}},
        EdgeCase{"PressAndReleaseInOneFrame",
                 {Op::Press, Op::Release},
                 {false, false, false},
                 {false, true, true},
                 {false, false, false}},
        EdgeCase{"ReleaseWithoutPress", {Op::Release}, {}, {false, false, true}, {}},
        EdgeCase{"ResetAfterPressLeavesNoEdge", {Op::Press, Op::Reset}, {}, {}, {}},
        EdgeCase{"SecondPressGivesNoNewEdge",
                 {Op::Press, Op::Press},
                 {true, false, false},
                 {true, true, false},
                 {true, false, false}}),
    [](const auto& info) { return info.param.name; });

TEST_F(VirtualButtonEdges, AReleaseInALaterFrameEndsTheHold) {
    auto& v = VirtualInput::Current();
    v.PressButton("Jump");
    app().Step();
    v.ReleaseButton("Jump");
    // The release comes while the down edge of the press is showing. The hold ends at once, the
    // down edge stays until the Step, and the up edge appears after it.
    EXPECT_EQ(Read(), (Reading{false, true, false}));
    app().Step();
    EXPECT_EQ(Read(), (Reading{false, false, true}));
}

TEST_F(VirtualButtonEdges, UnknownNamesReadZeroAndReleased) {
    auto& v = VirtualInput::Current();
    EXPECT_EQ(v.GetAxis("Nobody"), 0.0f);
    EXPECT_FALSE(v.GetButton("Nobody") || v.GetButtonDown("Nobody") || v.GetButtonUp("Nobody"));
    // Still false after GetAxis has asked for the name, so reading an axis does not register it.
    EXPECT_FALSE(v.AxisExists("Nobody"));
}

TEST_F(VirtualButtonEdges, ControlsNamingOneAxisShareIt) {
    auto& v = VirtualInput::Current();
    auto stick = v.RegisterAxis("Horizontal");
    // The second call gives back the axis already registered, so a value set through pad is seen
    // through stick.
    auto pad = v.RegisterAxis("Horizontal");
    pad->Update(0.5f);
    EXPECT_EQ(stick->GetValue(), 0.5f);
    EXPECT_EQ(v.GetAxis("Horizontal"), 0.5f);
    // One call removes the name for both holders. The old handle can still be updated, but lookups
    // by name no longer reach it, and registering the name again makes a different axis.
    v.UnregisterAxis("Horizontal");
    stick->Update(1.0f);
    EXPECT_EQ(v.GetAxis("Horizontal"), 0.0f);
    EXPECT_NE(v.RegisterAxis("Horizontal"), stick);
}

}  // namespace
