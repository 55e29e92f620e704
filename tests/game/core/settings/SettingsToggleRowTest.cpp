/*
 * Checks a settings row that carries a switch: submitting the row flips the switch, and selecting
 * the row shows its frame. The fixture builds an event system, the row, its hidden frame and its
 * toggle, and records the switch events in raised. The tests drive the row either directly through
 * OnSubmit or through the event system's selection.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/EventData.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/settings/SettingsSelectables.hpp"
#include "tests/support/TestApp.hpp"

namespace settings_test {
namespace {

// A switch row with its frame hidden and its switch off.
class SettingsToggleRowTest : public testing_support::AppTest {
protected:
    SettingsToggleRowTest() {
        engine::SceneObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
        engine::SceneObject& frame = engine::ui::CreateUiObject("Frame", &engine::ui::RectOf(rowObject));
        frame.SetActive(false);
        row.selectedFrame = frame;
        row.Toggle = rowObject.AddComponent<SettingsMenuToggle>();
        // True stands for Do_On and false for Do_Off, so one vector keeps both the number and the
        // order of the events.
        row.Toggle->Do_On.Subscribe([this] { raised.push_back(true); });
        row.Toggle->Do_Off.Subscribe([this] { raised.push_back(false); });
    }
    engine::ui::EventSystem& events() { return *engine::ui::EventSystem::current(); }
    bool FrameShown() const { return row.selectedFrame->activeSelf(); }

    // Must stay above row, whose initializer adds a component to this object; both exist before
    // the constructor body runs.
    engine::SceneObject& rowObject = engine::ui::CreateUiObject("SwitchRow");
    SettingsMenuToggleContainerSelectable& row =
        rowObject.AddComponent<SettingsMenuToggleContainerSelectable>();
    std::vector<bool> raised;
    engine::ui::BaseEventData event_;
};

TEST_F(SettingsToggleRowTest, SubmitFlipsTheSwitchWithItsEvents) {
    row.OnSubmit(event_);
    EXPECT_TRUE(row.Toggle->value());
    row.OnSubmit(event_);
    EXPECT_FALSE(row.Toggle->value());
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

TEST_F(SettingsToggleRowTest, TheFrameShowsWhileSelectedAndDisablingGivesUpTheSelection) {
    events().SetSelectedGameObject(&rowObject);
    EXPECT_TRUE(FrameShown());
    events().SetSelectedGameObject(nullptr);
    EXPECT_FALSE(FrameShown());
    // Selected again so that disabling has a selection to give up and a shown frame to hide.
    events().SetSelectedGameObject(&rowObject);
    row.SetEnabled(false);
    EXPECT_FALSE(FrameShown());
    EXPECT_EQ(events().currentSelectedGameObject(), nullptr);
}

}  // namespace
}  // namespace settings_test
