/*
 * Chooses what a player does at a garden box and carries it out through a gesture or a bucket
 * pour. Interact compares the held item with the box's state, offers the first use that fits, and
 * runs it when DeviceUse::Act agrees. Apart from adding dirt, the box changes inside callbacks,
 * which hold Refs to the player or the box and test them before use. The last callback of a use
 * stores the records, so it has to come after the changes.
 */
#include "game/devices/garden/GardenBoxInteractionObject.hpp"

#include <functional>

#include "game/devices/garden/FarmGround.hpp"
#include "game/devices/garden/GardenCrops.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

using Torvane::ItemType;

namespace {

// The player's record and every garden record follow a use.
void StoreRecords() {
    DeviceUse::StoreLocalRecord();
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->UpdateGardenBox();
}

void PlacingMiddle(const engine::Ref<Player>& user) {
    if (!user) return;
    if (user->IsLocal()) DeviceUse::PlaySound(z_SoundConst::Event::UI_ui_object_interact);
    DeviceUse::ClearCanTake(*user);
}

void ShowHarvestToast(const Player& user, ItemType item, int32_t count) {
    TopMessagingInfoController* toasts = TopMessagingInfoController::Instance();
    const auto* items = Torvane::Database::DatabaseItem::Instance();
    const auto* definition = items ? items->GetBaseItem(item) : nullptr;
    if (!user.IsLocal() || !toasts || !definition) return;
    toasts->ShowMessage_AddItem(*definition, count);
}

}  // namespace

void GardenBoxInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!gardenBoxController) return;
    const ItemType held = DeviceUse::Held(instigator);
    // The use runs inside this call, so the captures by reference do not outlive Interact.
    const auto offer = [&](const std::function<void()>& use) {
        DeviceUse::Show(instigator);
        if (DeviceUse::Act(forceAction)) use();
    };
    const GardenCellType sown = GardenCrops::SownBy(held);
    // Each test pairs the item with the box's state, so an item that has no use now falls through
    // to the harvest: dirt held at a box that already has dirt still picks a ripe crop.
    if (held == ItemType::Dirt && gardenBoxController->CanAddDirt()) {
        offer([&] { FillDirt(instigator); });
    } else if (sown != GardenCellType::None && gardenBoxController->CanAddSeeds()) {
        offer([&] { Sow(instigator, sown); });
    } else if (held == ItemType::BucketFull && gardenBoxController->CanAddWater()) {
        offer([&] { Water(instigator); });
    } else if (gardenBoxController->CanTakeGrowFood()) {
        offer([&] { Harvest(instigator); });
    } else {
        DeviceUse::HideAll(instigator);
    }
}

void GardenBoxInteractionObject::FillDirt(Player& instigator) {
    // Dirt goes in before the gesture, so CanAddDirt is already false while it plays and a second
    // use cannot add dirt again.
    gardenBoxController->AddDirt();
    engine::Ref<Player> user = instigator;
    DeviceUse::Gesture(
        instigator, false,
        [user] {
            if (!user) return;
            DeviceUse::MarkActionFrame(*user);
            DeviceUse::HideButton(*user);
        },
        [user] {
            if (!user) return;
            PlacingMiddle(user);
            DeviceUse::TakeOneFromHand(*user);
            DeviceUse::RedrawHand(*user);
            StoreRecords();
        });
}

void GardenBoxInteractionObject::Sow(Player& instigator, GardenCellType type) {
    engine::Ref<Player> user = instigator;
    engine::Ref<GardenBoxController> box = gardenBoxController;
    DeviceUse::Gesture(
        instigator, false,
        [user, box, type] {
            if (!user || !box) return;
            // Sowing and taking the seeds from the hand share this callback; the records are
            // stored in the second one, when both are done.
            box->AddSeeds(type);
            DeviceUse::MarkActionFrame(*user);
            DeviceUse::HideButton(*user);
            DeviceUse::TakeOneFromHand(*user);
            DeviceUse::RedrawHand(*user);
        },
        [user] {
            PlacingMiddle(user);
            StoreRecords();
        });
}

void GardenBoxInteractionObject::Water(Player& instigator) {
    // Pour makes the same test, but by then the action frame would be marked for a pour that does
    // not start.
    if (Interactions::BucketSequenceRuns()) return;
    DeviceUse::MarkActionFrame(instigator);
    engine::Ref<GardenBoxController> box = gardenBoxController;
    // Without a set target the pour aims at the box's own position.
    const engine::Vector3 target =
        box->bucketAnimTarget ? box->bucketAnimTarget->position() : box->transform().position();
    FarmGround::Pour(instigator, target, [box] {
        // The box turns wet at the end of the pour and is tested first, as it may have been
        // removed meanwhile.
        if (box) box->AddWater();
        StoreRecords();
    });
}

void GardenBoxInteractionObject::Harvest(Player& instigator) {
    engine::Ref<Player> user = instigator;
    engine::Ref<GardenBoxController> box = gardenBoxController;
    DeviceUse::Gesture(
        instigator, true,
        [user, box] {
            if (!user || !box) return;
            DeviceUse::MarkActionFrame(*user);
            if (user->IsLocal()) DeviceUse::PlaySound(z_SoundConst::Event::Character_Items_env_pick_item);
            GardenBoxCell* ripe = box->GetFinishFoodCellBox();
            const GardenCellType type = ripe ? ripe->model->gardenCellType : GardenCellType::None;
            // Without a ripe cell the type is None and so is the item, which returns on the next
            // line; past that test ripe is not null.
            const ItemType item = GardenCrops::Harvest(type);
            if (item == ItemType::None || !user->Inventory) return;
            // The count is drawn once and reused for the space test, the inventory and the toast,
            // because a second draw for potatoes could differ.
            const int32_t count = GardenCrops::HarvestCount(type);
            // Without room for the whole count nothing is taken and the crop stays ripe in its
            // cell.
            if (!user->Inventory->HasFreeSpace(item, count)) {
                TopMessagingInfoController* toasts = TopMessagingInfoController::Instance();
                if (user->IsLocal() && toasts) toasts->ShowMessage_NotEnoughSpace();
                return;
            }
            // This wipes the cell's model, so the type had to be read before it.
            ripe->OnTakeGrowFood();
            user->Inventory->AddItem(item, count, true);
            if (user->Stats) user->Stats->AddExp(AddExpType::ItemGrowed, 1);
            DeviceUse::RedrawHotbar(*user);
            ShowHarvestToast(*user, item, count);
        },
        [user] {
            if (!user) return;
            DeviceUse::ClearCanTake(*user);
            if (user->Interactions) user->Interactions->destroyMode = true;
            StoreRecords();
        });
}
