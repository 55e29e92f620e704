/*
 * Checks the selectable rows and toggles of the settings screens by sending them the events that
 * the UI would send. Rows are built by hand with the Row helper, linked to their frame and then
 * selected, submitted or changed, after which the frame, the record or a callback count is read.
 * The toggle tests step the app once after adding a component, so that it settles its first state
 * before the test changes anything. The fixture supplies the record, the languages and the window
 * that slider rows report to.
 */
#include <gtest/gtest.h>

#include "engine/text/Localization.hpp"
#include "engine/ui/EventData.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/core/input/remap/InputSettingsUI.hpp"
#include "game/core/settings/SettingsSelectables.hpp"
#include "game/core/settings/SettingsToggleViews.hpp"
#include "tests/game/core/settings/SettingsWindowFixture.hpp"

namespace settings_test {
namespace {

class SettingsSelectablesTest : public SettingsWindowFixture {
protected:
    // Builds a row with a hidden child as its frame and returns the new component. The frame comes
    // back through the parameter and is not linked here, because the row classes keep it under
    // different names, selectedFrame, selectFrame and selectObj; each test must make that link
    // itself.
    template <class S>
    S& Row(const char* name, engine::Ref<engine::SceneObject>& frame) {
        engine::SceneObject& row = engine::ui::CreateUiObject(name);
        engine::SceneObject& shown = engine::ui::CreateUiObject("Frame", &engine::ui::RectOf(row));
        shown.SetActive(false);
        frame = shown;
        return row.AddComponent<S>();
    }
    engine::ui::BaseEventData event_;
};

TEST_F(SettingsSelectablesTest, RowFramesShowWhileSelectedUnlessTheRowAsksForNone) {
    engine::Ref<engine::SceneObject> sliderFrame, dropdownFrame, toggleFrame, quietFrame;
    auto& slider = Row<SettingsMenuSliderContainerSelectable>("Slider", sliderFrame);
    slider.selectedFrame = sliderFrame;
    auto& dropdown = Row<SettingsDropdownSelectable>("Dropdown", dropdownFrame);
    dropdown.selectFrame = dropdownFrame;
    auto& toggle = Row<ToggleSelection>("Toggle", toggleFrame);
    toggle.selectObj = toggleFrame;
    auto& quiet = Row<SettingsDropdownSelectable>("Quiet", quietFrame);
    quiet.selectFrame = quietFrame;
    // The frame is linked all the same, so it can stay hidden only because of this flag.
    quiet.selectFrameEnabled = false;

    // The rows are called through their common base, the way the UI reaches them, so each class
    // has to override OnSelect for its frame to appear.
    for (engine::ui::Selectable* row :
         {static_cast<engine::ui::Selectable*>(&slider), static_cast<engine::ui::Selectable*>(&dropdown),
          static_cast<engine::ui::Selectable*>(&toggle), static_cast<engine::ui::Selectable*>(&quiet)})
        row->OnSelect(event_);
    EXPECT_TRUE(sliderFrame->activeSelf());
    EXPECT_TRUE(dropdownFrame->activeSelf());
    EXPECT_TRUE(toggleFrame->activeSelf());
    EXPECT_FALSE(quietFrame->activeSelf());

    // Selection can end in three ways, by cancelling, by moving on or by switching the object off,
    // and a frame left visible after one of them would mark two rows at once. A different row
    // takes each way here.
    slider.OnCancel(event_);
    dropdown.OnDeselect(event_);
    toggle.gameObject().SetActive(false);
    EXPECT_FALSE(sliderFrame->activeSelf());
    EXPECT_FALSE(dropdownFrame->activeSelf());
    EXPECT_FALSE(toggleFrame->activeSelf());
}

TEST_F(SettingsSelectablesTest, ASliderRowSendsItsParameterToTheSettingsWindow) {
    engine::Ref<engine::SceneObject> frame;
    auto& row = Row<SettingsMenuSliderContainerSelectable>("Slider", frame);
    // The three numbers are the whole expected state after the step, not just the changed value.
    // The record is carried from case to case, so 1.5 stays in the sensitivity column after the
    // first.
    struct Case {
        SettingsParameter parameter;
        float sensitivity, stick, volume;
    };
    for (const Case& c : {Case{SettingsParameter::Sensitivity, 1.5f, 40.0f, 0.75f},
                          Case{SettingsParameter::StickSize, 1.5f, 55.0f, 0.75f},
                          Case{SettingsParameter::Volume, 1.5f, 55.0f, 0.3f},
                          Case{SettingsParameter::None, 1.5f, 55.0f, 0.3f},
                          Case{SettingsParameter::RemoteVoiceVolume, 1.5f, 55.0f, 0.3f}}) {
        row.Parameter = c.parameter;
        // None and RemoteVoiceVolume send 9, a value found in no expected column, so it would show
        // up if it reached one of the three fields.
        const float value = c.parameter == SettingsParameter::Sensitivity ? 1.5f
                            : c.parameter == SettingsParameter::StickSize ? 55.0f
                            : c.parameter == SettingsParameter::Volume    ? 0.3f
                                                                          : 9.0f;
        row.OnChangeSliderValue(value);
        EXPECT_FLOAT_EQ(record().Sensetivity, c.sensitivity) << static_cast<int>(c.parameter);
        EXPECT_FLOAT_EQ(record().StickSize, c.stick) << static_cast<int>(c.parameter);
        EXPECT_FLOAT_EQ(record().Volume, c.volume) << static_cast<int>(c.parameter);
    }
}

TEST_F(SettingsSelectablesTest, ASubmittedToggleRowRunsItsAction) {
    engine::Ref<engine::SceneObject> frame;
    auto& row = Row<ToggleSelection>("Toggle", frame);
    int submitted = 0;
    // The row has no toggle attached; submitting it must run the subscribed action once and
    // nothing more is needed.
    row.submitAction.Subscribe([&submitted] { ++submitted; });
    row.OnSubmit(event_);
    EXPECT_EQ(submitted, 1);
}

TEST_F(SettingsSelectablesTest, SaveSlotRowsLinkTheirButtonsToTheNeighbouringRows) {
    auto make = [](const char* name) -> engine::ui::Selectable& {
        return engine::ui::CreateUiObject(name).AddComponent<engine::ui::Selectable>();
    };
    engine::ui::Selectable& in = make("In");
    engine::ui::Selectable& out = make("Out");
    engine::ui::Selectable& prev = make("Prev");
    engine::ui::Selectable& next = make("Next");
    engine::ui::Selectable& kept = make("Kept");
    engine::ui::Navigation start;
    // Both buttons start with explicit links to the kept button, which makes it visible afterwards
    // which directions the navigator replaced and which it left alone.
    start.mode = engine::ui::NavigationMode::Explicit;
    start.selectOnDown = &kept;
    start.selectOnUp = &kept;
    in.SetNavigation(start);
    out.SetNavigation(start);
    SaveSlotUINavigator& navigator = engine::ui::CreateUiObject("Row").AddComponent<SaveSlotUINavigator>();
    navigator.inButtons = {&in};
    navigator.outButtons = {&out};
    navigator.SetPrevNavigation(&prev);
    navigator.SetNextNavigation(&next);
    // The previous row is reached from the in button by up and left, the next row from the out
    // button by down and right. Each button's opposite vertical link still leads to the kept one,
    // so the navigator must edit the existing navigation and not build a new one.
    EXPECT_EQ(in.navigation().selectOnUp.get(), &prev);
    EXPECT_EQ(in.navigation().selectOnLeft.get(), &prev);
    EXPECT_EQ(in.navigation().selectOnDown.get(), &kept);
    EXPECT_EQ(out.navigation().selectOnDown.get(), &next);
    EXPECT_EQ(out.navigation().selectOnRight.get(), &next);
    EXPECT_EQ(out.navigation().selectOnUp.get(), &kept);
}

TEST_F(SettingsSelectablesTest, TheLanguageToggleIsOnExceptInRussianAndRunsNoEvents) {
    // Adds Russian with no texts of its own, so that it can be selected below.
    engine::Localization::Current().AddLanguage({"ru", "Русский"}, {});
    engine::SceneObject& object = engine::ui::CreateUiObject("LanguageToggle");
    engine::ui::Toggle& toggle = object.AddComponent<engine::ui::Toggle>();
    int reported = 0;
    toggle.onValueChanged().Subscribe([&reported](bool) { ++reported; });
    object.AddComponent<LocalizationToggleSettings>().langToggle = toggle;
    // The component sets the toggle from the current language during this step, before any
    // language change is announced.
    app().Step();
    EXPECT_TRUE(toggle.isOn());
    languages_.SetLanguage("ru");
    EXPECT_FALSE(toggle.isOn());
    languages_.SetLanguage("pt-BR");
    EXPECT_TRUE(toggle.isOn());
    // The toggle went off and on again, yet its event never ran, so the state is set silently.
    // Raising it would make a mere display update look like a click by the player.
    EXPECT_EQ(reported, 0);
}

TEST_F(SettingsSelectablesTest, AControllerTypeToggleSwitchedOnRebuildsTheRemappingList) {
    engine::SceneObject& page = engine::ui::CreateUiObject("Inputs");
    auto& screen = page.AddComponent<Torvane::InputSystem::InputSettingsUI>();
    screen.inputContainer = engine::ui::RectOf(engine::ui::CreateUiObject("Rows", &engine::ui::RectOf(page)));
    // This child is there before the view and screen have run, and the step below clears it away.
    engine::ui::CreateUiObject("Stale", screen.inputContainer.get());
    engine::SceneObject& object = engine::ui::CreateUiObject("Keyboard");
    engine::ui::Toggle& toggle = object.AddComponent<engine::ui::Toggle>();
    auto& view = object.AddComponent<SettingsControllerTypeToggleView>();
    view.toggle = toggle;
    view.InputSettingsUi = screen;
    app().Step();
    // A second child is needed as a marker for a rebuild. The count of 1 after switching off shows
    // both that this one survived and that the first was already removed.
    engine::ui::CreateUiObject("Stale", screen.inputContainer.get());
    toggle.SetIsOn(false);
    EXPECT_EQ(screen.inputContainer->transform().childCount(), 1u) << "switching off does nothing";
    toggle.SetIsOn(true);
    // Switching on clears the container; this screen has nothing to list, so it ends with no
    // children.
    EXPECT_EQ(screen.inputContainer->transform().childCount(), 0u);
}

}  // namespace
}  // namespace settings_test
