/*
 * Checks how rectangles are placed, how the canvas scales to the screen, and how layout groups,
 * fitters, scroll views and scrollbars size and move their children. Each test builds a small tree
 * of objects on the fixture's 800 by 600 canvas, sets properties, and compares the resulting
 * screen areas with hand-computed numbers. Layout results are read after a forced canvas update or
 * rebuild, while scroll input and change reports need a stepped frame. Coordinates grow upwards,
 * so a column's first row has the largest y.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/ScriptedInput.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "tests/engine/ui/UiFixture.hpp"

namespace {

using engine::Rect;
using engine::SceneObject;
using engine::ScriptedInput;
using engine::Vector2;
using namespace engine::ui;

// A rectangle's area on the screen.
Rect ScreenRect(const RectTransform& rect) {
    // Corner 0 is taken as the bottom left and corner 2 as the top right, so their difference
    // gives the size. This holds only for rectangles that are not rotated.
    const auto corners = rect.GetWorldCorners();
    return Rect{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

class Rectangles : public ui_testing::UiTest {};

// The anchors span the right half of the 400 by 200 parent, a 200 by 200 area, and the size delta
// of -20 shrinks it to 180 by 180. The pivot is the top right corner, 10 units inside the parent's
// corner at (500, 300), so it lies at (490, 290) and the rectangle starts at (310, 110).
TEST_F(Rectangles, AnchorsPivotAndSizeDeltaPlaceTheRectangleInItsParent) {
    RectTransform& parent = RectOf(Box("Parent", {100, 100, 400, 200}));
    RectTransform& child = RectOf(CreateUiObject("Child", &parent));
    child.SetAnchors({0.5f, 0.0f}, {1.0f, 1.0f});
    child.SetSizeDelta({-20.0f, -20.0f});
    child.SetPivot({1.0f, 1.0f});
    child.SetAnchoredPosition({-10.0f, -10.0f});
    // The local rectangle is measured from the pivot; with the pivot at the top right, both its
    // coordinates are negative.
    EXPECT_EQ(child.rect(), (Rect{-180.0f, -180.0f, 180.0f, 180.0f}));
    EXPECT_EQ(ScreenRect(child), (Rect{310.0f, 110.0f, 180.0f, 180.0f}));
    // The parent's pivot is its bottom left corner, so it grows to the right only. The anchored
    // half becomes 300 wide, less 20 gives 280, and the right edge lands at 700 - 10 = 690.
    parent.SetSizeDelta({600.0f, 200.0f});  // the child stretches with it and keeps its offsets
    EXPECT_EQ(ScreenRect(child), (Rect{410.0f, 110.0f, 280.0f, 180.0f}));
    EXPECT_EQ(child.anchoredPosition(), Vector2(-10.0f, -10.0f));
    child.transform().SetPosition(
        {600.0f, 250.0f, 0.0f});  // moving the transform moves the anchored position
    // The anchor point for this pivot is the parent's top right corner, now (700, 300), and (600,
    // 250) lies (-100, -50) from it.
    EXPECT_EQ(child.anchoredPosition(), Vector2(-100.0f, -50.0f));
}

// One scaler mode and match value with the scale factor they must give; the name labels the case
// in failure output.
struct ScalerCase {
    std::string name;
    ScaleMode mode;
    float match;
    float expected;
};
// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the same
// namespace as ScalerCase.
void PrintTo(const ScalerCase& c, std::ostream* os) {
    *os << c.name;
}

class CanvasScaling : public ui_testing::UiTest, public ::testing::WithParamInterface<ScalerCase> {};

// Whatever the scale, the canvas must still cover all 800 by 600 pixels, so its own width in units
// is 800 divided by the factor: 400 units at factor 2, 200 at factor 4.
TEST_P(CanvasScaling, TheCanvasCoversTheScreenInReferenceUnits) {
    auto& scaler = canvas().gameObject().AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(GetParam().mode);
    // Set in every case, although only the constant mode uses it: MatchHeight expects 4, not 2.
    scaler.SetScaleFactor(2.0f);
    scaler.SetReferenceResolution({400.0f, 150.0f});  // the screen is 2x wider and 4x taller
    scaler.SetMatchWidthOrHeight(GetParam().match);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas().scaleFactor(), GetParam().expected);
    EXPECT_EQ(ScreenRect(canvas().rectTransform()), (Rect{0.0f, 0.0f, 800.0f, 600.0f}));
    EXPECT_FLOAT_EQ(canvas().rectTransform().rect().width, 800.0f / GetParam().expected);
}

// The width ratio is 800 / 400 = 2 and the height ratio 600 / 150 = 4. Match 0 takes the first and
// match 1 the second. Halfway is their geometric mean, the square root of 8 or about 2.828, and
// not the average 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasScaling,
    ::testing::Values(ScalerCase{"Constant", ScaleMode::ConstantPixelSize, 0.0f, 2.0f},
                      ScalerCase{"MatchWidth", ScaleMode::ScaleWithScreenSize, 0.0f, 2.0f},
                      ScalerCase{"MatchHeight", ScaleMode::ScaleWithScreenSize, 1.0f, 4.0f},
                      ScalerCase{"Between", ScaleMode::ScaleWithScreenSize, 0.5f, 2.828427f}));

// A refused value leaves the previous setting in place, here the defaults. One zero component is
// enough to reject the whole resolution, even though the height of 100 would be valid.
TEST_F(Rectangles, BadScalerSettingsAreRefused) {
    auto& scaler = canvas().gameObject().AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({0.0f, 100.0f});
    scaler.SetScaleFactor(-1.0f);
    EXPECT_EQ(scaler.referenceResolution(), Vector2(800.0f, 600.0f));
    EXPECT_EQ(scaler.scaleFactor(), 1.0f);
    EXPECT_TRUE(log().Contains("reference resolution must be above 0", engine::LogLevel::Error));
}

class Layouts : public ui_testing::UiTest {};

// Heights are stacked from the top: 300 less 10 padding puts the first row's top at 290 and its
// bottom at 270. After 4 of spacing the second row runs from 266 down to 226. Width is 200 less 5
// on both sides.
TEST_F(Layouts, AVerticalGroupSharesItsHeightAndAFitterSizesToTheContent) {
    SceneObject& column = Box("Column", {0, 0, 200, 300});
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.SetPadding({5, 5, 10, 10});
    group.SetSpacing(4);
    // Without expansion the rows keep their preferred 20 and 40, and the 216 spare units stay
    // empty below them.
    group.SetChildForceExpandHeight(false);
    std::vector<RectTransform*> rows;
    for (float preferred : {20.0f, 40.0f}) {
        SceneObject& row = CreateUiObject("Row", &RectOf(column));
        row.AddComponent<LayoutElement>().SetPreferredHeight(preferred);
        rows.push_back(&RectOf(row));
    }
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(ScreenRect(*rows[0]), (Rect{5.0f, 270.0f, 190.0f, 20.0f}));
    EXPECT_EQ(ScreenRect(*rows[1]), (Rect{5.0f, 226.0f, 190.0f, 40.0f}));
    // The fitter now drives the column's own height, so the fixed 300 gives way to the sum of
    // padding, rows and spacing, 84.
    column.AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
    ForceRebuildLayoutImmediate(RectOf(column));
    EXPECT_FLOAT_EQ(RectOf(column).rect().height, 10 + 20 + 4 + 40 + 10);
}

// Two cells and a gap need 210 of the 250 units and three would need 320, so a row holds two.
// Starting at the upper right reverses the order inside that 210-wide block, but the block itself
// stays at the left edge: the first cell is at x = 110, not 150.
TEST_F(Layouts, AGridFillsRowsFromItsStartCorner) {
    SceneObject& grid = Box("Grid", {0, 0, 250, 300});
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.SetCellSize({100, 50});
    layout.SetSpacing({10, 10});
    layout.SetStartCorner(GridCorner::UpperRight);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(&RectOf(CreateUiObject("Cell", &RectOf(grid))));
    ForceRebuildLayoutImmediate(RectOf(grid));
    EXPECT_EQ(ScreenRect(*cells[0]), (Rect{110.0f, 250.0f, 100.0f, 50.0f}));
    EXPECT_EQ(ScreenRect(*cells[1]), (Rect{0.0f, 250.0f, 100.0f, 50.0f}));
    EXPECT_EQ(ScreenRect(*cells[2]), (Rect{110.0f, 190.0f, 100.0f, 50.0f}));
    // Two rows of 50 with one gap of 10.
    EXPECT_FLOAT_EQ(layout.preferredSize(Axis::Vertical), 110.0f);
}

// A 100-high viewport over 300-high content that starts at its top.
class ScrollViews : public ui_testing::UiTest {
protected:
    // The content hangs from the viewport's top edge by its top pivot, so anchored y is the
    // distance scrolled: 0 shows the top, and 300 - 100 = 200 shows the bottom. The subscription
    // precedes the first frame, yet the tests expect no report from that frame.
    ScrollViews() {
        SceneObject& view = Box("View", {100, 100, 200, 100});
        scroll = &view.AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        content = &RectOf(CreateUiObject("Content", &RectOf(view)));
        content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({0.0f, 300.0f});
        content->SetAnchoredPosition(Vector2(0.0f));
        scroll->SetContent(content);
        scroll->onValueChanged().Subscribe([this](Vector2 p) { changes.push_back(p.y); });
        app().Step();
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<float> changes;
};

// Position 1 is the top and 0 the bottom, so y = (1 - position) * 200. A setter moves the content
// at once, but the listener hears of it only in the next frame.
TEST_F(ScrollViews, TheNormalisedPositionMovesTheContentInsideTheViewport) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200.0f);
    app().Step();
    // Out of range values are clamped, so 7 acts as 1. It is replaced by 0.25 before a frame runs
    // and so never reaches the listener.
    scroll->SetVerticalNormalizedPosition(7.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    app().Step();
    EXPECT_EQ(changes, (std::vector<float>{0.0f, 0.25f})) << "one report per frame of the last change";
}

// The pointer travels 350 units up, but the content stops at its limit of 200.
TEST_F(ScrollViews, DraggingAndTheWheelScrollWithinTheContent) {
    ScriptedInput::MoveMouse({200.0f, 150.0f});
    ScriptedInput::PressMouse();
    app().Step();
    ScriptedInput::MoveMouse({200.0f, 210.0f});
    app().Step();
    ScriptedInput::MoveMouse({200.0f, 500.0f});  // far past the end
    app().Step();
    ScriptedInput::ReleaseMouse();
    app().Step();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200.0f);
    // The drag left the pointer above the view, so it has to come back over the view for the wheel
    // to act on it. Scrolling up by 30 then lowers y from 200 to 170.
    ScriptedInput::MoveMouse({200.0f, 150.0f});
    ScriptedInput::Scroll({0.0f, 30.0f});
    app().Step();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 170.0f);
}

// The handle's size is the visible share of the content, 100 / 300. With the bar running bottom to
// top its value equals the normalised position, so 1 is the top and 0.5 puts the content at (1 -
// 0.5) * 200 = 100, without waiting for a frame.
TEST_F(ScrollViews, AScrollbarFollowsTheViewAndMovesIt) {
    Scrollbar& bar = Box("Bar", {300, 100, 10, 100}).AddComponent<Scrollbar>();
    bar.SetDirection(SlideDirection::BottomToTop);
    scroll->SetVerticalScrollbar(&bar);
    app().Step();
    EXPECT_FLOAT_EQ(bar.size(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(bar.value(), 1.0f);
    bar.SetValue(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100.0f);
}

}  // namespace
