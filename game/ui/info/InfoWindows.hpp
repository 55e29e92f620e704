#pragma once

#include "engine/core/Object.hpp"
#include "game/items/BaseSlotUI.hpp"
#include "game/items/ItemType.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/ui/slots/BaseSlotInfoUI.hpp"

class GamepadButtonUI;

namespace Torvane::UI::Slots {
class CraftSlotInfoUI;
class BuildSlotInfoUI;
}  // namespace Torvane::UI::Slots

// A detail panel of one item type.
class BaseInfoWindow : public WindowPopup {
public:
    Torvane::ItemType itemType = Torvane::ItemType::None;
    engine::Ref<Torvane::UI::Slots::BaseSlotInfoUI> SlotInfoUi;
};

// An inventory item's panel; its buttons act on the cell it shows.
class ItemInfoWindow : public BaseInfoWindow {
public:
    engine::Ref<Torvane::UI::Slots::BaseSlotUI> slotUi;

    // Remembers the cell; a flyer's body shows the trade mention of the cell's data text.
    void SetSlotView(Torvane::UI::Slots::BaseSlotUI& slotView);
    // The panel's buttons, on the cell shown, through the local player.
    void Button_EatTry();
    void Button_LearnDraft();
    void Button_Build();
};

// A recipe panel: opening it redraws its body, so counts and locks are current.
class RecipeInfoWindow : public BaseInfoWindow {
protected:
    void OnOpen() override {
        BaseInfoWindow::OnOpen();
        if (SlotInfoUi) SlotInfoUi->UpdateView();
    }
};

// A craft recipe's panel and its craft button that the crafting window binds to the gamepad.
class CraftInfoWindow : public RecipeInfoWindow {
public:
    engine::Ref<GamepadButtonUI> craftButton;
};

// A building recipe's panel.
class BuildingInfoWindow : public RecipeInfoWindow {};
