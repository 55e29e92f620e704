/*
 * Lets the local player take the catch out of a fish net through the shared use button and
 * gesture. A press first passes checks on the catch and the inventory, then starts a gesture with
 * two callbacks: one empties the net, the other adds the item and updates sound, hotbar, message
 * and record.
 */
#include "game/devices/nets/FishNetInteractionObject.hpp"

#include "game/devices/use/DeviceUse.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Player.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

using Torvane::ItemType;

void FishNetInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!fishNet || !instigator.IsLocal()) return;
    if (fishNet->gotchaItem == ItemType::None) {
        DeviceUse::HideButton(instigator);
        return;
    }
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    // Copied now so that the second callback need not read the net, which the first callback tells
    // to give up its catch.
    const ItemType item = fishNet->gotchaItem;
    TopMessagingInfoController* toasts = TopMessagingInfoController::Instance();
    // Room is tested before the gesture starts, so a full inventory leaves the catch in the net.
    if (!instigator.Inventory || !instigator.Inventory->HasFreeSpace(item, 1)) {
        if (toasts) toasts->ShowMessage_InventoryFull();
        return;
    }
    engine::Ref<Player> user = instigator;
    engine::Ref<FishNet> net = fishNet;
    DeviceUse::Gesture(
        instigator, true,
        [user, net] {
            if (user) DeviceUse::HideButton(*user);
            if (net) net->TakeCatchItem();
        },
        [user, item] {
            if (!user || !user->Inventory) return;
            user->Inventory->AddItem(item, 1, true);
            DeviceUse::PlaySound(z_SoundConst::Event::UI_ui_object_interact);
            DeviceUse::RedrawHotbar(*user);
            const auto* items = Torvane::Database::DatabaseItem::Instance();
            // Without a definition the item is still added and only the message is dropped.
            const auto* definition = items ? items->GetBaseItem(item) : nullptr;
            if (TopMessagingInfoController* messages = TopMessagingInfoController::Instance();
                messages && definition)
                messages->ShowMessage_AddItem(*definition, 1);
            DeviceUse::StoreLocalRecord();
        });
}
