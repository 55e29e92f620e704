#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/items/SlotModel.hpp"
#include "game/ui/slots/BaseSlotToggle.hpp"

namespace Torvane::UI::Slots {

// Object tags that the slot moves read.
inline constexpr const char* kSlotTag = "Slot";
inline constexpr const char* kChestSlotTag = "ChestSlot";
inline constexpr const char* kItemTrasherZoneTag = "ItemTrasherZone";
inline constexpr const char* kItemDestroyZoneTag = "UI/ItemDestroyZone";
inline constexpr const char* kItemDropZoneTag = "UI/ItemDropZone";

// The view of one item cell, bound to its one-cell model: it draws the cell and offers the moves
// the windows and the drag icon use.
class BaseSlotUI : public engine::Behaviour {
public:
    engine::Ref<BaseSlotToggle> toggle;
    engine::Ref<engine::ui::Image> iconItem;
    engine::Ref<engine::ui::Text> counterText;
    engine::Ref<engine::ui::Image> health;            // the condition bar
    engine::Ref<engine::SceneObject> selectablePart;  // shown while the view is selected
    bool lockedDrag = false;                          // neither starts a drag nor takes a drop
    engine::Ref<engine::SceneObject> notificationContainer;
    engine::Ref<engine::ui::Text> notificationCounterText;
    engine::Ref<SlotModel> slotModel;

    bool Dragged() const { return _dragged; }
    // A dragged view shows its icon at half opacity.
    void SetDragged(bool dragged);
    bool IsEmpty() const { return !slotModel || slotModel->IsEmpty(); }

    // Icon, counter above 1, condition bar, then the badge.
    virtual void UpdateView();
    // The hammer's badge counts the newly opened buildings; every other cell hides it.
    virtual void UpdateNewBuildingNotifications();

    // Drops this cell onto the target's: a merge up to the item's maximum, an exchange of
    // conditions between two tools of one kind, or an exchange of everything.
    void SwapSlot(BaseSlotUI& targetSlot);
    // Moves this cell's contents into the targets in order; the quantity left here.
    template <class View>
    int32_t TryPlaceInto(const std::vector<View*>& targets) {
        return TryPlaceIntoViews(std::vector<BaseSlotUI*>(targets.begin(), targets.end()));
    }
    // Drops the cell on the ground in front of the local player and empties it.
    void DropItem();
    // Empties the cell and raises the game event of a destroyed item.
    void DeleteItem();

protected:
    // Empties the cell, redraws the view and, for a chest view, saves the chest open.
    void ClearCell();

private:
    int32_t TryPlaceIntoViews(const std::vector<BaseSlotUI*>& targets);
    void DrawHealth(int32_t itemId, int32_t condition);

    bool _dragged = false;
};

// The cell's copy as a record; an empty record for a view without a cell.
SlotModel_t CellOf(const BaseSlotUI& view);

}  // namespace Torvane::UI::Slots
