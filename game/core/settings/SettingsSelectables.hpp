#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Selectable.hpp"
#include "game/ui/nav/ToggleLooks.hpp"

// The selectable row frames that make the settings window navigable with a gamepad, and the
// save-slot list's navigation links.

enum class SettingsParameter { None = 0, Sensitivity = 1, StickSize = 2, RemoteVoiceVolume = 3, Volume = 4 };

// A slider row: its frame shows while selected; a slider change reaches the settings window.
class SettingsMenuSliderContainerSelectable : public engine::ui::Selectable,
                                              public engine::ui::ICancelHandler {
public:
    engine::Ref<engine::SceneObject> selectedFrame;
    SettingsParameter Parameter = SettingsParameter::None;

    // Sensitivity, stick size and volume go to the settings window's handlers; the others do nothing.
    void OnChangeSliderValue(float value);

    void OnSelect(engine::ui::BaseEventData& eventData) override;
    void OnDeselect(engine::ui::BaseEventData& eventData) override;
    void OnCancel(engine::ui::BaseEventData& eventData) override;

protected:
    void OnDisable() override;
};

// A dropdown row: its frame shows while selected, when frames are enabled.
class SettingsDropdownSelectable : public engine::ui::Selectable, public engine::ui::ICancelHandler {
public:
    engine::Ref<engine::SceneObject> selectFrame;
    bool selectFrameEnabled = true;

    void OnSelect(engine::ui::BaseEventData& eventData) override;
    void OnDeselect(engine::ui::BaseEventData& eventData) override;
    void OnCancel(engine::ui::BaseEventData& eventData) override;

protected:
    void OnDisable() override;
};

// A switch row: its frame shows while selected; submit flips its switch with the switch's events.
// Disabling hides the frame and gives up the selection.
class SettingsMenuToggleContainerSelectable : public engine::ui::Selectable,
                                              public engine::ui::ISubmitHandler {
public:
    engine::Ref<engine::SceneObject> selectedFrame;
    engine::Ref<SettingsMenuToggle> Toggle;

    void OnSelect(engine::ui::BaseEventData& eventData) override;
    void OnDeselect(engine::ui::BaseEventData& eventData) override;
    void OnSubmit(engine::ui::BaseEventData& eventData) override;

protected:
    void OnDisable() override;
};

// A row whose submit runs an action; its selection object shows while selected, when asked.
class ToggleSelection : public engine::ui::Selectable, public engine::ui::ISubmitHandler {
public:
    bool needSelectionObj = true;
    engine::Ref<engine::SceneObject> selectObj;
    engine::Event<> submitAction;

    void OnSelect(engine::ui::BaseEventData& eventData) override;
    void OnDeselect(engine::ui::BaseEventData& eventData) override;
    void OnSubmit(engine::ui::BaseEventData& eventData) override;

protected:
    void OnDisable() override;
};

// Links a save-slot row's buttons to the rows before and after it.
class SaveSlotUINavigator : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ui::Selectable>> inButtons;
    std::vector<engine::Ref<engine::ui::Selectable>> outButtons;

    // Up and left of every in-button lead to `prev`; down and right stay.
    void SetPrevNavigation(engine::ui::Selectable* prev);
    // Down and right of every out-button lead to `next`; up and left stay.
    void SetNextNavigation(engine::ui::Selectable* next);
};
