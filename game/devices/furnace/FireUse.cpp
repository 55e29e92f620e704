/*
 * Builds the gestures for putting things into and taking them out of fire devices, and the item
 * changes that go with them. Callers hand in steps, which Bound wraps so that they are dropped
 * once the player is gone. PutInGesture and TakeOutGesture add the shared bookkeeping around those
 * steps, and ScoopFatGesture builds on the latter. TakeCookedFood talks to the gesture directly,
 * because its burner must be redrawn even without the player.
 */
#include "game/devices/furnace/FireUse.hpp"

#include <string>
#include <utility>

#include "game/devices/furnace/BurnerFurnaceBig.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/player/Player.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

using Torvane::ItemType;

namespace FireUse {
namespace {

// The step bound to the user, skipped once the user is gone; none for no step.
std::function<void()> Bound(Player& instigator, Step step) {
    // An empty step stays an empty function instead of becoming a wrapper that would throw when it
    // calls it.
    if (!step) return nullptr;
    return [user = engine::Ref<Player>(instigator), step = std::move(step)] {
        if (user) step(*user);
    };
}

}  // namespace

void InteractSound(const Player& user) {
    if (user.IsLocal()) DeviceUse::PlaySound(z_SoundConst::Event::UI_ui_object_interact);
}

void TurnHandInto(Player& instigator, ItemType item) {
    auto* cell = DeviceUse::HandCell(instigator);
    const auto held = cell ? cell->GetSlotModelAt(0) : std::nullopt;
    // An empty hand or a missing hand cell leaves everything unchanged.
    if (!held) return;
    cell->SetSlotModelAt(0, static_cast<int32_t>(item), held->propCond, held->maxStack, held->quantity,
                         held->data.value_or(std::string()));
}

bool HasRoomForOne(Player& instigator, ItemType item) {
    return instigator.Inventory && instigator.Inventory->HasFreeSpace(item, 1);
}

void ShowGain(const Player& user, ItemType item) {
    if (!user.IsLocal()) return;
    // The redraw comes before the definition lookup, so the hotbar is refreshed even when no toast
    // can be shown.
    DeviceUse::RedrawHotbar(user);
    const auto* items = Torvane::Database::DatabaseItem::Instance();
    const auto* definition = items ? items->GetBaseItem(item) : nullptr;
    TopMessagingInfoController* toasts = TopMessagingInfoController::Instance();
    if (toasts && definition) toasts->ShowMessage_AddItem(*definition, 1);
}

void GiveCookedFood(Player& user, ItemType food) {
    // The unit is added before ShowGain, so the hotbar redraw comes after the inventory change.
    // For a user who is not local, this line is all that happens.
    if (user.Inventory) user.Inventory->AddItem(food, 1, true);
    if (!user.IsLocal()) return;
    ShowGain(user, food);
    StatsManager::AddStat(StatisticsId::FoodCoocked, 1);
}

void PutInGesture(Player& instigator, Step atStart, Step atMiddle) {
    DeviceUse::Gesture(instigator, false,
                       Bound(instigator,
                             [atStart = std::move(atStart)](Player& user) {
                                 DeviceUse::MarkActionFrame(user);
                                 if (atStart) atStart(user);
                             }),
                       Bound(instigator, [atMiddle = std::move(atMiddle)](Player& user) {
                           InteractSound(user);
                           DeviceUse::ClearCanTake(user);
                           if (atMiddle) atMiddle(user);
                       }));
}

void TakeOutGesture(Player& instigator, Step atStart, Step atMiddle) {
    // Without a middle step the gesture gets a callable that does nothing, and the take flag is
    // not cleared here.
    std::function<void()> middle = [] {};
    if (atMiddle)
        middle = Bound(instigator, [atMiddle = std::move(atMiddle)](Player& user) {
            DeviceUse::ClearCanTake(user);
            atMiddle(user);
        });
    DeviceUse::Gesture(instigator, true,
                       Bound(instigator,
                             [atStart = std::move(atStart)](Player& user) {
                                 DeviceUse::MarkActionFrame(user);
                                 if (atStart) atStart(user);
                             }),
                       std::move(middle));
}

void FillCupWithFat(Player& instigator) {
    TurnHandInto(instigator, ItemType::CupFat);
    DeviceUse::RedrawHand(instigator);
}

void ScoopFatGesture(Player& instigator, std::vector<engine::Guid> sounds, std::function<void()> records) {
    // Everything happens in the start step, so the cup is already full while the rest of the
    // gesture plays. `records` runs last, after the hand has changed, and may be empty.
    TakeOutGesture(instigator, [sounds = std::move(sounds), records = std::move(records)](Player& user) {
        FillCupWithFat(user);
        if (user.IsLocal())
            for (const engine::Guid& sound : sounds) DeviceUse::PlaySound(sound);
        DeviceUse::HideButton(user);
        if (records) records();
    });
}

void TakeCookedFood(Player& instigator, Torvane::Building::BurnerFurnaceBig& burner, bool forceAction,
                    std::function<void()> afterTake) {
    // Read before the burner is emptied, since GetFoodType would return None afterwards. The
    // middle step uses this copy.
    const ItemType food = burner.GetFoodType();
    if (!forceAction && !HasRoomForOne(instigator, food)) {
        if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
            toasts->ShowMessage_InventoryFull();
        return;
    }
    // The model empties before the gesture begins, so a second use in the meantime finds no food
    // on this burner. The food stays visible until UpdateView runs in the middle step.
    burner.model->foodType = ItemType::None;
    burner.model->timerCook = 0.0f;
    engine::Ref<Player> user = instigator;
    engine::Ref<Torvane::Building::BurnerFurnaceBig> taken = burner;
    DeviceUse::Gesture(
        instigator, true, [] {},
        [user, taken, food, afterTake = std::move(afterTake)] {
            if (user && user->IsLocal()) {
                DeviceUse::PlaySound(z_SoundConst::Event::Character_Items_env_pick_item);
                DeviceUse::ClearCanTake(*user);
                GiveCookedFood(*user, food);
            }
            if (taken) taken->UpdateView();
            // Called without a test, so callers must pass a real function; an empty one would
            // throw here.
            afterTake();
        });
}

}  // namespace FireUse
