/*
 * Toggle events from recipes and item cells end up here: each first closes every panel, then opens
 * the one for the newly selected item. lastSelectedPanel remembers the selection between events,
 * and None means nothing is selected.
 */
#include "game/ui/info/InfoPanelController.hpp"

#include "engine/ui/ToggleGroup.hpp"

using Torvane::ItemType;

void InfoPanelController::CloseAll() {
    for (const auto& panel : panels)
        if (panel) panel->CloseWindow();
}

void InfoPanelController::ItemToggle(ItemType itemType, bool isOn) {
    CloseAll();
    // Deselecting the remembered recipe also forgets it; deselecting another one leaves the memory
    // alone.
    if (lastSelectedPanel != ItemType::None && lastSelectedPanel == itemType && !isOn) {
        lastSelectedPanel = ItemType::None;
        return;
    }
    if (!isOn) return;
    if (itemType != ItemType::None) SetVisibleItemInfoPanel(itemType, true);
    lastSelectedPanel = itemType;
}

void InfoPanelController::ItemToggle(Torvane::UI::Slots::BaseSlotUI& slotUi, bool isOn) {
    const ItemType item = slotUi.slotModel ? slotUi.slotModel->GetItemType() : ItemType::None;
    CloseAll();
    const bool remembered = lastSelectedPanel != ItemType::None && lastSelectedPanel == item;
    if (!isOn) {
        const engine::ui::ToggleGroup* group = slotUi.toggle ? slotUi.toggle->group() : nullptr;
        const bool otherOn = group && group->AnyTogglesOn();
        // The memory survives only if the cell held a different item and another toggle of its
        // group is on, as when the selection has moved to another cell.
        if (remembered || !otherOn || item == ItemType::None) lastSelectedPanel = ItemType::None;
        return;
    }
    // The panel is bound to the cell itself, not just its item type. An empty cell opens nothing
    // and stores None.
    if (ItemInfoWindow* panel = OpenItemInfoPanel(item)) panel->SetSlotView(slotUi);
    lastSelectedPanel = item;
}

ItemInfoWindow* InfoPanelController::OpenItemInfoPanel(ItemType itemType) {
    if (itemType == ItemType::None) return nullptr;
    ItemInfoWindow* panel = GetInfoWindow<ItemInfoWindow>(itemType);
    if (panel) panel->OpenWindow();
    return panel;
}

void InfoPanelController::SetVisibleItemInfoPanel(ItemType itemType, bool isOpen) {
    BaseInfoWindow* panel = GetInfoWindow<BaseInfoWindow>(itemType);
    if (!panel) return;
    if (isOpen)
        panel->OpenWindow();
    else
        panel->CloseWindow();
}

// The member pointer picks the window, as in InfoPanels(&ItemInfoPanelManager::crafting).
InfoPanelController* InfoPanels(engine::Ref<InfoPanelController> ItemInfoPanelManager::*which) {
    ItemInfoPanelManager* manager = ItemInfoPanelManager::Instance();
    return manager ? (manager->*which).get() : nullptr;
}
