#pragma once

#include "engine/core/Component.hpp"
#include "engine/ui/NavigationInput.hpp"
#include "engine/ui/PointerInput.hpp"

namespace engine::ui {

// Routes input to the interface: pointer events, the selected object with select and deselect
// events, navigation, submit and cancel. The first enabled event system of the app is the current
// one; it processes input once per frame, before Update.
class EventSystem : public Behaviour {
public:
    // Null when no event system is enabled.
    static EventSystem* current();

    SceneObject* currentSelectedGameObject() const { return selected_.get(); }
    // Selects `object` (null: nothing): the old selection gets a deselect event and the new one a
    // select event, both carrying `cause`. Selecting from inside a select or deselect event is
    // refused with a logged error.
    void SetSelectedGameObject(SceneObject* object, BaseEventData& cause);
    void SetSelectedGameObject(SceneObject* object);
    bool alreadySelecting() const { return selecting_; }

    SceneObject* firstSelectedGameObject() const { return firstSelected_.get(); }
    void SetFirstSelectedGameObject(SceneObject* object) { firstSelected_ = object; }

    // Pixels a pressed pointer must move before a drag begins; not below 0.
    int pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(int pixels);
    bool sendNavigationEvents() const { return sendNavigationEvents_; }
    void SetSendNavigationEvents(bool send) { sendNavigationEvents_ = send; }
    float repeatDelay() const { return repeatDelay_; }
    void SetRepeatDelay(float seconds) { repeatDelay_ = seconds; }
    float inputActionsPerSecond() const { return actionsPerSecond_; }
    void SetInputActionsPerSecond(float rate) { actionsPerSecond_ = rate; }

    // Whether the pointer (-1: the mouse; else a finger id) is over an interface object.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The pointer's state as of this frame's processing; null when unknown.
    const PointerEventData* pointerData(int pointerId = -1, InputButton button = InputButton::Left) const {
        return pointers_.Find(pointerId, button);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Process();

    Ref<SceneObject> selected_;
    Ref<SceneObject> firstSelected_;
    bool selecting_ = false;
    int dragThreshold_ = 10;
    bool sendNavigationEvents_ = true;
    float repeatDelay_ = 0.5f;
    float actionsPerSecond_ = 10.0f;
    PointerInput pointers_;
    NavigationInput navigation_;
};

}  // namespace engine::ui
