#pragma once

#include <utility>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/ui/ComponentQuery.hpp"
#include "engine/ui/EventData.hpp"

namespace engine::ui {

// Interfaces that components implement to receive interface events.
#define DRIFTWOOD_UI_HANDLER(Interface, Method, Data) \
    class Interface {                                 \
    public:                                           \
        virtual void Method(Data& eventData) = 0;     \
                                                      \
    protected:                                        \
        ~Interface() = default;                       \
    };

DRIFTWOOD_UI_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData)
DRIFTWOOD_UI_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData)
DRIFTWOOD_UI_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData)
DRIFTWOOD_UI_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData)
DRIFTWOOD_UI_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData)
DRIFTWOOD_UI_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData)
DRIFTWOOD_UI_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData)
DRIFTWOOD_UI_HANDLER(IDragHandler, OnDrag, PointerEventData)
DRIFTWOOD_UI_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData)
DRIFTWOOD_UI_HANDLER(IDropHandler, OnDrop, PointerEventData)
DRIFTWOOD_UI_HANDLER(IScrollHandler, OnScroll, PointerEventData)
DRIFTWOOD_UI_HANDLER(ISelectHandler, OnSelect, BaseEventData)
DRIFTWOOD_UI_HANDLER(IDeselectHandler, OnDeselect, BaseEventData)
DRIFTWOOD_UI_HANDLER(IUpdateSelectedHandler, OnUpdateSelected, BaseEventData)
DRIFTWOOD_UI_HANDLER(IMoveHandler, OnMove, AxisEventData)
DRIFTWOOD_UI_HANDLER(ISubmitHandler, OnSubmit, BaseEventData)
DRIFTWOOD_UI_HANDLER(ICancelHandler, OnCancel, BaseEventData)

#undef DRIFTWOOD_UI_HANDLER

namespace events {

// The enabled components of the object that implement `Handler`.
template <class Handler>
std::vector<std::pair<Ref<Component>, Handler*>> HandlersOn(const SceneObject& object) {
    std::vector<std::pair<Ref<Component>, Handler*>> handlers;
    ForEachEnabled<Handler>(
        object, [&](Component& component, Handler& handler) { handlers.emplace_back(component, &handler); });
    return handlers;
}

// Sends the event to every enabled handler on the object, skipping those that an earlier handler
// destroyed; true when there was one.
template <class Handler, class Data>
bool Execute(SceneObject* object, Data& data, void (Handler::*method)(Data&)) {
    if (!IsAlive(object)) return false;
    const auto handlers = HandlersOn<Handler>(*object);
    for (const auto& [component, handler] : handlers)
        if (component && component->isActiveAndEnabled()) (handler->*method)(data);
    return !handlers.empty();
}

// The nearest object at or above `object` with an enabled handler.
template <class Handler>
SceneObject* GetEventHandler(SceneObject* object) {
    if (!IsAlive(object)) return nullptr;
    for (Transform* t = &object->transform(); t; t = t->parent())
        if (!HandlersOn<Handler>(t->gameObject()).empty()) return &t->gameObject();
    return nullptr;
}

// Sends the event to the nearest handler at or above `object`; that handler's object, or null.
template <class Handler, class Data>
SceneObject* ExecuteHierarchy(SceneObject* object, Data& data, void (Handler::*method)(Data&)) {
    SceneObject* target = GetEventHandler<Handler>(object);
    Execute(target, data, method);
    return target;
}

}  // namespace events
}  // namespace engine::ui
