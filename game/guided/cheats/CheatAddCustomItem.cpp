/*
 * Turns the two typed fields into items for the local player. AddItem reads the item number,
 * handles the two set codes itself and passes any other number to AddCounted, which reads the
 * count and chooses the data stored with the item. The helpers throw on bad text, a missing player
 * or an unknown item, and AddItem catches all of these in one place and logs a single line. Items
 * added before a throw stay in the inventory.
 */
#include "game/guided/cheats/CheatAddCustomItem.hpp"

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/serial/Record.hpp"
#include "engine/ui/InputField.hpp"
#include "game/devices/SupplyPowerSaveData.hpp"
#include "game/guided/ChristmasManager.hpp"
#include "game/items/BaseItem.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Player.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/slots/SlotServices.hpp"
#include "game/world/IslandRouteForms.hpp"
#include "game/world/IslandRouteListFactory.hpp"

namespace Kestrix::Utils::Cheats {
namespace {

using Torvane::ItemType;

constexpr int kMinBattery = 2;
// Exclusive bound, so a drawn battery size is 2, 3 or 4.
constexpr int kMaxBatteryExclusive = 5;

// The whole number the field holds, spaces around it allowed.
int32_t WholeNumber(const engine::Ref<engine::ui::InputField>& field) {
    // A missing field reads as empty text and so ends in the throw below.
    std::string_view text = field ? std::string_view(field->text()) : std::string_view();
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars accepts a leading minus but not a plus, so "+5" needs its sign removed to read as
    // 5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" stops at the letter and is refused. "3000000000" does
    // not fit in 32 bits and fails through the error code.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("not a whole number");
    return value;
}

// The current charge comes first and the maximum second: Battery(0, 3) describes an empty supply
// that can hold 3.
std::string Battery(int32_t capacity, int32_t maxCapacity) {
    return engine::SerializeRecord(SupplyPowerSaveData{capacity, maxCapacity});
}

int RandomBattery() {
    return engine::App::Current().random().Range(kMinBattery, kMaxBatteryExclusive);
}

// Throws where a pointer could have been null, so callers can use the result directly; they run
// inside AddItem's try block.
Torvane::UI::PlayerInventory& LocalInventory() {
    Player* local = Player::Instance();
    if (!local || !local->Inventory) throw std::runtime_error("no local player");
    return *local->Inventory;
}

TopMessagingInfoController* Toasts() {
    return TopMessagingInfoController::Instance();
}

// Also the check on typed numbers: one without a database entry throws here.
const Torvane::UI::Database::BaseItem& Definition(ItemType item) {
    const auto* database = Torvane::Database::DatabaseItem::Instance();
    const Torvane::UI::Database::BaseItem* definition = database ? database->GetBaseItem(item) : nullptr;
    if (!definition) throw std::invalid_argument("no item definition");
    return *definition;
}

}  // namespace

void CheatAddCustomItem::AddItem() {
    try {
        // Only the item field is read at this point. The set codes return before AddCounted, so
        // they work with a blank or invalid count field.
        const int32_t code = WholeNumber(itemIdInput);
        if (code == kEmptySuppliesCode) {
            // The maximum is drawn once for the call, so all three supplies share the same one.
            const int32_t left = LocalInventory().AddItem(ItemType::IslandScannerSupplyPower, 3, false,
                                                          Battery(0, RandomBattery()));
            if (left > 0)
                if (TopMessagingInfoController* toasts = Toasts()) toasts->ShowMessage_InventoryFull();
            return;
        }
        if (code == kScannerPartsCode) {
            for (ItemType part : {ItemType::IslandScannerMicrowave, ItemType::IslandScannerMonitor,
                                  ItemType::IslandScannerPrinter, ItemType::IslandScannerUmbrella,
                                  ItemType::IslandScannerRadio})
                LocalInventory().AddItem(part, 1, false);
            return;
        }
        // The cast accepts any number; AddCounted looks up its definition before adding anything.
        AddCounted(static_cast<ItemType>(code));
    } catch (const std::exception&) {
        engine::LogInfo("<color=red>DOVO ERROE: Cheat code AddItem not work</color>");
    }
}

// The count is parsed before the item is tested, so a bad count throws even for None. The
// definition and the inventory are both resolved before the first item is added.
void CheatAddCustomItem::AddCounted(ItemType item) {
    const int32_t count = WholeNumber(countInput);
    if (item == ItemType::None) return;
    const Torvane::UI::Database::BaseItem& definition = Definition(item);
    Torvane::UI::PlayerInventory& inventory = LocalInventory();
    // A count of zero or less adds nothing but still reaches the hotbar redraw.
    if (count >= 1) {
        switch (item) {
            case ItemType::IslandScannerRoutePageSmall:
            case ItemType::IslandScannerRoutePageMedium:
            case ItemType::IslandScannerRoutePageBig:
                // Pages are added one at a time because each carries its own random route. The
                // page type follows the size of the drawn route, not the number typed.
                for (int32_t i = 0; i < count; ++i) {
                    const IslandRouteListData route = IslandRouteListFactory::GetRandomIslandRouteList(false);
                    const ItemType page = island_route::GetItemTypeFromSize(route);
                    const bool fitted =
                        inventory.AddItem(page, 1, false, engine::SerializeRecord(route)) == 0;
                    if (TopMessagingInfoController* toasts = Toasts()) {
                        if (fitted)
                            toasts->ShowMessage_AddItem(Definition(page), count);
                        else
                            toasts->ShowMessage_InventoryFull();
                    }
                }
                break;
            // ChristmasManager hands out these pages itself; without it nothing is given.
            case ItemType::IslandScannerRoutePageChristmas:
                if (ChristmasManager* christmas = ChristmasManager::Instance())
                    christmas->GivePlayerChristmasRouteList(count);
                break;
            default: {
                int32_t left = 0;
                if (item == ItemType::IslandScannerSupplyPower) {
                    // One draw fills both values, so the supply is full: a draw of 3 gives a
                    // charge of 3 out of 3.
                    const int battery = RandomBattery();
                    left = inventory.AddItem(item, count, false, Battery(battery, battery));
                } else if (item == ItemType::IslandScannerSupplyPowerDischarged) {
                    // The discharged kind has a charge of 0 and draws only its maximum. One record
                    // serves the whole count.
                    left = inventory.AddItem(item, count, false, Battery(0, RandomBattery()));
                } else {
                    left = inventory.AddItem(item, count, false);
                }
                if (TopMessagingInfoController* toasts = Toasts()) {
                    // Any remainder shows the full message, even after a partial add: with 5 asked
                    // and 2 left over, 3 were still added.
                    if (left == 0)
                        toasts->ShowMessage_AddItem(definition, count);
                    else
                        toasts->ShowMessage_InventoryFull();
                }
            }
        }
    }
    // Reached after every branch of the switch, but not after None or a throw.
    Torvane::UI::Slots::RedrawHotbar();
}

}  // namespace Kestrix::Utils::Cheats
