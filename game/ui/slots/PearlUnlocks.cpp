/*
 * Buys a recipe's blueprints with pearls for a recipe panel. The balance is checked before
 * anything is spent or learned, so a player short of pearls only gets the shop or a warning.
 */
#include "game/ui/slots/PearlUnlocks.hpp"

#include "engine/core/Log.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/player/PlayerDraftController.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/slots/RecipeSlotInfoUI.hpp"
#include "game/ui/slots/SlotSounds.hpp"

namespace Torvane::UI::Slots {

bool UnlockReceiptForPearls(RecipeSlotInfoUI& panel, int32_t price, const std::vector<ItemType>& drafts) {
    PlayUiClick();
    MoneyManager* money = MoneyManager::Instance();
    if (!money || !money->HasMoneyPearl(price)) {
        BaseUIManager* ui = BaseUIManager::Instance();
        if (ui && ui->shopWindow)
            ui->shopWindow->OpenWindow(ShopPage::Perls);
        else
            engine::LogWarning("Not enough pearls for the recipe and no shop to buy them in");
        return false;
    }
    money->ClaimMoneyPearl(price, false);
    if (PlayerDraftController* learner = PlayerDraftController::Local())
        for (const ItemType draft : drafts) learner->TryLearnDraft(draft);
    // The redraw follows the learning, so the panel can pick up the blueprints just gained.
    panel.UpdateView();
    return true;
}

}  // namespace Torvane::UI::Slots
