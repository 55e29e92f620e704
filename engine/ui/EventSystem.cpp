/*
 * Registers enabled event systems in a per-app list and lets the first of them process input
 * before each update. Process drives the pointer and navigation helpers, and selection changes
 * send their events through SetSelectedGameObject.
 */
#include "engine/ui/EventSystem.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/EnabledList.hpp"
#include "engine/ui/EventHandlers.hpp"

namespace engine::ui {
namespace {
EnabledList<EventSystem>& Systems() {
    return AppStatic<EnabledList<EventSystem>>::Get();
}
}  // namespace

EventSystem* EventSystem::current() {
    return Systems().FindFirst([](const EventSystem&) { return true; });
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
    BaseEventData cause;
    SetSelectedGameObject(object, cause);
}

void EventSystem::SetSelectedGameObject(SceneObject* object, BaseEventData& cause) {
    // Select and deselect handlers run inside this call; a nested change would overwrite selected_
    // between the two events.
    if (selecting_) {
        LogError("An object cannot be selected while the selection is changing", this);
        return;
    }
    if (selected_ == object) return;
    selecting_ = true;
    // Clears the flag on leaving the scope, even if a handler throws.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{selecting_};
    events::Execute(selected_.get(), cause, &IDeselectHandler::OnDeselect);
    // Changed between the events, so a deselect handler still sees the old selection and a select
    // handler the new one.
    selected_ = object;
    events::Execute(selected_.get(), cause, &ISelectHandler::OnSelect);
}

void EventSystem::SetPixelDragThreshold(int pixels) {
    dragThreshold_ = std::max(pixels, 0);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = pointers_.Find(pointerId);
    return data && data->pointerEnter;
}

void EventSystem::Process() {
    if (current() != this) return;
    // The selected object goes first: if it uses the event, navigation is skipped this frame,
    // while pointers are processed either way.
    const bool used = navigation_.SendUpdateSelected(*this);
    pointers_.Process(*this);
    if (sendNavigationEvents_ && !used) navigation_.SendNavigation(*this);
}

void EventSystem::OnEnable() {
    Systems().Add(*this);
    // Subscribed with this system as owner, which is how OnDisable finds and removes it.
    App::Current().beforeUpdate().Subscribe([this] { Process(); }, this);
}

void EventSystem::OnDisable() {
    App::Current().beforeUpdate().UnsubscribeOwner(this);
    Systems().Remove(*this);
    pointers_.Clear();
}

}  // namespace engine::ui
