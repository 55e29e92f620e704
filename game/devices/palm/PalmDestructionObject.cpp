/*
 * Decides what a chop on a palm box does and carries it out. DestroyObject asks CanHarvest: a
 * refusal goes to the inherited OnRemoveBuildable, and otherwise Harvest pays out planks, tells
 * the box that its tree is gone and spawns the particles. Planks are given on the chopper's own
 * machine only, as GivePlanks sits behind IsLocal.
 */
#include "game/devices/palm/PalmDestructionObject.hpp"

#include "engine/core/Transform.hpp"
#include "game/devices/palm/PalmBox.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Player.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/world/effects/ParticleManager.hpp"

namespace Torvane::Building {

namespace {

// The planks go to the chopper's cells, hotbar included; the toasts tell what fit and whether
// some did not.
void GivePlanks(Player& chopper, int32_t count) {
    if (count <= 0 || !chopper.Inventory) return;
    // AddItem returns what did not fit, so 10 planks with 3 left over show a toast for 7 and then
    // the full inventory message.
    const int32_t left = chopper.Inventory->AddItem(ItemType::Planks, count, true);
    DeviceUse::RedrawHotbar(chopper);
    TopMessagingInfoController* toasts = TopMessagingInfoController::Instance();
    if (!toasts) return;
    const auto* items = Database::DatabaseItem::Instance();
    const auto* planks = items ? items->GetBaseItem(ItemType::Planks) : nullptr;
    if (planks && count > left) toasts->ShowMessage_AddItem(*planks, count - left);
    if (left > 0) toasts->ShowMessage_InventoryFull();
}

}  // namespace

int32_t PalmDestructionObject::PlanksFor(float growth) {
    // The cast drops the fraction: growth 0.25 gives 2 planks and 1.0 gives 10.
    return static_cast<int32_t>(growth * 10.0f);
}

bool PalmDestructionObject::CanHarvest() const {
    // A missing box fails here, which is why Harvest can use palmBox without a test of its own.
    return palmBox && palmBox->gotSeeds && palmBox->currAnimTime >= kHarvestGrowth;
}

void PalmDestructionObject::DestroyObject(Player* instigator) {
    if (!CanHarvest()) {
        OnRemoveBuildable(instigator);
        return;
    }
    Harvest(instigator);
}

void PalmDestructionObject::Harvest(Player* instigator) {
    OnCompleteDestroy(instigator);
    // Growth is read before the box is told about the cut, so the count rests on the palm as it
    // stood.
    if (instigator && instigator->IsLocal()) GivePlanks(*instigator, PlanksFor(palmBox->currAnimTime));
    palmBox->PalmOnDestroyTree();
    palmBox->UpdateView();
    Burst();
}

void PalmDestructionObject::Burst() const {
    if (ParticleManager* particles = ParticleManager::Instance())
        particles->SpawnDestroyBuilding(transform().position(), transform().rotation(),
                                        _particleDestructionView.get());
}

}  // namespace Torvane::Building
