/*
 * Turns a use of the water maker into taking a full bottle, placing coal or an empty bottle, or
 * pouring in water. Interact chooses by the model's state and the item in hand, and the chosen
 * method starts a gesture or pour. The model and the items change in the callbacks, not at the
 * press. Those callbacks hold references to the player and the model and test them before use,
 * since either may be gone by then.
 */
#include "game/devices/bigwatermaker/BigWatermakerInteractionTrigger.hpp"

#include "game/devices/use/DeviceUse.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

using Torvane::ItemType;

namespace {

void UpdateBigWatermakers() {
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->UpdateBigWatermakers();
}

// The placing gestures' middle step: the player may take again and, off an island, the records
// are refreshed.
void AfterPlacing(const engine::Ref<Player>& user) {
    if (user) DeviceUse::ClearCanTake(*user);
    if (DeviceUse::OnIsland()) return;
    UpdateBigWatermakers();
    DeviceUse::StoreLocalRecord();
}

}  // namespace

void BigWatermakerInteractionTrigger::Interact(Player& instigator, bool forceAction) {
    if (!_building) return;
    // Only the local player's eating counts; for others this is false.
    const bool eating = instigator.IsLocal() && DeviceUse::Eating(instigator);
    const ItemType held = DeviceUse::Held(instigator);
    // Shows the prompt on each call but runs the action only when Act agrees. Capturing by
    // reference works because the action is called before Interact returns.
    const auto offer = [&](const std::function<void()>& use) {
        DeviceUse::Show(instigator);
        if (DeviceUse::Act(forceAction)) use();
    };
    // Full bottles come first, whatever is in hand, so a player who isn't eating has to empty the
    // maker before filling it again.
    if (!eating && _building->IsReady()) {
        offer([&] { TakeBottleWaterFull(instigator); });
    } else if (held == ItemType::Coal && !_building->HasCoil()) {
        offer([&] { PlaceCoil(instigator); });
    } else if (!eating && held == ItemType::EmptyBottle && _building->CanAddBottle() &&
               !_building->IsReady()) {
        offer([&] { PlaceBottle(instigator); });
    } else if (held != ItemType::BucketFull || _building->HasWater()) {
        DeviceUse::HideAll(instigator);
    } else {
        offer([&] {
            // The prompt stays visible during a running pour, but a further press is ignored, so
            // one bucket can't start two pours.
            if (Interactions::BucketSequenceRuns()) return;
            DeviceUse::MarkActionFrame(instigator);
            Animation_Bucket(instigator, true);
        });
    }
}

void BigWatermakerInteractionTrigger::TakeBottleWaterFull(Player& instigator) {
    engine::Ref<Player> user = instigator;
    engine::Ref<BigWatermaker> model = _building;
    DeviceUse::Gesture(
        instigator, true,
        [user, model] {
            if (!user || !model || !user->Inventory) return;
            DeviceUse::MarkActionFrame(*user);
            // A result above zero means the bottle didn't fit. Adding it before touching the model
            // leaves the full bottle in the maker in that case, with no statistic counted and no
            // records refreshed.
            if (user->Inventory->AddItem(ItemType::WaterBottle, 1, true) > 0) {
                if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance();
                    toasts && user->IsLocal())
                    toasts->ShowMessage_InventoryFull();
                return;
            }
            DeviceUse::RedrawHotbar(*user);
            model->TakeFullBottle();
            StatsManager::AddStat(StatisticsId::WatermakerDone, 1);
            UpdateBigWatermakers();
            DeviceUse::StoreLocalRecord();
        },
        [user] {
            // Runs whether or not the bottle fitted, so the player's take lock and prompt are
            // cleared either way.
            DeviceUse::PlaySound(z_SoundConst::Event::Character_Items_env_pick_item);
            if (!user) return;
            DeviceUse::ClearCanTake(*user);
            DeviceUse::HideButton(*user);
        });
}

void BigWatermakerInteractionTrigger::PlaceBottle(Player& instigator) {
    engine::Ref<Player> user = instigator;
    engine::Ref<BigWatermaker> model = _building;
    DeviceUse::Gesture(
        instigator, false,
        [user, model] {
            if (!user || !model) return;
            DeviceUse::MarkActionFrame(*user);
            DeviceUse::HideButton(*user);
            // The bottle joins the maker and leaves the hand in the same step. The records aren't
            // refreshed here but in AfterPlacing, when the second callback runs.
            model->AddBottle();
            DeviceUse::TakeOneFromHand(*user);
            DeviceUse::RedrawHand(*user);
        },
        [user] {
            DeviceUse::PlaySound(z_SoundConst::Event::UI_ui_object_interact);
            AfterPlacing(user);
        });
}

void BigWatermakerInteractionTrigger::PlaceCoil(Player& instigator) {
    engine::Ref<Player> user = instigator;
    engine::Ref<BigWatermaker> model = _building;
    DeviceUse::Gesture(
        instigator, false,
        [user, model] {
            DeviceUse::PlaySound(z_SoundConst::Event::UI_ui_object_interact);
            if (!user || !model) return;
            DeviceUse::MarkActionFrame(*user);
            DeviceUse::HideButton(*user);
            model->AddCoil();
            // Refreshes the records right after the coal is in, on an island as well; AfterPlacing
            // does it once more off an island, when the item has left the hand.
            UpdateBigWatermakers();
            DeviceUse::TakeOneFromHand(*user);
            DeviceUse::RedrawHand(*user);
        },
        [user] { AfterPlacing(user); });
}

void BigWatermakerInteractionTrigger::Animation_Bucket(Player& instigator, bool lockInput) {
    engine::Ref<BigWatermaker> model = _building;
    // The pour aims at the trigger's own position if no animation target is set. The water counts
    // only once the callback runs, and the records are refreshed after it so that they include it.
    DeviceUse::PourBucketIntoMaker(instigator,
                                   bucketAnimTarget ? bucketAnimTarget->position() : transform().position(),
                                   lockInput, [model] {
                                       if (model) model->AddWater();
                                       UpdateBigWatermakers();
                                   });
}
