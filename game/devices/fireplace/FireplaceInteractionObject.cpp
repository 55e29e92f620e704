#include "game/devices/fireplace/FireplaceInteractionObject.hpp"

#include "game/devices/use/DeviceUse.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

using Torvane::ItemType;
using Torvane::Building::FirePlace;

namespace {

void UpdateFireplaces() {
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->UpdateFireplaces();
}

void InteractSound(const Player& user) {
    if (user.IsLocal()) DeviceUse::PlaySound(z_SoundConst::Event::UI_ui_object_interact);
}

// The place gesture's steps every placing shares, with `afterMiddle` at its end.
void PlaceGesture(Player& instigator, std::function<void()> afterMiddle) {
    engine::Ref<Player> user = instigator;
    DeviceUse::Gesture(
        instigator, false,
        [user] {
            if (!user) return;
            DeviceUse::HideButton(*user);
            DeviceUse::MarkActionFrame(*user);
        },
        [user, afterMiddle = std::move(afterMiddle)] {
            if (!user) return;
            InteractSound(*user);
            DeviceUse::ClearCanTake(*user);
            afterMiddle();
        });
}

}  // namespace

void FireplaceInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!firePlace) return;
    const ItemType held = DeviceUse::Held(instigator);
    const auto offer = [&](const std::function<void()>& use) {
        DeviceUse::Show(instigator);
        if (DeviceUse::Act(forceAction)) use();
    };
    if (held == ItemType::Planks && !firePlace->HasWood()) {
        offer([&] { LayPlank(instigator); });
        return;
    }
    if (!firePlace->HasFood() && firePlace->IsRawFood(held)) {
        offer([&] { PutFood(instigator, held); });
        return;
    }
    if (held == ItemType::Cup && !DeviceUse::Eating(instigator) && firePlace->HasFat()) {
        offer([&] { ScoopFat(instigator); });
        return;
    }
    if (!firePlace->HasCookedFood() || (held != ItemType::None && instigator.Inventory &&
                                        !instigator.Inventory->HasFreeSpace(firePlace->foodType, 1))) {
        DeviceUse::HideAll(instigator);
        return;
    }
    offer([&] { TakeFood(instigator); });
}

void FireplaceInteractionObject::LayPlank(Player& instigator) {
    firePlace->AddWood();
    UpdateFireplaces();
    DeviceUse::TakeOneFromHand(instigator);
    DeviceUse::RedrawHand(instigator);
    DeviceUse::StoreLocalRecord();
    PlaceGesture(instigator, [] {});
}

void FireplaceInteractionObject::PutFood(Player& instigator, ItemType food) {
    firePlace->AddFood(food);
    DeviceUse::TakeOneFromHand(instigator);
    DeviceUse::RedrawHand(instigator);
    PlaceGesture(instigator, [] {
        UpdateFireplaces();
        DeviceUse::StoreLocalRecord();
    });
}

void FireplaceInteractionObject::ScoopFat(Player& instigator) {
    firePlace->ClaimFat();
    if (auto* cell = DeviceUse::HandCell(instigator))
        if (const auto cup = cell->GetSlotModelAt(0))
            cell->SetSlotModelAt(0, static_cast<int32_t>(ItemType::CupFat), cup->propCond, cup->maxStack,
                                 cup->quantity, cup->data.value_or(std::string()));
    DeviceUse::RedrawHand(instigator);
    engine::Ref<Player> user = instigator;
    DeviceUse::Gesture(
        instigator, true,
        [user] {
            if (!user) return;
            if (user->IsLocal()) {
                DeviceUse::PlaySound(z_SoundConst::Event::UI_ui_object_interact);
                DeviceUse::PlaySound(z_SoundConst::Event::Character_Items_pl_pour_fat);
            }
            DeviceUse::HideButton(*user);
            DeviceUse::MarkActionFrame(*user);
            UpdateFireplaces();
            DeviceUse::StoreLocalRecord();
        },
        [] {});
}

void FireplaceInteractionObject::TakeFood(Player& instigator) {
    const ItemType food = firePlace->foodType;
    firePlace->FoodTaken();
    engine::Ref<Player> user = instigator;
    DeviceUse::Gesture(
        instigator, true,
        [user] {
            if (!user) return;
            DeviceUse::MarkActionFrame(*user);
            DeviceUse::HideButton(*user);
        },
        [user, food] {
            if (!user) return;
            InteractSound(*user);
            DeviceUse::ClearCanTake(*user);
            if (user->Inventory) user->Inventory->AddItem(food, 1, true);
            if (user->IsLocal()) {
                const auto* items = Torvane::Database::DatabaseItem::Instance();
                const auto* definition = items ? items->GetBaseItem(food) : nullptr;
                TopMessagingInfoController* toasts = TopMessagingInfoController::Instance();
                if (toasts && definition) toasts->ShowMessage_AddItem(*definition, 1);
                DeviceUse::RedrawHotbar(*user);
                StatsManager::AddStat(StatisticsId::FoodCoocked, 1);
            }
            UpdateFireplaces();
            DeviceUse::StoreLocalRecord();
            if (user->Interactions) user->Interactions->destroyMode = true;
        });
}
