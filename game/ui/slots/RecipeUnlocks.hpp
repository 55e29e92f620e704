#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "game/items/ItemType.hpp"
#include "game/ui/slots/SlotServices.hpp"

namespace Torvane::UI::Slots {

// The lock steps the crafting and building windows share over their own cell and badge types: the
// badges learn or forget an item as known (`addKnow`, `removeKnow`) and mark it new (`Register`).
template <class Slot, class Badges>
struct RecipeUnlocks {
    const std::vector<engine::Ref<Slot>>& slots;
    Badges* badges;
    void (Badges::*addKnow)(ItemType);
    void (Badges::*removeKnow)(ItemType);
    bool (*isUnlocked)(int32_t level, const Slot& slot);
    GameState recipeWindow;  // the window of these cells, opened by a click on an unlock toast

    // Every cell follows the local player's level; a cell that unlocks now may show its toast and
    // is marked new.
    void Update() const {
        const int32_t level = LocalPlayerLevel();
        const bool allUnlocked = AllLevelsUnlocked();
        for (const auto& slot : slots) {
            if (!slot) continue;
            const ItemType item = slot->GetOutputItemType();
            if (allUnlocked) {
                slot->Unlock();
                Know(item, true);
            } else if (isUnlocked(level, *slot)) {
                if (slot->CanShowMessageUnlock()) ShowUnlockedToast(*slot);
                slot->Unlock();
                if (badges) badges->Register(item);
            } else {
                slot->Lock();
                Know(item, false);
            }
            slot->UpdateView();
        }
    }

    // The cells' locks and the known items follow the level without toasts or new marks.
    void Sync() const {
        const int32_t level = LocalPlayerLevel();
        const bool allUnlocked = AllLevelsUnlocked();
        for (const auto& slot : slots) {
            if (!slot) continue;
            const bool unlocked = allUnlocked || isUnlocked(level, *slot);
            slot->SetUnlocked(unlocked);
            Know(slot->GetOutputItemType(), unlocked);
            slot->UpdateView();
        }
        if (badges) badges->UpdateView();
    }

    // Unlocks the cell of a recipe; a missing cell is logged with `missing` followed by the recipe id.
    template <class Receipt>
    void Unlock(const Receipt& receipt, bool showNotification, bool markSlotAsNew, const std::string& missing,
                const engine::Object* context) const {
        Slot* found = nullptr;
        for (const auto& slot : slots)
            if (slot && slot->receipt.get() == &receipt) {
                found = slot.get();
                break;
            }
        if (!found) {
            engine::LogError(missing + receipt.id.ToString(), context);
            return;
        }
        if (found->IsUnlocked()) return;
        found->Unlock();
        if (markSlotAsNew && badges) badges->Register(found->GetOutputItemType());
        if (showNotification) ShowUnlockedToast(*found);
        found->UpdateView();
    }

private:
    void ShowUnlockedToast(const Slot& slot) const {
        if (slot.receipt) ShowUnlockedRecipeToast(slot.receipt->GetOutputIcon(), recipeWindow);
    }
    void Know(ItemType item, bool known) const {
        if (badges) (badges->*(known ? addKnow : removeKnow))(item);
    }
};

}  // namespace Torvane::UI::Slots
