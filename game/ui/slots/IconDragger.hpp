#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/EventData.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "game/items/BaseSlotUI.hpp"

namespace Torvane::UI {

// Turns pointer drags on a slot view into the view's moves: onto another cell, into the world,
// into the trash or to the delete confirmation. The drag icon is the interface owner's.
class IconDragger : public engine::Behaviour,
                    public engine::ui::IPointerDownHandler,
                    public engine::ui::IBeginDragHandler,
                    public engine::ui::IDragHandler,
                    public engine::ui::IEndDragHandler {
public:
    engine::Ref<engine::SceneObject> currentHover;
    engine::Ref<engine::SceneObject> targetSlot;
    engine::Ref<Slots::BaseSlotUI> slotView;
    bool isDragAvailable = false;
    engine::Ref<engine::SceneObject> lastPointerDown;

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override { EndWithoutMove(); }

private:
    void EndWithoutMove();
    void DropOnto(engine::SceneObject& target);
    void ConfirmDelete();
    void ShowIcon(bool shown);
};

}  // namespace Torvane::UI
