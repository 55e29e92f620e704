/*
 * Moves a battery between a device and a player inside a DeviceUse gesture. The device passes in
 * callbacks that change its own state, so this code handles only the inventory, the hand, the
 * sounds and the messages. In both moves the first step does the exchange and Middle does the
 * closing work. The player is held by a Ref and tested again in each step, as it may be gone by
 * then.
 */
#include "game/devices/thunder/BatteryUse.hpp"

#include "game/devices/thunder/BatteryData.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/Player.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/slots/SlotServices.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace BatteryUse {
namespace {

// The gesture's middle step for every battery move: the local click, no more taking.
std::function<void()> Middle(const engine::Ref<Player>& user, std::function<void()> then) {
    return [user, then = std::move(then)] {
        if (!user) return;
        if (user->IsLocal()) DeviceUse::PlaySound(z_SoundConst::Event::UI_ui_object_interact);
        DeviceUse::ClearCanTake(*user);
        if (then) then();
    };
}

}  // namespace

void Claim(Player& instigator, const SupplyPowerSaveData& battery, std::function<void()> taken) {
    const engine::Ref<Player> user = instigator;
    auto start = [user, battery, taken = std::move(taken)] {
        if (!user) return;
        DeviceUse::MarkActionFrame(*user);
        DeviceUse::HideButton(*user);
        // The item kind follows the charge alone: 0 gives the discharged item, while 1 already
        // gives the charged one, whatever the maximum.
        const Torvane::ItemType kind = battery.batteryCapacity < 1
                                           ? Torvane::ItemType::IslandScannerSupplyPowerDischarged
                                           : Torvane::ItemType::IslandScannerSupplyPower;
        // A result of 0 means that the battery was stored; its charges travel along as the cell's
        // data text.
        const bool fits =
            user->Inventory && user->Inventory->AddItem(kind, 1, true, BatteryData::Write(battery)) == 0;
        if (!fits) {
            if (user->IsLocal())
                if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
                    toasts->ShowMessage_InventoryFull();
            return;
        }
        DeviceUse::RedrawHotbar(*user);
        // Called only once the item is in the inventory, so a full inventory leaves the device
        // untouched. The record is stored last, after both sides have changed.
        taken();
        DeviceUse::StoreLocalRecord();
    };
    DeviceUse::Gesture(instigator, true, std::move(start), Middle(user, nullptr));
}

void Insert(Player& instigator, std::function<void(const std::string& data)> insert,
            std::function<void()> refresh) {
    const engine::Ref<Player> user = instigator;
    auto start = [user, insert = std::move(insert)] {
        if (!user) return;
        DeviceUse::MarkActionFrame(*user);
        DeviceUse::HideButton(*user);
        const Torvane::UI::Slots::SlotModel* cell = DeviceUse::HandCell(*user);
        // Read before TakeOneFromHand, which may empty the cell. An empty hand or a cell without
        // data passes an empty string, which BatteryData::Read turns into charges of 0 and 0.
        const auto held = cell ? cell->GetSlotModelAt(0) : std::nullopt;
        insert(held ? held->data.value_or(std::string()) : std::string());
        DeviceUse::TakeOneFromHand(*user);
        DeviceUse::RedrawHand(*user);
    };
    DeviceUse::Gesture(instigator, false, std::move(start), Middle(user, [refresh = std::move(refresh)] {
                           DeviceUse::StoreLocalRecord();
                           refresh();
                       }));
}

void TellBatteryNeeded(Player& instigator) {
    DeviceUse::MarkActionFrame(instigator);
    if (instigator.IsLocal()) Torvane::UI::Slots::ShowToast("IslandScanner/Interaction/BatteryNeed");
}

}  // namespace BatteryUse
