/*
 * Shows the normal or durable hammer model according to the item in the owner's active cell.
 * Activation picks the model and shows the object; deactivation hides it together with the local
 * player's building marks, either at once or through a delayed job.
 */
#include "game/weapons/Hammer.hpp"

#include <optional>

#include "engine/tween/DelayedCalls.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/weapons/Axe.hpp"

namespace Torvane::Weapons {
namespace {

// The hammer item of the owner's active cell, if it holds one.
std::optional<ItemType> CellHammer(::Player* owner) {
    if (!owner || !owner->Inventory || !owner->Inventory->activeSlot) return std::nullopt;
    const auto& cell = owner->Inventory->activeSlot->slotModel;
    if (!cell || cell->length() == 0) return std::nullopt;
    const ItemType held = cell->GetItemType();
    if (held != ItemType::Hammer && held != ItemType::HammerDurable) return std::nullopt;
    return held;
}

}  // namespace

void Hammer::OnActivate() {
    PlayerBaseWeapon::OnActivate();
    // With no hammer in the cell, itemType keeps its earlier value and still decides the model.
    if (const auto held = CellHammer(PlayerOwner())) itemType = *held;
    const bool durable = itemType == ItemType::HammerDurable;
    if (strongHammer) strongHammer->SetActive(durable);
    if (hammer) hammer->SetActive(!durable);
    // A job left pending would put away the hammer just taken out.
    engine::CancelInvoke(*this, IdJobDeactivateDelay);
    ResetLocalInput(*this);
    ActiveObject();
}

void Hammer::OnDeactivate() {
    PlayerBaseWeapon::OnDeactivate();
    // A second call, such as the delayed one after a direct one, ends here.
    if (!wasActivate) return;
    wasActivate = false;
    if (IsLocalOwner())
        if (BaseUIManager* ui = BaseUIManager::Instance()) {
            if (ui->canNotBuilding) ui->canNotBuilding->SetActive(false);
            if (ui->canBuilding) ui->canBuilding->SetActive(false);
        }
    DeactiveObject();
}

void Hammer::DeactivateAfterDelay() {
    engine::Invoke(
        *this, IdJobDeactivateDelay, [this] { OnDeactivate(); }, kDeactivateDelay);
}

}  // namespace Torvane::Weapons
