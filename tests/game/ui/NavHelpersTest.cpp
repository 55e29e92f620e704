/*
 * Exercises the small components that help menus work with both pointer and gamepad: scrolling to
 * the selection, guarding an open dropdown, passing on focus, switching looks and linking controls
 * into a column. Each test builds its own objects under the canvas, fills the component's fields
 * and triggers it through selection, toggle or pointer events. Many effects are checked straight
 * after the event; a frame is stepped where a component has to start, a flag to clear or an object
 * to be destroyed. The selection is held by the shared event system, so tests select and deselect
 * through it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/input/InputContent.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/input/InputController.hpp"
#include "game/ui/NavigationVerticalFixer.hpp"
#include "game/ui/nav/FocusHelpers.hpp"
#include "game/ui/nav/ItemTypeDropdown.hpp"
#include "game/ui/nav/ScrollHelpers.hpp"
#include "game/ui/nav/ToggleLooks.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace ui_test {
namespace {

using engine::ui::CreateUiObject;
using engine::ui::RectOf;

class NavHelpersTest : public UiTestWorld {
protected:
    engine::SceneObject* Selected() {
        return engine::ui::EventSystem::current()->currentSelectedGameObject();
    }
    // Makes the mapping layer's gamepad the last input.
    void UseGamepad() {
        // The bindings are registered before the pad connects, and the controller is created after
        // a frame has passed, so that it finds the pad in place. The assertion makes sure that the
        // later checks really run in gamepad mode.
        content::RegisterInput(app());
        engine::ScriptedInput::ConnectGamepad("Pad", content::kStandardGamepadGuid);
        app().Step();
        engine::SceneObject::Create("InputController").AddComponent<Torvane::InputSystem::InputController>();
        app().Step();
        ASSERT_TRUE(Torvane::InputSystem::InputController::Instance()->IsGamepadInput());
    }
};

// A 100-high viewport over ten rows of 100, scrolled to the top; the last row carries the helper.
struct TallList {
    explicit TallList(engine::ui::RectTransform& parent) {
        engine::SceneObject& view = CreateUiObject("Scroll", &parent);
        RectOf(view).SetSizeDelta({200.0f, 100.0f});
        scroll = &view.AddComponent<engine::ui::ScrollRect>();
        engine::ui::RectTransform& viewport = RectOf(CreateUiObject("Viewport", &RectOf(view)));
        // Anchors at opposite corners with no extra size make the viewport as large as the scroll
        // view, 200 by 100.
        viewport.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        viewport.SetSizeDelta({0.0f, 0.0f});
        engine::ui::RectTransform& content = RectOf(CreateUiObject("Content", &viewport));
        // Anchored and pivoted at the top edge, so the content's 1000 units hang downwards and the
        // row positions below can be counted from the top.
        content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        content.SetPivot({0.5f, 1.0f});
        content.SetSizeDelta({0.0f, 1000.0f});
        scroll->SetViewport(&viewport);
        scroll->SetContent(&content);
        for (int i = 0; i < 10; ++i) {
            engine::SceneObject& row = CreateUiObject("Row" + std::to_string(i), &content);
            RectOf(row).SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
            RectOf(row).SetPivot({0.5f, 1.0f});
            RectOf(row).SetSizeDelta({0.0f, 100.0f});
            // Row 0 starts at the top and row 9 at -900, which fills the last 100 units of the
            // content.
            RectOf(row).SetAnchoredPosition({0.0f, -100.0f * static_cast<float>(i)});
            last = &row;
        }
        last->AddComponent<engine::ui::Button>();
        centered = &last->AddComponent<Torvane::UI::Windows::Selection::CenteredScroll>();
        // Looks for the scroll view among the parents, so the row has to be in its place under the
        // content before this call.
        centered->Fill();
        // A normalized position of 1 is the top and 0 the bottom; starting at the top gives the
        // last row the longest way to scroll.
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
    // These point to objects that live in the scene; the struct does not own them.
    engine::ui::ScrollRect* scroll = nullptr;
    engine::SceneObject* last = nullptr;
    Torvane::UI::Windows::Selection::CenteredScroll* centered = nullptr;
};

TEST_F(NavHelpersTest, ACenteredRowScrollsIntoViewOnlyForGamepadNavigation) {
    TallList list(canvas());
    app().Step();
    EXPECT_EQ(list.centered->_scrollRect.get(), list.scroll) << "the scroll view is found among the parents";
    // The event data tells navigation from other selections: passing it acts as a move with the
    // pad or keys, leaving it out acts as a selection made by code.
    engine::ui::AxisEventData move;
    engine::ui::EventSystem::current()->SetSelectedGameObject(list.last, move);
    EXPECT_FLOAT_EQ(list.scroll->verticalNormalizedPosition(), 1.0f) << "without a gamepad nothing scrolls";

    UseGamepad();
    // The row is still selected from the step above. Clearing the selection first makes choosing
    // it again a real change that sends a new select event.
    engine::ui::EventSystem::current()->SetSelectedGameObject(nullptr);
    engine::ui::EventSystem::current()->SetSelectedGameObject(list.last);
    EXPECT_FLOAT_EQ(list.scroll->verticalNormalizedPosition(), 1.0f)
        << "a selection made by code does not scroll";
    engine::ui::EventSystem::current()->SetSelectedGameObject(nullptr);
    engine::ui::EventSystem::current()->SetSelectedGameObject(list.last, move);
    // The middle of the last row lies at 950, and centring it in a viewport of 100 means scrolling
    // 950 - 50 = 900. That is the whole range of 1000 - 100, hence position 0.
    EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), 0.0f, 1e-4f)
        << "the last row, clamped to the range";
}

TEST_F(NavHelpersTest, AHiddenScrollViewStartsAgainAtTheTop) {
    engine::SceneObject& view = CreateUiObject("View", &canvas());
    engine::ui::RectTransform& content = RectOf(CreateUiObject("Content", &RectOf(view)));
    // Both coordinates start away from zero, to show that only the vertical one is reset and the
    // 15 sideways stays.
    content.SetAnchoredPosition({15.0f, 340.0f});
    view.AddComponent<ResetScrollContent>().content = content;
    view.SetActive(false);
    EXPECT_EQ(content.anchoredPosition(), engine::Vector2(15.0f, 0.0f));
}

TEST_F(NavHelpersTest, ADropdownListKeepsItsWindowFromClosingByGamepad) {
    auto& window = Window<CountingWindow>("Window");
    engine::SceneObject& item = CreateUiObject("Item", &RectOf(window));
    auto& guard = item.AddComponent<Torvane::UI::Utils::DropdownItemPreventCancelHandler>();
    // Finds the window among the item's parents, which is why the item is created under the
    // window.
    guard.Fill();
    ASSERT_EQ(guard._windowPopup.get(), &window);
    window.OpenWindow();
    engine::ui::BaseEventData data;
    engine::ui::PointerEventData pointer;
    // Pairs an event with the flag expected after it.
    struct Step {
        std::function<void()> event;
        bool prevented;
    };
    // Selecting and pointer entry set the flag; cancel, submit and destruction clear it. The two
    // kinds alternate, so each clearing event has a set flag to clear. Destruction has to come
    // last, because the other events use the guard on that item.
    const std::vector<Step> steps = {
        {[&] { guard.OnSelect(data); }, true},          {[&] { guard.OnCancel(data); }, false},
        {[&] { guard.OnPointerEnter(pointer); }, true}, {[&] { guard.OnSubmit(data); }, false},
        {[&] { guard.OnSelect(data); }, true},          {[&] { engine::Destroy(item); }, false},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].event();
        app().Step(2);  // a clear takes effect a frame later; a destruction at the frame's end
        EXPECT_EQ(window.PreventCloseGamepad(), steps[i].prevented) << "step " << i;
    }

    engine::SceneObject& closedItem = CreateUiObject("Item", &RectOf(window));
    auto& closedGuard = closedItem.AddComponent<Torvane::UI::Utils::DropdownItemPreventCancelHandler>();
    // The window is assigned directly here, in place of the search that Fill does for the first
    // item.
    closedGuard._windowPopup = window;
    closedGuard.OnSelect(data);
    // Closing comes before the destruction on purpose: with the window already closed, the
    // destroyed item no longer clears the flag it set.
    window.CloseWindow();
    engine::Destroy(closedItem);
    app().Step(2);
    EXPECT_TRUE(window.PreventCloseGamepad()) << "a list destroyed after its window closed leaves the flag";
}

TEST_F(NavHelpersTest, ThePointerGivesTheFocusToTheFirstControlBelowIt) {
    engine::SceneObject& panel = CreateUiObject("Panel", &canvas());
    auto& focus = panel.AddComponent<FocusOnMousePointer>();
    // Comes first among the children but is inactive, so the search has to pass over it and reach
    // the shown button.
    engine::SceneObject& hidden = CreateUiObject("Hidden", &RectOf(panel));
    hidden.AddComponent<engine::ui::Button>();
    hidden.SetActive(false);
    engine::SceneObject& shown = CreateUiObject("Shown", &RectOf(panel));
    shown.AddComponent<engine::ui::Button>();
    engine::ui::PointerEventData pointer;
    focus.OnPointerEnter(pointer);
    EXPECT_EQ(Selected(), &shown);

    engine::SceneObject& button = CreateUiObject("Button", &canvas());
    button.AddComponent<engine::ui::Button>();
    auto& selfFocus = button.AddComponent<FocusOnMousePointer>();
    // The object is selected before the pointer arrives, so its own entry event must leave the
    // focus where it is.
    engine::ui::EventSystem::current()->SetSelectedGameObject(&button);
    selfFocus.OnPointerEnter(pointer);
    EXPECT_EQ(Selected(), &button) << "an object already selected stays so";
}

TEST_F(NavHelpersTest, AHighlightedButtonSwapsItsImagesAndCaptionColour) {
    engine::SceneObject& object = CreateUiObject("Button", &canvas());
    object.AddComponent<engine::ui::Button>();
    auto& look = object.AddComponent<Torvane::UI::Windows::HighlightButton>();
    look.normal = CreateUiObject("Normal", &RectOf(object)).AddComponent<engine::ui::Image>();
    look.hightLight = CreateUiObject("Highlight", &RectOf(object)).AddComponent<engine::ui::Image>();
    look.textButon = CreateUiObject("Text", &RectOf(object)).AddComponent<engine::ui::Text>();
    // Checks the look as a whole: exactly one of the two images is active, with a black caption
    // when highlighted and a white one otherwise.
    const auto shows = [&](bool highlighted) {
        EXPECT_EQ(look.hightLight->gameObject().activeSelf(), highlighted);
        EXPECT_EQ(look.normal->gameObject().activeSelf(), !highlighted);
        EXPECT_EQ(look.textButon->color(),
                  highlighted ? engine::Color(0, 0, 0, 1) : engine::Color(1, 1, 1, 1));
    };
    engine::ui::EventSystem::current()->SetSelectedGameObject(&object);
    shows(true);
    engine::ui::EventSystem::current()->SetSelectedGameObject(nullptr);
    shows(false);
    engine::ui::EventSystem::current()->SetSelectedGameObject(&object);
    // The button is still selected here, so the normal look comes from disabling the component and
    // not from losing the selection.
    look.SetEnabled(false);
    shows(false);
}

TEST_F(NavHelpersTest, AToggleViewFollowsItsToggle) {
    engine::SceneObject& object = CreateUiObject("Tab", &canvas());
    auto& toggle = object.AddComponent<engine::ui::Toggle>();
    // Switched on silently and before the view exists, so the view has to read the toggle's state
    // when it starts and cannot wait for a change event.
    toggle.SetIsOnWithoutNotify(true);
    auto& view = object.AddComponent<Torvane::UI::CustomToggleView>();
    view.toggle = toggle;
    view.normal = CreateUiObject("Normal", &RectOf(object));
    view.selected = CreateUiObject("Selected", &RectOf(object));
    view.lable = CreateUiObject("Label", &RectOf(object)).AddComponent<engine::ui::Text>();
    app().Step();
    EXPECT_TRUE(view.selected->activeSelf());
    EXPECT_FALSE(view.normal->activeSelf());
    EXPECT_EQ(view.lable->color(), view.selectedColor);
    // This time the toggle notifies, and the view changes within the call, without a frame in
    // between.
    toggle.SetIsOn(false);
    EXPECT_FALSE(view.selected->activeSelf());
    EXPECT_TRUE(view.normal->activeSelf());
    EXPECT_EQ(view.lable->color(), engine::Color(1, 1, 1, 1));
}

TEST_F(NavHelpersTest, ATabPageComesToTheFrontWhenOnAndReturnsToItsPlaceWhenOff) {
    engine::SceneObject& pages = CreateUiObject("Pages", &canvas());
    for (const char* name : {"A", "B", "C", "D"}) CreateUiObject(name, &RectOf(pages));
    engine::SceneObject& page = pages.transform().GetChild(0).gameObject();
    engine::SceneObject& tab = CreateUiObject("Tab", &canvas());
    auto& toggle = tab.AddComponent<engine::ui::Toggle>();
    auto& setter = tab.AddComponent<TabrectLastSetter>();
    setter.toggle = toggle;
    setter.rectTransform = RectOf(page);
    // The place the page goes back to when its toggle is off. It differs from the page's first
    // index, 0, so the last check shows that this number is used and not a remembered position.
    setter.id = 2;
    app().Step();
    EXPECT_FALSE(page.activeSelf()) << "the page follows the toggle when enabled";
    toggle.SetIsOn(true);
    EXPECT_TRUE(page.activeSelf());
    // With four pages the front is the last sibling, index 3, which is drawn over the others.
    EXPECT_EQ(page.transform().GetSiblingIndex(), 3);
    toggle.SetIsOn(false);
    EXPECT_FALSE(page.activeSelf());
    EXPECT_EQ(page.transform().GetSiblingIndex(), 2);
}

TEST_F(NavHelpersTest, ASettingsSwitchShowsItsSkinsAndRaisesOnlyWhenAsked) {
    engine::SceneObject& object = CreateUiObject("Switch", &canvas());
    auto& control = object.AddComponent<SettingsMenuToggle>();
    // Makes the pair of objects for one half of the switch; "On" gives "OnActive" and "OnPassive".
    const auto part = [&](const char* name) {
        return SettingsMenuToggle::Part{CreateUiObject(std::string(name) + "Active", &RectOf(object)),
                                        CreateUiObject(std::string(name) + "Passive", &RectOf(object))};
    };
    control.toggleRefs.onPart = part("On");
    control.toggleRefs.offPart = part("Off");
    std::vector<std::string> raised;
    control.Do_On.Subscribe([&raised] { raised.push_back("on"); });
    control.Do_Off.Subscribe([&raised] { raised.push_back("off"); });
    // The two halves mirror each other: when the switch is on, the on half shows its active object
    // and the off half its passive one, and the reverse when it is off.
    const auto shows = [&](bool on) {
        EXPECT_EQ(control.toggleRefs.onPart.active->activeSelf(), on);
        EXPECT_EQ(control.toggleRefs.onPart.passive->activeSelf(), !on);
        EXPECT_EQ(control.toggleRefs.offPart.active->activeSelf(), !on);
        EXPECT_EQ(control.toggleRefs.offPart.passive->activeSelf(), on);
        EXPECT_EQ(control.value(), on);
    };
    // The second argument decides whether Do_On or Do_Off is raised; the look and the value follow
    // the first argument in both cases.
    control.SetToggleValue(true, false);
    shows(true);
    control.SetToggleValue(false, false);
    shows(false);
    EXPECT_TRUE(raised.empty()) << "without doInvoke only the look changes";
    control.SetToggleValue(true, true);
    control.SetToggleValue(false, true);
    EXPECT_EQ(raised, (std::vector<std::string>{"on", "off"}));
}

TEST_F(NavHelpersTest, AnItemTypeDropdownListsEnumerationNamesAndKeepsTheChoice) {
    engine::SceneObject& object = CreateUiObject("Items", &canvas());
    auto& dropdown = object.AddComponent<engine::ui::Dropdown>();
    auto& items = object.AddComponent<Torvane::UI::Windows::ItemTypeDropdown>();
    items.dropdown = dropdown;
    // Set before the first frame, because the dropdown's options are made from this list when the
    // component starts.
    items.Items = {Torvane::ItemType::Planks, Torvane::ItemType::Hammer};
    app().Step();
    ASSERT_EQ(dropdown.options().size(), 2u);
    EXPECT_EQ(dropdown.options()[0].text, "Planks");
    EXPECT_EQ(dropdown.options()[1].text, "Hammer");
    // Nothing is chosen until the value changes, although the dropdown already has options to
    // show.
    EXPECT_EQ(items.SelectedItem, Torvane::ItemType::None);
    // The index points into Items, so 1 stands for Hammer.
    dropdown.SetValue(1);
    EXPECT_EQ(items.SelectedItem, Torvane::ItemType::Hammer);
    // Two entries allow only 0 and 1; with 5 the earlier choice stays.
    items.SetValue(5);
    EXPECT_EQ(items.SelectedItem, Torvane::ItemType::Hammer) << "a choice outside the list is ignored";
}

TEST_F(NavHelpersTest, ControlsAddedToAColumnAreLinkedWithCyclingAMomentLater) {
    auto& fixer = engine::SceneObject::Create("Column").AddComponent<Torvane::UI::NavigationVerticalFixer>();
    auto& a = CreateUiObject("A", &canvas()).AddComponent<engine::ui::Button>();
    fixer.Selectables.emplace_back(&a);
    // Links the column while it holds a single button, so the later links can only come from the
    // added controls.
    fixer.FillNavigationVertical();
    auto& b = CreateUiObject("B", &canvas()).AddComponent<engine::ui::Button>();
    auto& c = CreateUiObject("C", &canvas()).AddComponent<engine::ui::Button>();
    fixer.AddSelectablesToEnd({&b, &c});
    // The list grows at once, while the links between the controls are made after a short delay.
    ASSERT_EQ(fixer.Selectables.size(), 3u);
    EXPECT_EQ(a.navigation().selectOnDown.get(), nullptr) << "not linked at once";
    // Long enough for the delayed linking to have run.
    StepSeconds(0.15f);
    // The order is a, b, c and the ends meet: down from c leads to a, and up from a leads to c.
    EXPECT_EQ(a.navigation().selectOnDown.get(), &b);
    EXPECT_EQ(c.navigation().selectOnDown.get(), &a);
    EXPECT_EQ(a.navigation().selectOnUp.get(), &c);
}

}  // namespace
}  // namespace ui_test
