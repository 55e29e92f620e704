/*
 * Chooses what a player can do at the water maker from the held item and the model's flags, then
 * carries it out. Interact picks at most one action and offers it; the action runs once
 * DeviceUse::Act agrees. Taking the cup, placing a cup and laying planks each start a gesture with
 * two callbacks, the first changing the model and inventory, the second tidying the button or
 * storing the record. Pouring goes through the bucket animation instead. After a change to the
 * model the save is told through UpdateWatermakers.
 */
#include "game/devices/watermaker/WaterMakerInteractionObject.hpp"

#include <functional>

#include "game/devices/use/DeviceUse.hpp"
#include "game/devices/watermaker/WaterMakerSave.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

using Torvane::ItemType;

void WaterMakerInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!wmScript) return;
    // Only the local player is tested for eating; for others the flag is simply false.
    const bool eating = instigator.IsLocal() && DeviceUse::Eating(instigator);
    const ItemType held = DeviceUse::Held(instigator);
    // Captures by reference, which holds because each use runs before Interact returns.
    const auto offer = [&](const std::function<void()>& use) {
        DeviceUse::Show(instigator);
        if (DeviceUse::Act(forceAction)) use();
    };
    // The order of the cases decides: a finished cup comes first whatever is held, so a player
    // holding planks takes the cup before laying wood. Eating blocks the cup cases but not the
    // planks.
    if (!eating && wmScript->ready) {
        offer([&] { TakeCupFull(instigator); });
    } else if (held == ItemType::Planks && !wmScript->HasWood()) {
        offer([&] { PlacePlanks(instigator, false); });
    } else if (!eating && held == ItemType::Cup && !wmScript->HasCup() && !wmScript->ready) {
        // The ready test matters while CookedDone has cleared gotCup: without it an empty cup
        // could go in beside the full one.
        offer([&] { PlaceCup(instigator); });
    } else if (held != ItemType::BucketFull || wmScript->HasWater()) {
        // Reached when nothing fits, for example planks with wood already laid, or a full bucket
        // with water already in.
        DeviceUse::HideAll(instigator);
    } else {
        offer([&] {
            // Keeps a second press from starting another pour while one is running.
            if (Interactions::BucketSequenceRuns()) return;
            DeviceUse::MarkActionFrame(instigator);
            Animation_Bucket_WaterMaker(instigator, true);
        });
    }
}

void WaterMakerInteractionObject::TakeCupFull(Player& instigator) {
    engine::Ref<Player> user = instigator;
    engine::Ref<WaterMaker> model = wmScript;
    DeviceUse::Gesture(
        instigator, true,
        [user, model] {
            if (!user || !model || !user->Inventory) return;
            DeviceUse::MarkActionFrame(*user);
            // The full cup gets the condition that the empty one had when PlaceCup put it in. The
            // result is how many did not fit, so 1 means that the cup found no room.
            const int32_t left = user->Inventory->AddItem(ItemType::CupFull, 1, model->cupCond, true);
            if (left > 0) {
                if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
                    toasts->ShowMessage_InventoryFull();
                // Leaves before TakeFullCup, so ready stays true and the cup can be taken later.
                return;
            }
            DeviceUse::RedrawHotbar(*user);
            // The model changes before UpdateWatermakers, so that the save sees the cup gone.
            model->TakeFullCup();
            StatsManager::AddStat(StatisticsId::WatermakerDone, 1);
            watermaker_save::UpdateWatermakers();
            DeviceUse::StoreLocalRecord();
        },
        [user] {
            DeviceUse::PlaySound(z_SoundConst::Event::Character_Items_env_pick_item);
            if (!user) return;
            DeviceUse::ClearCanTake(*user);
            DeviceUse::HideButton(*user);
        });
}

void WaterMakerInteractionObject::PlaceCup(Player& instigator) {
    engine::Ref<Player> user = instigator;
    engine::Ref<WaterMaker> model = wmScript;
    DeviceUse::Gesture(
        instigator, false,
        [user, model] {
            if (!user || !model || !user->Inventory || !user->Inventory->activeSlot) return;
            DeviceUse::MarkActionFrame(*user);
            DeviceUse::HideButton(*user);
            ActiveItem& hand = *user->Inventory->activeSlot;
            // The condition has to be read before ResetSlotAt clears the cell. A missing slot
            // model or empty cell gives 0.
            const auto cell = hand.slotModel ? hand.slotModel->GetSlotModelAt(0) : std::nullopt;
            model->AddCup(cell ? cell->propCond : 0);
            watermaker_save::UpdateWatermakers();
            if (hand.slotModel) hand.slotModel->ResetSlotAt(0);
            hand.ApplySlot();
        },
        [user] {
            DeviceUse::PlaySound(z_SoundConst::Event::UI_ui_object_interact);
            if (user) DeviceUse::ClearCanTake(*user);
            if (DeviceUse::OnIsland()) return;
            watermaker_save::UpdateWatermakers();
            DeviceUse::StoreLocalRecord();
        });
}

void WaterMakerInteractionObject::PlacePlanks(Player& instigator, bool fromInventory) {
    engine::Ref<Player> user = instigator;
    engine::Ref<WaterMaker> model = wmScript;
    DeviceUse::Gesture(
        instigator, false,
        [user, model, fromInventory] {
            DeviceUse::PlaySound(z_SoundConst::Event::UI_ui_object_interact);
            if (!user || !model || !user->Inventory) return;
            DeviceUse::MarkActionFrame(*user);
            DeviceUse::HideButton(*user);
            model->AddWood();
            watermaker_save::UpdateWatermakers();
            // Interact passes false, so the plank comes off the active slot; true takes it from
            // the inventory as a whole.
            if (fromInventory)
                user->Inventory->RemoveFromInventory(ItemType::Planks, 1);
            else if (user->Inventory->activeSlot)
                user->Inventory->activeSlot->DecreaseQuantity(1);
        },
        [user] {
            if (user) DeviceUse::ClearCanTake(*user);
            if (!DeviceUse::OnIsland()) DeviceUse::StoreLocalRecord();
        });
}

void WaterMakerInteractionObject::Animation_Bucket_WaterMaker(Player& instigator, bool lockInput) {
    engine::Ref<WaterMaker> model = wmScript;
    // Without a bucketAnimTarget the pour aims at this object's own position. The water is added
    // only when the callback runs, and the model is tested again there.
    DeviceUse::PourBucketIntoMaker(instigator,
                                   bucketAnimTarget ? bucketAnimTarget->position() : transform().position(),
                                   lockInput, [model] {
                                       if (model) model->AddWater();
                                       watermaker_save::UpdateWatermakers();
                                   });
}
