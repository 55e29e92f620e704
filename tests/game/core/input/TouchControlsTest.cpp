/*
 * Feeds hand-made pointer events straight into the handlers of a touch stick and a look pad, then
 * reads what arrives in the shared VirtualInput. Stick axes are read right after OnDrag, while
 * button releases and pad axes are read after app().Step(), once the next frame has run. Both
 * fixtures build their control on a UI test screen and run one frame before a test begins. A touch
 * runs in the order down, begin drag, drag, end drag, up, though several tests leave out calls
 * that their result does not need.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/input/VirtualInput.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/input/touch/KestrixStick.hpp"
#include "game/core/input/touch/KestrixTouchPad.hpp"
#include "tests/engine/ui/UiFixture.hpp"

namespace touch_controls_test {
namespace {

using engine::Vector2;
using engine::VirtualInput;
using Torvane::UI::KestrixStick;
using Torvane::UI::KestrixTouchPad;

// The stick tests leave the delta at zero, so their expected axes rest on positions alone; the pad
// tests rely on the delta.
engine::ui::PointerEventData At(Vector2 position, Vector2 delta = Vector2(0.0f)) {
    engine::ui::PointerEventData data;
    data.position = position;
    data.delta = delta;
    return data;
}

float Axis(const char* name) {
    return VirtualInput::Current().GetAxis(name);
}

// An 800 by 600 screen with a stick of size 20 at its bottom left.
class StickTest : public ui_testing::UiTest {
protected:
    StickTest() {
        engine::SceneObject& area = Box("StickArea", {0, 0, 400, 600});
        stick = &area.AddComponent<KestrixStick>();
        stick->stickBaseTransform =
            engine::Ref<engine::ui::RectTransform>(engine::ui::RectOf(Box("Base", {0, 0, 10, 10})));
        stick->stickTransform =
            engine::Ref<engine::ui::RectTransform>(engine::ui::RectOf(Box("Knob", {0, 0, 10, 10})));
        app().Step();
        // Both boxes start at 10 by 10 and must be assigned before StickSizeInit, which resizes
        // them from stickBaseRealSize and sets maxMagnitude.
        stick->stickBaseRealSize = 20.0f;
        stick->StickSizeInit();
    }
    KestrixStick* stick = nullptr;
};

TEST_F(StickTest, SizeTwentyGivesTheBaseAndKnobSizesAndAThirdOfTheBaseAsRadius) {
    EXPECT_FLOAT_EQ(stick->stickBaseTransform->rect().width, 113.0f);
    EXPECT_FLOAT_EQ(stick->stickBaseTransform->rect().height, 113.0f);
    EXPECT_NEAR(stick->stickTransform->rect().width, 37.79528f, 1e-4f);
    // The radius follows the base, 113 / 3 = 37.667, and is not the knob's width of 37.795.
    EXPECT_NEAR(stick->maxMagnitude, 113.0f / 3.0f, 1e-4f);
}

TEST_F(StickTest, ADragPastTheRadiusKeepsTheKnobOnTheCircleAndRuns) {
    auto down = At({100.0f, 100.0f});
    stick->OnPointerDown(down);
    stick->OnBeginDrag(down);
    // The finger goes 3 * 37.667 = 113 pixels right, to x = 213, while the knob has to stop at x =
    // 137.667 and the axis at 1.
    auto drag = At({100.0f + 3.0f * stick->maxMagnitude, 100.0f});
    stick->OnDrag(drag);
    EXPECT_FLOAT_EQ(Axis("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(Axis("Vertical"), 0.0f);
    EXPECT_FLOAT_EQ(Axis("Run"), 1.0f);
    const engine::Vector3 knob = stick->stickTransform->transform().position();
    EXPECT_NEAR(glm::length(Vector2(knob.x, knob.y) - Vector2(100.0f, 100.0f)), stick->maxMagnitude, 1e-3f);
}

TEST_F(StickTest, DeflectionsMapToAxesWithADeadZoneAndARunThreshold) {
    struct Case {
        float fraction;  // of the radius, along y
        float vertical;
        float run;
    };
    // With a radius of 37.667 the drags are about 1.9, 18.8 and 35.8 pixels long. Half a
    // deflection reads as 0.5, so values past the dead zone are not rescaled.
    for (const Case& c : {Case{0.05f, 0.0f, 0.0f}, Case{0.5f, 0.5f, 0.0f}, Case{0.95f, 0.95f, 1.0f}}) {
        SCOPED_TRACE(c.fraction);
        auto down = At({100.0f, 100.0f});
        stick->OnPointerDown(down);
        auto drag = At({100.0f, 100.0f + c.fraction * stick->maxMagnitude});
        stick->OnDrag(drag);
        EXPECT_NEAR(Axis("Vertical"), c.vertical, 1e-4f);
        EXPECT_FLOAT_EQ(Axis("Horizontal"), 0.0f);
        EXPECT_FLOAT_EQ(Axis("Run"), c.run);
        stick->OnPointerUp(drag);
    }
}

TEST_F(StickTest, AQuickTapReleasesPressStickAndAFlickReleasesSwipeStickAndZeroesTheAxes) {
    auto down = At({100.0f, 100.0f});
    stick->OnPointerDown(down);
    stick->OnPointerUp(down);
    app().Step();
    EXPECT_TRUE(VirtualInput::Current().GetButtonUp("PressStick"));
    EXPECT_FALSE(VirtualInput::Current().GetButtonUp("SwipeStick"));

    stick->OnPointerDown(down);
    stick->OnBeginDrag(down);
    auto flick = At({150.0f, 100.0f});  // 50 of 800 pixels: more than 2 % of the width
    stick->OnDrag(flick);
    EXPECT_GT(Axis("Horizontal"), 0.0f);
    stick->OnEndDrag(flick);
    stick->OnPointerUp(flick);
    app().Step();
    EXPECT_TRUE(VirtualInput::Current().GetButtonUp("SwipeStick"));
    // The tap's PressStick release was visible one Step earlier, so this also shows that a release
    // does not linger into later frames.
    EXPECT_FALSE(VirtualInput::Current().GetButtonUp("PressStick"));
    EXPECT_FLOAT_EQ(Axis("Horizontal"), 0.0f);
}

TEST_F(StickTest, ASlowTouchReleasesNothing) {
    auto down = At({100.0f, 100.0f});
    stick->OnPointerDown(down);
    // The finger stays in place, so the time held is all that sets this touch apart from the quick
    // tap above.
    app().Step(20);
    stick->OnPointerUp(down);
    app().Step();
    EXPECT_FALSE(VirtualInput::Current().GetButtonUp("PressStick"));
}

class TouchPadTest : public ui_testing::UiTest {
protected:
    TouchPadTest() {
        pad = &Box("LookPad", {400, 0, 400, 600}).AddComponent<KestrixTouchPad>();
        pad->horizontalAxisName = "Mouse X";
        pad->verticalAxisName = "Mouse Y";
        app().Step();
    }
    KestrixTouchPad* pad = nullptr;
};

TEST_F(TouchPadTest, ADragsMovementReachesTheAxesForOneFrame) {
    auto down = At({500.0f, 300.0f});
    pad->OnPointerDown(down);
    pad->OnBeginDrag(down);
    auto drag = At({530.0f, 290.0f}, {30.0f, -10.0f});
    pad->OnDrag(drag);
    app().Step();
    EXPECT_FLOAT_EQ(Axis("Mouse X"), 30.0f);
    EXPECT_FLOAT_EQ(Axis("Mouse Y"), -10.0f);
    app().Step();
    EXPECT_FLOAT_EQ(Axis("Mouse X"), 0.0f);
    EXPECT_FLOAT_EQ(Axis("Mouse Y"), 0.0f);
}

TEST_F(TouchPadTest, ClampingDividesXByTheScreenHeightAndYByTheWidth) {
    pad->clamp01 = true;
    // The sums are 600 / 600 = 1 and 400 / 800 = 0.5; the other pairing would give 0.75 and 0.667.
    // No press comes first, so OnDrag works without one.
    auto drag = At({0.0f, 0.0f}, {600.0f, 400.0f});
    pad->OnDrag(drag);
    app().Step();
    EXPECT_FLOAT_EQ(Axis("Mouse X"), 1.0f);
    EXPECT_FLOAT_EQ(Axis("Mouse Y"), 0.5f);
}

TEST_F(TouchPadTest, ThePressedPadDragsFromTheFirstPixelAndRestoresTheThreshold) {
    // Seven differs from the zero set during a press, so the last check proves that the earlier
    // value was kept and put back.
    events().SetPixelDragThreshold(7);
    auto down = At({500.0f, 300.0f});
    pad->OnPointerDown(down);
    EXPECT_EQ(events().pixelDragThreshold(), 0);
    pad->OnPointerUp(down);
    EXPECT_EQ(events().pixelDragThreshold(), 7);
}

}  // namespace
}  // namespace touch_controls_test
