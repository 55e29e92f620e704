/*
 * Checks the small interface helpers on a live UI: navigation loops, components that guard the
 * current selection, the drag threshold, visibility bound to published fields, and toggle events.
 * Most tests build a few controls, change the selection or a field, and step the app, because
 * those components act during a frame and not at the moment of the change. Where a component reads
 * its settings on being enabled, the test sets them first and enables it afterwards.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/utils/members/z_MemberTable.hpp"
#include "game/utils/ui/ui_BoundVisibility.hpp"
#include "game/utils/ui/ui_Focus.hpp"
#include "game/utils/ui/ui_Navigation.hpp"
#include "game/utils/ui/ui_SmallControls.hpp"
#include "game/utils/ui/ui_Utils.hpp"
#include "tests/engine/ui/UiFixture.hpp"

namespace interface_helpers_test {
namespace {

using engine::ui::Button;
using engine::ui::Selectable;

class InterfaceHelpersTest : public ui_testing::UiTest {
protected:
    // The buttons all share one small rectangle, since these tests depend on links and hierarchy
    // and not on position.
    Button& AddButton(const std::string& name, engine::ui::RectTransform* parent = nullptr) {
        return Box(name, {0, 0, 10, 10}, parent).AddComponent<Button>();
    }
};

TEST_F(InterfaceHelpersTest, AHorizontalLoopLinksEachButtonToItsNeighboursAndKeepsUpAndDown) {
    Button& a = AddButton("A");
    Button& b = AddButton("B");
    Button& c = AddButton("C");
    Button& above = AddButton("Above");
    // Only the up link is filled in, so the checks can tell a link that was kept (up), one that
    // was written (left and right) and one that was never set (down).
    engine::ui::Navigation keep;
    keep.selectOnUp = above;
    for (Button* button : {&a, &b, &c}) button->SetNavigation(keep);
    ui_Utils::MakeNavigationHorizontalLoop(std::vector<Button*>{&a, &b, &c});
    // The ends wrap around: the left of A is C and the right of C is A.
    const struct {
        Button* button;
        Button* left;
        Button* right;
    } expected[] = {{&a, &c, &b}, {&b, &a, &c}, {&c, &b, &a}};
    for (const auto& e : expected) {
        const engine::ui::Navigation& n = e.button->navigation();
        EXPECT_EQ(n.mode, engine::ui::NavigationMode::Explicit);
        EXPECT_EQ(n.selectOnLeft.get(), e.left);
        EXPECT_EQ(n.selectOnRight.get(), e.right);
        EXPECT_EQ(n.selectOnUp.get(), &above);
        EXPECT_FALSE(n.selectOnDown);
    }
    // A loop of one button links it to itself, and the vertical loop replaces the up link that the
    // horizontal one had kept.
    ui_Utils::MakeNavigationVerticalLoop(std::vector<Button*>{&a});
    EXPECT_EQ(a.navigation().selectOnUp.get(), &a);
    EXPECT_EQ(a.navigation().selectOnDown.get(), &a);
}

TEST_F(InterfaceHelpersTest, AHiddenSelectionIsClearedAndTheFirstInteractableControlFollowsNextFrame) {
    engine::SceneObject& window = Box("Window", {0, 0, 400, 400});
    Button& locked = AddButton("Locked", &engine::ui::RectOf(window));
    // Locked comes before First in the window, so picking First later shows that a control that is
    // not interactable gets skipped.
    locked.SetInteractable(false);
    Button& first = AddButton("First", &engine::ui::RectOf(window));
    Button& selected = AddButton("Selected", &engine::ui::RectOf(window));
    window.AddComponent<ui_KeepSelectedOnCanvas>();
    events().SetSelectedGameObject(&selected.gameObject());
    // Gives the component a frame in which Selected is still visible and selected.
    app().Step();
    selected.gameObject().SetActive(false);
    // Clearing and choosing anew take separate frames: this one leaves nothing selected, and the
    // next one selects First.
    app().Step();
    EXPECT_EQ(events().currentSelectedGameObject(), nullptr);
    app().Step();
    EXPECT_EQ(events().currentSelectedGameObject(), &first.gameObject());
}

TEST_F(InterfaceHelpersTest, PreventDeselectFollowsAnySelectionAndRestoresItWhenCleared) {
    engine::SceneObject& group = Box("Group", {0, 0, 100, 100});
    Button& inside = AddButton("Inside", &engine::ui::RectOf(group));
    Button& outside = AddButton("Outside");
    group.AddComponent<ui_PreventDeselectInGroup>();
    events().SetSelectedGameObject(&inside.gameObject());
    app().Step();
    // Outside is not a child of Group. It is still the one restored below, so the component
    // remembers the latest selection wherever it lies, not the latest one inside its group.
    events().SetSelectedGameObject(&outside.gameObject());
    app().Step();
    events().SetSelectedGameObject(nullptr);
    // The frame in which the empty selection is noticed and undone.
    app().Step();
    EXPECT_EQ(events().currentSelectedGameObject(), &outside.gameObject());
}

TEST_F(InterfaceHelpersTest, TheDragThresholdScalesWithTheScreensDensity) {
    // The threshold grows with dpi / 160: 5 x 320 / 160 = 10, and 160 leaves it at 5. A dpi of 0
    // also leaves 5 instead of scaling it down to nothing.
    for (const auto& [dpi, expected] : {std::pair{320.0f, 10}, std::pair{0.0f, 5}, std::pair{160.0f, 5}}) {
        engine::Screen::SetVirtualDisplay({800, 600, 60}, dpi);
        // Set again on each pass, because the first pass leaves 10 behind.
        events().SetPixelDragThreshold(5);
        engine::SceneObject::Create("Threshold").AddComponent<z_DragThreshold>();
        app().Step();
        EXPECT_EQ(events().pixelDragThreshold(), expected) << dpi;
    }
}

// A component that publishes a flag and a mode by name.
class Switchboard : public engine::Behaviour, public i_PublishesMembers {
public:
    // The values skip 1, so a mode's number is not its position in the list.
    enum class Mode : int32_t { Off = 0, Low = 2, High = 3 };
    bool open = false;
    Mode mode = Mode::Off;
    int32_t count = 0;

    const z_MemberTable& PublishedMembers() const override {
        // Built once and shared by all boards. The names given for mode are what the dropdown of
        // values is filled from.
        static const z_MemberTable table =
            z_MemberTable("Switchboard")
                .Field("open", &Switchboard::open)
                .Field("mode", &Switchboard::mode, false, {{"Off", 0}, {"Low", 2}, {"High", 3}})
                .Field("count", &Switchboard::count);
        return table;
    }
};

TEST_F(InterfaceHelpersTest, BoundVisibilityFollowsTheNamedFieldsWithinAFrame) {
    Switchboard& board = engine::SceneObject::Create("Board").AddComponent<Switchboard>();
    engine::SceneObject& shown = engine::SceneObject::Create("Shown");
    engine::SceneObject& hidden = engine::SceneObject::Create("Hidden");
    engine::SceneObject& low = engine::SceneObject::Create("Low");
    auto& byFlag = engine::SceneObject::Create("ByFlag").AddComponent<ui_BooleanToSetActive>();
    byFlag.target = engine::Ref<engine::Component>(board);
    byFlag.fieldName = "open";
    byFlag.showWhenTrue = {shown};
    byFlag.showWhenFalse = {hidden};
    auto& byMode = engine::SceneObject::Create("ByMode").AddComponent<ui_EnumValueToSetActive>();
    byMode.target = engine::Ref<engine::Component>(board);
    byMode.fieldName = "mode";
    byMode.value = 2;
    byMode.entities = {low};
    // AddComponent on an active object enables the component before its target and field name are
    // set. Switching it off and on makes it start again with both in place.
    for (auto* component : std::initializer_list<engine::Behaviour*>{&byFlag, &byMode}) {
        component->SetEnabled(false);
        component->SetEnabled(true);
    }
    // The fields change after the components were enabled, so the checks show that they keep
    // following the board and do not read it just once.
    board.open = true;
    board.mode = Switchboard::Mode::Low;
    app().Step();
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_FALSE(hidden.activeSelf());
    EXPECT_TRUE(low.activeSelf());
    board.mode = Switchboard::Mode::High;
    app().Step();
    EXPECT_FALSE(low.activeSelf());
    // Each dropdown offers only the fields its component can use: the flag for one, the enum for
    // the other, and count for neither.
    EXPECT_EQ(byFlag.PrepareDropdownFields(), std::vector<std::string>{"open"});
    EXPECT_EQ(byMode.PrepareDropdownFields(), std::vector<std::string>{"mode"});
    EXPECT_EQ(byMode.PrepareDropdownValues().size(), 3u);
}

TEST_F(InterfaceHelpersTest, AnUnknownFieldLeavesTheObjectsAlone) {
    Switchboard& board = engine::SceneObject::Create("Board").AddComponent<Switchboard>();
    engine::SceneObject& shown = engine::SceneObject::Create("Shown");
    auto& byFlag = engine::SceneObject::Create("ByFlag").AddComponent<ui_BooleanToSetActive>();
    byFlag.target = engine::Ref<engine::Component>(board);
    byFlag.fieldName = "count";  // not a boolean
    // count is 0, so reading it as false would show this object; the test would then find it
    // active.
    byFlag.showWhenFalse = {shown};
    byFlag.SetEnabled(false);
    byFlag.SetEnabled(true);
    // Hidden only after the component was enabled, so that the frame below has something to undo
    // if the field were accepted.
    shown.SetActive(false);
    app().Step();
    EXPECT_FALSE(shown.activeSelf());
}

TEST_F(InterfaceHelpersTest, ToggleEventsFireOnTheirChange) {
    engine::SceneObject& object = Box("Toggle", {0, 0, 10, 10});
    // Kept inactive until both components and callbacks are in place, so that the first activation
    // finds them ready.
    object.SetActive(false);
    auto& toggle = object.AddComponent<engine::ui::Toggle>();
    auto& events = object.AddComponent<ui_ToggleEngineEvent>();
    std::vector<std::string> calls;
    events.onCallback.AddCall([&] { calls.push_back("on"); });
    events.offCallback.AddCall([&] { calls.push_back("off"); });
    object.SetActive(true);
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    // Activating the object with the toggle still off adds no "off" entry; only the two changes
    // are reported.
    EXPECT_EQ(calls, (std::vector<std::string>{"on", "off"}));
}

}  // namespace
}  // namespace interface_helpers_test
