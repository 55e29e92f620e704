/*
 * Fills the inventory and chest grids by emptying a container, making one templated view per
 * present cell and binding it to that cell's model. Both creators hand back the views as plain
 * pointers in `created`, in cell order, and go through the same `MakeView` and `SetUp` steps. The
 * container is cleared on each call, so pointers taken from an earlier call are dangling
 * afterwards.
 */
#include "game/ui/slots/SlotCreators.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Templates.hpp"
#include "game/devices/storage/Chest.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/ui/slots/ExtraCellPurchases.hpp"
#include "game/ui/slots/SlotServices.hpp"
#include "game/utils/singletons/TypeName.hpp"

namespace Torvane::UI::Slots {

namespace {

void ClearContainer(engine::SceneObject& container) {
    // The child list is copied first, because destroying a child changes the parent's own list
    // while the loop would still be walking it.
    const std::vector<engine::Transform*> children = container.transform().children();
    for (engine::Transform* child : children) engine::DestroyImmediate(child->gameObject());
}

// The template's object inside the container; null, with an error, when it has no view of type V.
template <class V>
V* MakeView(const std::string& templateName, engine::SceneObject& container) {
    engine::SceneObject* object =
        engine::App::Current().templates().Instantiate(templateName, &container.transform());
    V* view = object ? object->GetComponent<V>() : nullptr;
    if (!view) engine::LogError("The template '" + templateName + "' makes no " + type_name::Short<V>());
    return view;
}

// Joins the group, binds the cell, shows the frame while on and draws the view.
void SetUp(BaseSlotUI& view, SlotModel& cell, engine::ui::ToggleGroup* group, const SlotAction& doubleClick) {
    // The model is bound before the final `UpdateView`, which draws from it. A view without a
    // toggle is still bound and drawn, but gets no group and no click handling.
    view.slotModel = engine::Ref<SlotModel>(cell);
    if (view.toggle) {
        view.toggle->SetGroup(group);
        // The handlers hold a reference to the view, which is also passed as the last argument of
        // `Subscribe`; `doubleClick` is copied into its handler, so the caller's function object
        // may go away after the call.
        view.toggle->onValueChanged().Subscribe(
            [&view](bool isOn) {
                if (view.selectablePart) view.selectablePart->SetActive(isOn);
            },
            &view);
        view.toggle->onDoubleClick().Subscribe(
            [&view, doubleClick] {
                if (doubleClick) doubleClick(view);
            },
            &view);
    }
    view.UpdateView();
}

}  // namespace

void InventorySlotCreator::CreateSlots(std::vector<BaseSlotUI*>& created, const SlotAction& singleClick,
                                       const SlotAction& doubleClick) {
    // Emptied before the first early return, so a caller without a container or an inventory gets
    // an empty list rather than the last call's views.
    created.clear();
    if (!container) return;
    ClearContainer(*container);
    PlayerInventory* inventory = LocalInventory();
    if (!inventory) return;
    for (const auto& cell : inventory->OnlyInventoryCells()) {
        // A null cell or a failed template is skipped, so positions in `created` can differ from
        // cell positions: with four cells of which the second is null, the third cell's view sits
        // at index 1.
        InventorySlotUI* view = cell ? MakeView<InventorySlotUI>(slotTemplate, *container) : nullptr;
        if (!view) continue;
        SetUp(*view, *cell, toggleGroup.get(), doubleClick);
        // Single clicks are wired here and not in `SetUp`, since chest cells take no single-click
        // action.
        if (view->toggle)
            view->toggle->onSingleClick().Subscribe(
                [view, singleClick] {
                    if (singleClick) singleClick(*view);
                },
                view);
        created.push_back(view);
    }
    // The buy button is made last so that it follows the cells in the container, and it isn't
    // added to `created`, which holds cell views alone.
    if (inventory->GetAvailableToBuySlotsCount() <= 0) return;
    BuyAdditionalSlot* buy = MakeView<BuyAdditionalSlot>(buyButtonTemplate, *container);
    if (buy && buy->buyButton) buy->buyButton->onClick().Subscribe([] { OfferExtraCells(); });
}

void ChestCellsCreator::CreateSlots(Chest& chest, std::vector<BaseSlotUI*>& created,
                                    const SlotAction& doubleClick) {
    created.clear();
    if (!container) return;
    ClearContainer(*container);
    // An upper bound: null cells and failed views leave the list shorter than the chest.
    created.reserve(chest.slots.size());
    for (const auto& cell : chest.slots) {
        ChestSlotUI* view = cell ? MakeView<ChestSlotUI>(slotTemplate, *container) : nullptr;
        if (!view) continue;
        SetUp(*view, *cell, ToggleGroup.get(), doubleClick);
        created.push_back(view);
    }
}

}  // namespace Torvane::UI::Slots
