#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/items/BaseSlotUI.hpp"
#include "game/items/ItemType.hpp"
#include "game/ui/info/InfoWindows.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

// The detail panels of one window, one per item type; only the selected one stays open.
class InfoPanelController : public engine::Behaviour {
public:
    std::vector<engine::Ref<BaseInfoWindow>> panels;
    Torvane::ItemType lastSelectedPanel = Torvane::ItemType::None;

    // The first panel of the item when it is a T; null otherwise.
    template <class T>
    T* GetInfoWindow(Torvane::ItemType itemType) const {
        for (const auto& panel : panels)
            if (panel && panel->itemType == itemType) return dynamic_cast<T*>(panel.get());
        return nullptr;
    }
    void CloseAll();
    // A recipe selected or deselected.
    void ItemToggle(Torvane::ItemType itemType, bool isOn);
    // An item cell selected or deselected.
    void ItemToggle(Torvane::UI::Slots::BaseSlotUI& slotUi, bool isOn);
    ItemInfoWindow* OpenItemInfoPanel(Torvane::ItemType itemType);
    void SetVisibleItemInfoPanel(Torvane::ItemType itemType, bool isOpen);
};

// The panel controllers of the inventory, crafting and building windows.
class ItemInfoPanelManager : public Kestrix::Utils::SimpleSingleton<ItemInfoPanelManager> {
public:
    engine::Ref<InfoPanelController> inventory;
    engine::Ref<InfoPanelController> crafting;
    engine::Ref<InfoPanelController> building;
};

// The controller chosen by `which` of the scene's manager; null without one.
InfoPanelController* InfoPanels(engine::Ref<InfoPanelController> ItemInfoPanelManager::*which);
