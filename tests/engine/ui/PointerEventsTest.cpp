/*
 * Checks which object a pointer hits, and which events presses, drags, touches and selection
 * changes then send and in what order. The hit tests ask the raycaster directly and run no frames.
 * The others feed scripted input, step a frame for each stage and compare the whole list written
 * by recorders. An event may go to an ancestor of the hit object, so the object hit and the object
 * notified can differ.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/Raycast.hpp"
#include "tests/engine/ui/UiFixture.hpp"

namespace {

using engine::Rect;
using engine::SceneObject;
using engine::ScriptedInput;
using engine::Vector2;
using namespace engine::ui;

// Two overlapping boxes, "Back" then "Front", both covering (100, 100); each case changes the
// scene and names what a pointer there hits first.
struct HitCase {
    std::string name;
    // Runs after both boxes exist and before the raycast.
    std::function<void(SceneObject& back, SceneObject& front)> arrange;
    std::string topMost;  // empty: nothing
};
// Prints the case by name, since the function inside it has no readable form.
void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.name;
}

class HitTesting : public ui_testing::UiTest, public ::testing::WithParamInterface<HitCase> {};

// Hits come sorted from front to back, so the first is what a pointer would reach. Back covers 50
// to 250 and Front 90 to 140 on both axes, so without a change both lie under the point.
TEST_P(HitTesting, FindsTheTopMostGraphicUnderThePoint) {
    SceneObject& back = Box("Back", {50, 50, 200, 200});
    SceneObject& front = Box("Front", {90, 90, 50, 50});
    GetParam().arrange(back, front);
    const auto hits = RaycastAll({100.0f, 100.0f});
    const std::string top = hits.empty() ? "" : hits.front().gameObject->name();
    EXPECT_EQ(top, GetParam().topMost);
}

// The child has to keep its place on the screen: "ChildOverParent" still expects Front at (100,
// 100), whereas an offset of 90 from Back's corner would start it at 140.
void MoveUnder(SceneObject& child, SceneObject& parent) {
    child.transform().SetParent(&parent.transform());
}

// A raycast filter that lets points through only left of a line.
class LeftOf final : public engine::Behaviour, public ICanvasRaycastFilter {
public:
    explicit LeftOf(float x) : x_(x) {}
    // All cases probe x = 100, so a line at 50 rejects the point and a line at 150 lets it
    // through. The comparison is strict: a point on the line is rejected.
    bool IsRaycastLocationValid(const Vector2& point, const engine::Camera*) const override {
        return point.x < x_;
    }

private:
    float x_;
};

// A rejected object does not block the ray, so most cases that remove Front expect Back. An empty
// name is expected where the change affects both boxes through their parent link.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitTesting,
    ::testing::Values(
        HitCase{"LaterSiblingOnTop", [](SceneObject&, SceneObject&) {}, "Front"},
        HitCase{"FirstSiblingUnder",
                [](SceneObject&, SceneObject& front) { front.transform().SetAsFirstSibling(); }, "Back"},
        HitCase{"ChildOverParent",
                [](SceneObject& back, SceneObject& front) {
                    MoveUnder(front, back);
                    // Sibling order counts only among children of one parent, so being first does
                    // not put Front behind Back, its parent.
                    front.transform().SetAsFirstSibling();
                },
                "Front"},
        HitCase{
            "NotARaycastTarget",
            [](SceneObject&, SceneObject& front) { front.GetComponent<Image>()->SetRaycastTarget(false); },
            "Back"},
        HitCase{"InactiveObject", [](SceneObject&, SceneObject& front) { front.SetActive(false); }, "Back"},
        HitCase{"GroupNotBlocking",
                [](SceneObject& back, SceneObject& front) {
                    MoveUnder(front, back);
                    // The group's setting reaches down to Front as well, so neither box is hit.
                    back.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
                },
                ""},
        HitCase{"MaskedOutside",
                [](SceneObject& back, SceneObject& front) {
                    MoveUnder(back, front);
                    front.AddComponent<Mask>();
                    front.GetComponent<Image>()->SetRaycastTarget(false);
                    // Front keeps its corner at (90, 90) and now ends at 95, so the point is
                    // outside the mask. Back still covers the point by its own area, but as a
                    // child of the mask it cannot be hit there.
                    RectOf(front).SetSizeDelta({5.0f, 5.0f});
                },
                ""},
        HitCase{"FilteredOut", [](SceneObject&, SceneObject& front) { front.AddComponent<LeftOf>(50.0f); },
                "Back"},
        HitCase{"LetThroughByTheFilter",
                [](SceneObject&, SceneObject& front) { front.AddComponent<LeftOf>(150.0f); }, "Front"},
        HitCase{"FilteredOutAbove",
                [](SceneObject& back, SceneObject& front) {
                    MoveUnder(front, back);
                    // A filter on a parent also decides for its children: Front has none itself,
                    // yet is rejected along with Back.
                    back.AddComponent<LeftOf>(50.0f);
                },
                ""},
        HitCase{"DisabledFilterNotAsked",
                [](SceneObject&, SceneObject& front) { front.AddComponent<LeftOf>(50.0f).SetEnabled(false); },
                "Front"},
        HitCase{"HigherSortingOrder",
                [](SceneObject& back, SceneObject&) {
                    auto& sorted = back.AddComponent<Canvas>();
                    sorted.SetOverrideSorting(true);
                    // The canvas of its own with order 5 lifts Back over Front, although Front is
                    // the later sibling.
                    sorted.SetSortingOrder(5);
                },
                "Back"}));

// A button-like box "Target" with an unhandled child "Label" over it, and "Other" beside it.
class PointerEvents : public ui_testing::UiTest {
protected:
    // Label covers 110 to 130 on both axes of the screen, inside Target, and has no recorder, so
    // events that hit it must travel up to be seen.
    PointerEvents() {
        SceneObject& target = Box("Target", {100, 100, 100, 50});
        target.AddComponent<ui_testing::Recorder>(events_);
        Box("Label", {10, 10, 20, 20}, &RectOf(target));
        Box("Other", {300, 100, 100, 50}).AddComponent<ui_testing::Recorder>(events_);
        app().Step();
    }
    std::vector<std::string> events_;
};

// The events name Target, while the raycast result keeps Label, the object actually hit.
TEST_F(PointerEvents, AClickReachesTheNearestHandlerAboveTheHitObject) {
    ScriptedInput::MoveMouse({115.0f, 115.0f});
    app().Step();
    ScriptedInput::PressMouse();
    app().Step();
    ScriptedInput::ReleaseMouse();
    app().Step();
    EXPECT_EQ(events_,
              (std::vector<std::string>{"Target:Enter", "Target:Down", "Target:Up", "Target:Click1"}));
    EXPECT_TRUE(events().IsPointerOverGameObject());
    EXPECT_EQ(events().pointerData()->pointerCurrentRaycast.gameObject->name(), "Label");
}

// The third press starts where the driver left the pointer, over Target. Moving and releasing
// within one frame still gives Exit and Enter before Up. Up goes to the object that was pressed,
// and no third click follows because the release is over Other.
TEST_F(PointerEvents, QuickClicksCountUpAndReleasingElsewhereIsNoClick) {
    ASSERT_TRUE(driver.Click("Canvas/Target"));
    ASSERT_TRUE(driver.Click("Canvas/Target"));
    ScriptedInput::PressMouse();
    app().Step();
    ScriptedInput::MoveMouse({350.0f, 120.0f});
    ScriptedInput::ReleaseMouse();
    app().Step();
    EXPECT_EQ(events_, (std::vector<std::string>{"Target:Enter", "Target:Down", "Target:Up", "Target:Click1",
                                                 "Target:Down", "Target:Up", "Target:Click2", "Target:Down",
                                                 "Target:Exit", "Other:Enter", "Target:Up"}));
}

// Distance is counted from the press: 5 pixels stay below the threshold of 10, while 200 begin the
// drag. Hover changes come before BeginDrag, and on release the order is Up, Drop, EndDrag. Target
// gets the drag events and Other only the drop, and no click is sent.
TEST_F(PointerEvents, ADragBeginsPastTheThresholdAndDropsOnTheObjectUnderThePointer) {
    events().SetPixelDragThreshold(10);
    ScriptedInput::MoveMouse({150.0f, 120.0f});
    ScriptedInput::PressMouse();
    app().Step();
    ScriptedInput::MoveMouse({155.0f, 120.0f});  // below the threshold
    app().Step();
    ScriptedInput::MoveMouse({350.0f, 120.0f});
    app().Step();
    ScriptedInput::ReleaseMouse();
    app().Step();
    EXPECT_EQ(events_, (std::vector<std::string>{"Target:Enter", "Target:Down", "Target:Exit", "Other:Enter",
                                                 "Target:BeginDrag", "Target:Drag over Other", "Target:Up",
                                                 "Other:Drop", "Target:EndDrag"}));
}

TEST_F(PointerEvents, NothingIsOverTheInterfaceOutsideItOrWhileTheCursorIsLocked) {
    ScriptedInput::MoveMouse({600.0f, 500.0f});
    app().Step();
    EXPECT_FALSE(events().IsPointerOverGameObject());
    ScriptedInput::MoveMouse({150.0f, 120.0f});
    app().Step();
    EXPECT_TRUE(events().IsPointerOverGameObject());
    // The pointer does not move; locking the cursor alone ends the hover and sends Exit.
    engine::Input::SetCursorLockState(engine::CursorLockMode::Locked);
    app().Step();
    EXPECT_FALSE(events().IsPointerOverGameObject());
    EXPECT_EQ(events_.back(), "Target:Exit");
}

// The finger's id, 3, must be passed to ask about that pointer. Unlike a released mouse, which
// stays over the object, a lifted finger also sends Exit.
TEST_F(PointerEvents, AFingerTapsLikeAClickAndLeavesNothingHovered) {
    ScriptedInput::BeginTouch(3, {150.0f, 120.0f});
    app().Step();
    EXPECT_TRUE(events().IsPointerOverGameObject(3));
    ScriptedInput::EndTouch(3);
    app().Step();
    EXPECT_EQ(events_, (std::vector<std::string>{"Target:Enter", "Target:Down", "Target:Up", "Target:Click1",
                                                 "Target:Exit"}));
    EXPECT_FALSE(events().IsPointerOverGameObject(3));
}

// Selection changes and the cause their events carry.
class Selection : public ui_testing::UiTest {
protected:
    Selection() {
        Box("A", {100, 100, 100, 50}).AddComponent<ui_testing::Recorder>(events_);
        Box("B", {300, 100, 100, 50}).AddComponent<ui_testing::Recorder>(events_);
        app().Step();
    }
    // The name must belong to an existing box, because the found pointer is dereferenced at once.
    SceneObject& Named(const std::string& name) { return *driver.Find("Canvas/" + name); }
    std::vector<std::string> events_;
};

// The boxes have recorders but no button, so pressing B takes the selection from A without gaining
// it, and nothing is selected afterwards. The deselection comes before B receives Down.
TEST_F(Selection, APressOnAnotherObjectDeselectsWithThePointerAsCause) {
    events().SetSelectedGameObject(&Named("A"));
    ASSERT_TRUE(driver.Click("Canvas/B"));
    EXPECT_EQ(events_, (std::vector<std::string>{"A:Select by code", "B:Enter", "A:Deselect by pointer",
                                                 "B:Down", "B:Up", "B:Click1"}));
    EXPECT_EQ(events().currentSelectedGameObject(), nullptr);
}

// A's own select handler tries to clear the selection while it is being set. The nested call is
// refused with an error, so A stays selected.
TEST_F(Selection, SelectingDuringASelectionChangeIsRefused) {
    struct Reselect : engine::Behaviour, ISelectHandler {
        void OnSelect(BaseEventData&) override { EventSystem::current()->SetSelectedGameObject(nullptr); }
    };
    Named("A").AddComponent<Reselect>();
    events().SetSelectedGameObject(&Named("A"));
    EXPECT_EQ(events().currentSelectedGameObject(), &Named("A"));
    EXPECT_TRUE(
        log().Contains("cannot be selected while the selection is changing", engine::LogLevel::Error));
}

}  // namespace
