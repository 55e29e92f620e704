/*
 * Drives toggles, sliders and dropdowns through simulated clicks and key navigation as well as
 * direct setters. The tests subscribe to a control's change event, keep the reported values in a
 * list and compare it at the end, so extra, missing or misordered events all show. Objects are
 * laid out under one canvas and addressed by path. A frame is stepped after the setup, before any
 * input is sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/ScriptedInput.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "tests/engine/ui/UiFixture.hpp"

namespace {

using engine::SceneObject;
using namespace engine::ui;

class Controls : public ui_testing::UiTest {};

TEST_F(Controls, ToggleChangesFireOnlyOnRealChangesAndCanBeSetSilently) {
    Toggle& toggle = Box("Toggle", {100, 100, 40, 40}).AddComponent<Toggle>();
    Image& check = Box("Check", {0, 0, 40, 40}, &RectOf(toggle)).AddComponent<Image>();
    toggle.SetGraphic(&check);
    std::vector<bool> changes;
    toggle.onValueChanged().Subscribe([&](bool on) { changes.push_back(on); });
    app().Step();
    // The toggle is already off, so this reports nothing. The silent switch to on updates the
    // check mark without an event, which makes the next SetIsOn(true) no change either. The click
    // is then the single reported change, to off.
    toggle.SetIsOn(false);
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check.enabled());
    toggle.SetIsOn(true);
    ASSERT_TRUE(driver.Click("Canvas/Toggle"));
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(check.enabled());
    EXPECT_EQ(changes, (std::vector<bool>{false}));
}

TEST_F(Controls, AGroupKeepsOneToggleOnUnlessSwitchingOffIsAllowed) {
    ToggleGroup& group = SceneObject::Create("Group").AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (const std::string name : {"First", "Second"}) {
        Toggle& toggle = Box(name, {toggles.empty() ? 100.0f : 200.0f, 100, 40, 40}).AddComponent<Toggle>();
        toggle.SetGroup(&group);
        // The name is captured by value because the loop variable ends with each pass, while the
        // handler is called long afterwards.
        toggle.onValueChanged().Subscribe(
            [&changes, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
        toggles.push_back(&toggle);
    }
    app().Step();
    EXPECT_TRUE(toggles[0]->isOn());  // the group's start makes one toggle on
    ASSERT_TRUE(driver.Click("Canvas/Second"));
    ASSERT_TRUE(driver.Click("Canvas/Second"));  // the last one on stays on, silently
    // "First on" comes from the group's start. Clicking the second toggle turns the first off
    // before the second reports on, and the repeated click adds nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"First on", "First off", "Second on"}));
    group.SetAllowSwitchOff(true);
    ASSERT_TRUE(driver.Click("Canvas/Second"));
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(Controls, SliderClampsRoundsFollowsThePointerAndCanBeSetSilently) {
    Slider& slider = Box("Slider", {100, 100, 200, 20}).AddComponent<Slider>();
    RectTransform& handle = RectOf(Box("Handle", {0, 0, 10, 20}, &RectOf(slider)));
    slider.SetHandleRect(&handle);
    // The upper limit is raised before values are set, since values are clamped to the range.
    slider.SetMaxValue(10.0f);
    slider.SetWholeNumbers(true);
    std::vector<float> changes;
    slider.onValueChanged().Subscribe([&](float v) { changes.push_back(v); });
    app().Step();
    slider.SetValue(3.4f);
    slider.SetValue(3.2f);  // rounds to the same 3
    // 20 is clamped to 10, which puts the handle's anchor at the far end of the range, 1.0. Being
    // silent, it leaves no entry in the list.
    slider.SetValueWithoutNotify(20.0f);
    EXPECT_EQ(slider.value(), 10.0f);
    EXPECT_FLOAT_EQ(handle.anchorMin().x, 1.0f);
    ASSERT_TRUE(driver.Click("Canvas/Slider"));  // centre: 5
    // Directional moves go to the selected object, so the slider is selected first. With whole
    // numbers a move to the left takes one off, from 5 to 4.
    events().SetSelectedGameObject(&slider.gameObject());
    driver.MoveSelection(MoveDirection::Left);
    EXPECT_EQ(changes, (std::vector<float>{3.0f, 5.0f, 4.0f}));
}

TEST_F(Controls, AGroupThatIsNotInteractableDisablesItsControls) {
    SceneObject& panel = Box("Panel", {0, 0, 400, 400});
    Toggle& toggle = Box("Toggle", {100, 100, 40, 40}, &RectOf(panel)).AddComponent<Toggle>();
    panel.AddComponent<CanvasGroup>().SetInteractable(false);
    app().Step();
    // The click itself still reports success on a disabled control, so the toggle's state has to
    // be checked separately.
    ASSERT_TRUE(driver.Click("Canvas/Panel/Toggle"));
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(toggle.currentSelectionState(), SelectionState::Disabled);
}

class Dropdowns : public ui_testing::UiTest {
protected:
    // Builds a dropdown with a caption and three options, then runs one frame so that the tests
    // begin with a started control showing its first option.
    Dropdowns() {
        SceneObject& object = Box("Choice", {100, 400, 200, 30});
        dropdown = &object.AddComponent<Dropdown>();
        caption = &CreateUiObject("Caption", &RectOf(object)).AddComponent<Text>();
        dropdown->SetCaptionText(caption);
        dropdown->AddOptions({"Low", "Medium", "High"});
        dropdown->onValueChanged().Subscribe([this](int v) { changes.push_back(v); });
        app().Step();
    }
    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    std::vector<int> changes;
};

TEST_F(Dropdowns, ChoosingAnItemSetsTheValueAndClosesTheList) {
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "Low");
    ASSERT_TRUE(driver.Click("Canvas/Choice"));
    ASSERT_TRUE(dropdown->IsExpanded());
    // Opening the list selects the item of the current value. Item objects are named by index and
    // option text, which the path below depends on.
    EXPECT_EQ(driver.selected()->name(), "Item 0: Low");
    ASSERT_TRUE(driver.Click("Canvas/Choice/Dropdown List/Item 2: High"));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(caption->text(), "High");
    // Choosing an item hands the selection back to the dropdown, so key navigation can go on from
    // there.
    EXPECT_EQ(driver.selected(), &dropdown->gameObject());
    // The silent setter changes the caption to "Medium" but logs nothing; setting 1 again is no
    // change. The list therefore holds just the click's 2.
    dropdown->SetValueWithoutNotify(1);
    dropdown->SetValue(1);
    EXPECT_EQ(changes, (std::vector<int>{2}));
    EXPECT_EQ(caption->text(), "Medium");
}

TEST_F(Dropdowns, CancelOrAClickBesideTheListClosesItWithoutAChoice) {
    ASSERT_TRUE(driver.Click("Canvas/Choice"));
    driver.Cancel();
    EXPECT_FALSE(dropdown->IsExpanded());
    ASSERT_TRUE(driver.Click("Canvas/Choice"));
    // While the list is open, an object named Blocker takes the clicks that land outside it and
    // closes the list.
    ASSERT_TRUE(driver.Click("Canvas/Blocker"));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(changes.empty());
    // IsExpanded turns false at once, but the list object is looked up only after another frame,
    // which gives its removal time to take effect.
    app().Step();
    EXPECT_EQ(driver.Find("Canvas/Choice/Dropdown List"), nullptr);
}

}  // namespace
