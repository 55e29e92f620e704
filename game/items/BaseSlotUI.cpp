/*
 * Draws one item cell and carries out the moves between cells. A move reads the cells as
 * `SlotModel_t` copies through `CellOf`, works on those copies, then stores them with `Write` or
 * `ResetSlotAt` and redraws the views it touched. Nothing redraws by itself when a model changes
 * here, so a new move has to end with `UpdateView` on both sides.
 */
#include "game/items/BaseSlotUI.hpp"

#include <algorithm>
#include <string>

#include "engine/render/Sprite.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/monetization/offers/SmartOfferItemsController.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/stats/UIColors.hpp"
#include "game/ui/notifications/BuildingNotificationController.hpp"
#include "game/ui/slots/InterfaceColors.hpp"
#include "game/ui/slots/SlotServices.hpp"
#include "game/ui/slots/SlotSounds.hpp"
#include "game/utils/events/z_GameEventManager.hpp"

namespace Torvane::UI::Slots {

namespace {

using Torvane::Database::DatabaseItem;

int32_t MaxStackOf(int32_t itemId) {
    const DatabaseItem* database = DatabaseItem::Instance();
    return database ? database->GetMaxStack(itemId) : 0;
}

void Write(SlotModel& cell, const SlotModel_t& value) {
    // A record without data is stored with an empty string, because the cell takes a plain string.
    cell.SetSlotModelAt(0, value.propID, value.propCond, value.maxStack, value.quantity,
                        value.data.value_or(""));
}

// The durable offer tools follow the inventory's drops and deletes.
void ReportDroppedItem(const BaseSlotUI& view) {
    // Reads the item from the cell itself, so it has to run before `ClearCell`.
    if (SmartOfferItemsController* offers = SmartOfferItemsController::Instance())
        offers->OnDropItem(static_cast<ItemType>(CellOf(view).propID));
}

}  // namespace

SlotModel_t CellOf(const BaseSlotUI& view) {
    if (!view.slotModel) return {};
    // A model that returns no cell 0 gives the same default record as an unbound view, so callers
    // can read the fields without a check.
    return view.slotModel->GetSlotModelAt(0).value_or(SlotModel_t{});
}

void BaseSlotUI::SetDragged(bool dragged) {
    _dragged = dragged;
    if (!iconItem) return;
    engine::Color color = iconItem->color();
    color.a = dragged ? 0.5f : 1.0f;
    iconItem->SetColor(color);
}

void BaseSlotUI::UpdateView() {
    const SlotModel_t cell = CellOf(*this);
    const bool filled = !IsEmpty();
    if (iconItem) {
        iconItem->SetEnabled(filled);
        const DatabaseItem* database = DatabaseItem::Instance();
        const auto sprite =
            filled && database ? database->GetIcon(static_cast<ItemType>(cell.propID)) : nullptr;
        iconItem->SetSpriteName(sprite ? sprite->name() : std::string());
    }
    if (counterText) {
        counterText->SetEnabled(filled && cell.quantity > 1);
        counterText->SetText(cell.quantity > 1 ? std::to_string(cell.quantity) : std::string());
    }
    DrawHealth(filled ? cell.propID : 0, cell.propCond);
    UpdateNewBuildingNotifications();
}

// The bar moves in three steps, not smoothly: a condition of 80 draws it full, 50 draws 0.66 and
// 10 draws 0.33. A condition below 1 hides it, and the flashlight hides it at any condition.
// Without a color table the fill still changes and the color stays as it was.
void BaseSlotUI::DrawHealth(int32_t itemId, int32_t condition) {
    if (!health) return;
    const bool shown = itemId != static_cast<int32_t>(ItemType::Flashlight) && condition >= 1;
    health->SetEnabled(shown);
    if (!shown) return;
    const UIColors* colors = InterfaceColors();
    if (condition >= 67) {
        health->SetFillAmount(1.0f);
        if (colors) health->SetColor(colors->goodHealthItem);
    } else if (condition >= 34) {
        health->SetFillAmount(0.66f);
        if (colors) health->SetColor(colors->normalHealthItem);
    } else {
        health->SetFillAmount(0.33f);
        if (colors) health->SetColor(colors->badHealthItem);
    }
}

void BaseSlotUI::UpdateNewBuildingNotifications() {
    if (!notificationContainer) return;
    const bool hammer = slotModel && (slotModel->IsItemType(ItemType::Hammer) ||
                                      slotModel->IsItemType(ItemType::HammerDurable));
    const BuildingNotificationController* badges = BuildingNotificationController::Instance();
    // In a PvP room the count is forced to 0, so even a hammer shows no badge there.
    const int32_t count =
        hammer && badges && !LobbyController::IsPvPRoom() ? badges->CountNewBuildings(false) : 0;
    notificationContainer->SetActive(count >= 1);
    if (count >= 1 && notificationCounterText) notificationCounterText->SetText(std::to_string(count));
}

void BaseSlotUI::SwapSlot(BaseSlotUI& targetSlot) {
    if (!slotModel || !targetSlot.slotModel) return;
    SlotModel_t source = CellOf(*this);
    SlotModel_t target = CellOf(targetSlot);
    if (source.propID == target.propID) {
        const int32_t maximum = MaxStackOf(target.propID);
        // Everything fits: with a maximum of 20, dropping 5 onto 10 leaves 15 in the target, which
        // takes over the source's data, and empties this cell.
        if (source.quantity + target.quantity <= maximum) {
            target.quantity += source.quantity;
            target.data = source.data;
            source = SlotModel_t{};
        } else if (source.propCond != 0) {
            // Too many to merge, and the source has a condition: only the condition and data
            // change places, while both quantities stay.
            std::swap(source.propCond, target.propCond);
            std::swap(source.data, target.data);
        } else {
            // Fills the target and keeps the rest: with a maximum of 20, dropping 15 onto 10
            // leaves 5 here and 20 there. The source must be computed first, since the next line
            // overwrites the target's quantity.
            source.quantity = source.quantity + target.quantity - maximum;
            target.quantity = maximum;
        }
    } else {
        std::swap(source, target);
        // After the exchange each record gets the maximum the database gives for the item it now
        // holds, replacing the value it carried over.
        source.maxStack = MaxStackOf(source.propID);
        target.maxStack = MaxStackOf(target.propID);
    }
    // Item id 0 marks a record that ended up empty; such a cell is reset instead of written.
    if (source.propID == 0)
        slotModel->ResetSlotAt(0);
    else
        Write(*slotModel, source);
    if (target.propID == 0)
        targetSlot.slotModel->ResetSlotAt(0);
    else
        Write(*targetSlot.slotModel, target);
    UpdateView();
    targetSlot.UpdateView();
}

int32_t BaseSlotUI::TryPlaceIntoViews(const std::vector<BaseSlotUI*>& targets) {
    // An empty cell returns 0, the same result as a cell that was moved completely.
    if (IsEmpty()) return 0;
    SlotModel_t self = CellOf(*this);
    // Adds to what the target already holds and subtracts from the local copy only; this cell's
    // own model is written once, after all the passes.
    const auto place = [&](BaseSlotUI& target, int32_t amount, int32_t cond, int32_t stack) {
        const SlotModel_t held = CellOf(target);
        Write(*target.slotModel, SlotModel_t{self.propID, cond, stack, held.quantity + amount, self.data});
        self.quantity -= amount;
        target.UpdateView();
    };
    const auto live = [](BaseSlotUI* view) { return view && view->slotModel; };
    // Tools never stack: each empty target gets one with its condition kept, so three tools
    // offered two empty cells leave one here.
    if (DatabaseItem::IsTool(self.propID)) {
        for (BaseSlotUI* target : targets)
            if (self.quantity > 0 && live(target) && target->IsEmpty()) place(*target, 1, self.propCond, 1);
    } else {
        // Cells already holding the item are topped up before the next pass opens empty ones. With
        // a maximum of 20, moving 12 into an empty cell followed by one holding 15 puts 5 into the
        // second, then 7 into the first.
        for (BaseSlotUI* target : targets) {
            if (self.quantity <= 0 || !live(target)) continue;
            const SlotModel_t held = CellOf(*target);
            if (held.propID == self.propID && held.maxStack > held.quantity)
                place(*target, std::min(self.quantity, held.maxStack - held.quantity), self.propCond,
                      self.maxStack);
        }
        for (BaseSlotUI* target : targets) {
            if (self.quantity <= 0 || !live(target)) continue;
            const SlotModel_t held = CellOf(*target);
            const bool empty = target->IsEmpty();
            if (!empty && (held.propID != self.propID || held.maxStack <= held.quantity)) continue;
            // An empty target has room for a full stack of the moved item; a started one only for
            // what its own maximum leaves.
            const int32_t room = empty ? self.maxStack : held.maxStack - held.quantity;
            if (room > 0)
                place(*target, std::min(self.quantity, room), 0,
                      std::max(self.maxStack, empty ? 0 : held.quantity));
        }
    }
    if (self.quantity < 1)
        slotModel->ResetSlotAt(0);
    else
        Write(*slotModel, self);
    UpdateView();
    return std::max(self.quantity, 0);
}

void BaseSlotUI::ClearCell() {
    if (slotModel) slotModel->ResetSlotAt(0);
    UpdateView();
    // The save follows the reset, so it finds the cell already emptied.
    if (gameObject().CompareTag(kChestSlotTag)) SaveOpenedChest();
}

void BaseSlotUI::DropItem() {
    if (IsEmpty()) return;
    ReportDroppedItem(*this);
    PlayUiSound(z_SoundConst::Event::Character_Items_pl_item_destroy);
    if (EntitiesManager* entities = EntitiesManager::Instance())
        entities->DropItemGround(CellOf(*this));
    else
        engine::LogError("There is no EntitiesManager to drop the cell of " + gameObject().name() +
                         " on the ground");
    ClearCell();
}

void BaseSlotUI::DeleteItem() {
    if (IsEmpty()) return;
    ReportDroppedItem(*this);
    PlayUiSound(z_SoundConst::Event::Character_Items_pl_item_destroy);
    ClearCell();
    // Raised after the cell was emptied and redrawn, so listeners find the item already gone.
    if (z_GameEventManager* events = z_GameEventManager::Instance())
        events->Raise(z_GameEventId::DestroyInventoryItem);
}

}  // namespace Torvane::UI::Slots
