/*
 * Chooses what a use of the scanner does from its state and the item in hand: print a waiting
 * route, insert a battery, tell that one is needed, or take the battery out. Interact shows the
 * button and acts on a press or a forced action. The work then goes on in callbacks, which hold
 * Refs because the scanner or the player may be gone by then. The scanner's lockInteract keeps a
 * second print from starting during the first.
 */
#include "game/devices/scanner/IslandScannerInteractionObject.hpp"

#include "engine/serial/Record.hpp"
#include "game/devices/thunder/BatteryUse.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/IslandRouteListFactory.hpp"

using Torvane::ItemType;
using Torvane::Building::IslandScannerBaseBuilding;

namespace {

void RefreshScannerRecords() {
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->UpdateIslandScanners();
}

// Null for a remote player as well as for a missing controller, so callers test one pointer and
// other peers show no toasts.
TopMessagingInfoController* LocalToasts(const Player& instigator) {
    return instigator.IsLocal() ? TopMessagingInfoController::Instance() : nullptr;
}

}  // namespace

ItemType IslandScannerInteractionObject::GetItemTypeFromSize(IslandRouteListData::IslandSize size) {
    switch (size) {
        case IslandRouteListData::IslandSize::Medium:
            return ItemType::IslandScannerRoutePageMedium;
        case IslandRouteListData::IslandSize::Large:
            return ItemType::IslandScannerRoutePageBig;
        // Any size not named above gets the small page.
        default:
            return ItemType::IslandScannerRoutePageSmall;
    }
}

void IslandScannerInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!IslandScanner) return;
    IslandScannerBaseBuilding& scanner = *IslandScanner;
    // Tested first: a scanner waiting to print has its battery in and locked, so the later tests
    // would only hide the button.
    if (scanner.currentState == IslandScannerBaseBuilding::IslandScannerState::AwaitPrintRoute) {
        DeviceUse::Show(instigator);
        if (DeviceUse::Act(forceAction)) PrintRoute(instigator);
        return;
    }
    if (scanner.CanAddBattery()) {
        if (DeviceUse::Held(instigator) == ItemType::IslandScannerSupplyPower) {
            if (instigator.IsLocal()) scanner.ShowPhantom();
            DeviceUse::Show(instigator);
            if (DeviceUse::Act(forceAction)) AddBattery(instigator);
            return;
        }
        DeviceUse::Show(instigator);
        if (DeviceUse::Act(forceAction)) BatteryUse::TellBatteryNeeded(instigator);
        return;
    }
    // Reached with a battery in. While a search runs the battery cannot be taken, so there is
    // nothing to offer.
    if (!scanner.CanTakeBattery()) {
        DeviceUse::HideButton(instigator);
        return;
    }
    DeviceUse::Show(instigator);
    if (DeviceUse::Act(forceAction)) ClaimBattery(instigator);
}

void IslandScannerInteractionObject::InteractOut() {
    InteractionObject::InteractOut();
    // Interact turns the phantom on for a local player with a battery in hand, so ending the
    // interaction has to turn it off.
    if (IslandScanner) IslandScanner->HidePhantom();
}

void IslandScannerInteractionObject::PrintRoute(Player& instigator) {
    // The route is drawn before the space test because its size decides which page item has to
    // fit.
    const IslandRouteListData route = IslandRouteListFactory::GetRandomIslandRouteList(false);
    const ItemType page = GetItemTypeFromSize(route.islandSize);
    if (!instigator.Inventory || !instigator.Inventory->HasFreeSpace(page, 1)) {
        if (TopMessagingInfoController* toasts = LocalToasts(instigator))
            toasts->ShowMessage_NotEnoughSpace();
        return;
    }
    // A press during a print ends here and starts no second slide. The exit for a full inventory
    // comes earlier, so it leaves the lock untouched.
    if (IslandScanner->lockInteract) return;
    IslandScanner->lockInteract = true;
    DeviceUse::MarkActionFrame(instigator);
    const engine::Ref<IslandScannerBaseBuilding> scanner = IslandScanner;
    const engine::Ref<Player> user = instigator;
    auto printed = [scanner, user, page, data = engine::SerializeRecord(route)] {
        // Released before the player test, so a player who has left does not keep the scanner
        // locked.
        if (scanner) scanner->lockInteract = false;
        if (!user) return;
        if (user->Inventory) user->Inventory->AddItem(page, 1, false, data);
        DeviceUse::RedrawHotbar(*user);
        if (TopMessagingInfoController* toasts = LocalToasts(*user)) {
            const auto* items = Torvane::Database::DatabaseItem::Instance();
            if (const auto* definition = items ? items->GetBaseItem(page) : nullptr)
                toasts->ShowMessage_AddItem(*definition, 1);
        }
        DeviceUse::StoreLocalRecord();
        RefreshScannerRecords();
    };
    DeviceUse::Gesture(
        instigator, true,
        [scanner, user, printed = std::move(printed)] {
            if (user) DeviceUse::HideButton(*user);
            // The page is not given in this step but in `printed`, which PrintRouteList runs once
            // the sheet has slid out.
            if (scanner) scanner->PrintRouteList(printed);
        },
        [user] {
            if (!user) return;
            if (user->IsLocal()) DeviceUse::PlaySound(z_SoundConst::Event::UI_ui_object_interact);
            DeviceUse::ClearCanTake(*user);
        });
}

void IslandScannerInteractionObject::AddBattery(Player& instigator) {
    const engine::Ref<IslandScannerBaseBuilding> scanner = IslandScanner;
    BatteryUse::Insert(
        instigator,
        [scanner](const std::string& data) {
            if (scanner) scanner->AddBattery(data);
        },
        RefreshScannerRecords);
}

void IslandScannerInteractionObject::ClaimBattery(Player& instigator) {
    const engine::Ref<IslandScannerBaseBuilding> scanner = IslandScanner;
    // The charge is read now, before the callback's ClaimBattery sets it to 0.
    BatteryUse::Claim(instigator, scanner->GetModelBattery(), [scanner] {
        if (scanner) scanner->ClaimBattery();
        RefreshScannerRecords();
    });
}
