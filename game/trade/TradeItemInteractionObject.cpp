/*
 * Sells the goods lying on one stand of the trader's raft. Init fills the model, and Interact then
 * handles both the aiming and the purchase: it shows the price, checks the button, the shells and
 * the space in that order, and passes on to BuyItem or BuyDraft. Both pay first, hand over the
 * goods and end in Despawn. A purchase by another player is replayed here only as the removal of
 * the goods.
 */
#include "game/trade/TradeItemInteractionObject.hpp"

#include <optional>

#include "engine/core/SceneObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/core/input/InputController.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/ItemToasts.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerDraftController.hpp"
#include "game/trade/TradeGiving.hpp"
#include "game/trade/TradeOffer.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/slots/SlotSounds.hpp"
#include "game/ui/trade/TradeItemInfoWindow.hpp"

using Torvane::Database::DatabaseItem;
using trade::RemoteShellsCover;
using trade::ShowTradeButton;

void TradeItemInteractionObject::Init(int32_t indexPlace, Torvane::ItemType itemType, int32_t count,
                                      int32_t price, std::shared_ptr<engine::Sprite> sprite,
                                      const std::string& data) {
    model = TradeItemModel{itemType, price, count, indexPlace, data};
    for (const auto& renderer : spriteRenderers)
        if (renderer) renderer->SetSprite(sprite);
}

void TradeItemInteractionObject::Interact(Player& instigator, bool forceAction) {
    // Goods not yet set up or already sold have no model and cannot be bought.
    if (!model) return;
    if (!instigator.IsLocal()) {
        // Another player's purchase, repeated here: the goods are gone for everyone.
        if (forceAction && RemoteShellsCover(instigator, model->price)) Despawn();
        return;
    }
    ShowTradeButton(true);
    if (TradeItemInfoWindow* panel = TradeItemInfoWindow::Instance()) {
        const DatabaseItem* items = DatabaseItem::Instance();
        const auto name = items ? items->GetLocalizedName(model->itemType) : std::nullopt;
        panel->Show(model->price, name.value_or(""));
    }
    const auto* input = Torvane::InputSystem::InputController::Instance();
    // Merely aiming gets this far and leaves the button and price on screen. A forced action needs
    // no button press but still has to pass the checks below.
    if (!forceAction && !(input && input->InteractionPressed())) return;
    MoneyManager* money = MoneyManager::Instance();
    if (!money || !money->HasMoneyShell(model->price)) {
        trade::OfferPearlExchange();
        return;
    }
    // Comes before the space check because a draft is learned and takes no room in the inventory.
    if (DatabaseItem::IsDraftItem(model->itemType)) {
        BuyDraft(instigator, model->price, model->itemType);
        return;
    }
    // Space for one unit is enough, although the whole stack is sold. Of a stack of 5 with room
    // for 2, GiveOrDrop puts 2 into the inventory and 3 on the ground.
    if (!instigator.Inventory || !instigator.Inventory->HasFreeSpace(model->itemType, 1)) {
        Torvane::ShowInventoryFullToast();
        return;
    }
    BuyItem(instigator, model->itemType);
}

// Callers have already made sure that the player has enough shells.
void TradeItemInteractionObject::Pay(int32_t price) {
    Torvane::UI::Slots::PlayUiSound(z_SoundConst::Event::buy);
    StatsManager::AddStat(StatisticsId::BuyTrades, 1);
    if (MoneyManager* money = MoneyManager::Instance()) money->ClaimMoneyShell(price, true);
}

// The model is read up to the shop message, so Despawn, which clears it, has to stay last.
void TradeItemInteractionObject::BuyItem(Player& instigator, Torvane::ItemType item) {
    Pay(model->price);
    if (instigator.Inventory) trade::GiveOrDrop(*instigator.Inventory, item, model->count, 0, model->data);
    if (auto* toasts = TopMessagingInfoController::Instance())
        toasts->ShowMessage_Shop_ClaimShellPearl(model->price);
    ShowTradeButton(false);
    Despawn();
}

void TradeItemInteractionObject::BuyDraft(Player&, int32_t price, Torvane::ItemType item) {
    Pay(price);
    if (auto* toasts = TopMessagingInfoController::Instance())
        toasts->ShowMessage_Shop_ClaimShellPearl(price);
    if (PlayerDraftController* drafts = PlayerDraftController::Local()) drafts->TryLearnDraft(item);
    ShowTradeButton(false);
    Despawn();
}

void TradeItemInteractionObject::Despawn() {
    // Cleared before the object is destroyed, so an Interact that still reaches it returns at its
    // first check.
    model.reset();
    engine::Destroy(gameObject());
}
