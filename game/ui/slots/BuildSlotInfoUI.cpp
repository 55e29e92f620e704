/*
 * Fills the detail panel of a building recipe and runs its buttons. Init takes the recipe and
 * builds the rows, then UpdateView works out from inputs and player level whether building is
 * allowed. Button_Build passes the piece type to the player's interactions, while the ad button
 * counts finished ads until the recipe can be learned. UpdateView must run again after anything
 * that changes these conditions, since the result is cached in canBuild_.
 */
#include "game/ui/slots/BuildSlotInfoUI.hpp"

#include <algorithm>

#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/monetization/ui_ButtonTimerUpdater.hpp"
#include "game/monetization/z_RecipeAdsManagers.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerDraftController.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/slots/SlotServices.hpp"
#include "game/utils/extensions/z_DebugExtension.hpp"

namespace Torvane::UI::Slots {

void BuildSlotInfoUI::Init(std::shared_ptr<const Receipt> receipt) {
    buildingReceipt = std::move(receipt);
    // A null recipe is stored but leaves the rows and buttons as they were; the other methods then
    // return early or treat it as having no inputs.
    if (!buildingReceipt) return;
    if (buildButton) {
        // The panel is reused for many recipes, and without this each Init would add another build
        // per click.
        buildButton->onClick().Clear();
        buildButton->onClick().Subscribe([this] { Button_Build(); }, this);
    }
    InitRecipe<NeedItemBuildUI>(buildingReceipt->output.item.get(), buildingReceipt->inputs);
    SetPanelHeight(GetHeightWindow());
    ShowBuyButton(buildingReceipt->CanBuyBlueprint(), buildingReceipt->priceUnlockedMobile);
}

float BuildSlotInfoUI::GetHeightWindow() const {
    constexpr float kHeights[] = {0.0f, 424.18f, 462.82f, 564.09f, 666.0f, 769.3f};
    const size_t n = buildingReceipt ? buildingReceipt->inputs.size() : 0;
    // The 700 floor outweighs all table entries but the last: three inputs give 564.09 and so 700,
    // five give 769.3. The size test keeps longer lists from reading past the table.
    return std::max(n < 6 ? kHeights[n] : 0.0f, 700.0f);
}

void BuildSlotInfoUI::UpdateView() {
    if (!buildingReceipt) return;
    const bool inputs = ShowNeedRows();
    // The all-levels switch is tested first and makes the player's level irrelevant.
    const bool unlocked = AllLevelsUnlocked() || Torvane::Database::DatabaseItem::IsUnlockBuild(
                                                     LocalPlayerLevel(), *buildingReceipt);
    ShowLock(unlocked, buildingReceipt->CanBuyBlueprint(), buildingReceipt->priceUnlockedMobile,
             buildingReceipt->GetLocalizedReceiptDescription());
    if (unlockForAdsButton)
        unlockForAdsButton->gameObject().SetActive(!unlocked && buildingReceipt->CanUnlockForAds());
    if (!unlocked) ShowUnlockForAds();
    // Both conditions are needed: a full set of inputs does not open a locked recipe, nor does an
    // unlocked one build without them.
    canBuild_ = inputs && unlocked;
    if (buildButton) buildButton->SetInteractable(canBuild_);
}

void BuildSlotInfoUI::ShowUnlockForAds() {
    // UpdateView calls this only after its own null check, so the recipe is used here without
    // another.
    if (!buildingReceipt->CanUnlockForAds()) return;
    z_UnlockReceiptForAdsManager* ads = z_UnlockReceiptForAdsManager::Instance();
    const int32_t watched = ads ? ads->GetWatchedAdsCount(*buildingReceipt) : 0;
    if (unlockForAdsButtonTitle)
        unlockForAdsButtonTitle->SetText(z_DebugExtension::FormatPair(
            Localized("BuildingInfo/Button/UnlockForAds"), std::to_string(watched),
            std::to_string(buildingReceipt->unlockForAdsCount)));
    if (!unlockForAdsButton) return;
    // Runs on each redraw of a locked recipe, so the old handler has to go before the new one is
    // added.
    unlockForAdsButton->onClick().Clear();
    unlockForAdsButton->onClick().Subscribe([this] { Button_WatchAdsToUnlock(); }, this);
    if (!ads || !ads->IsCooldown() || !unlockForAdsButtonTitle) {
        // Takes away a timer left from an earlier redraw when no cooldown is running.
        ui_ButtonTimerUpdater::RemoveFrom(*unlockForAdsButton);
        return;
    }
    ui_ButtonTimerUpdater::On(*unlockForAdsButton)
        .Init(
            *unlockForAdsButton, *unlockForAdsButtonTitle,
            [] {
                // Looks the manager up on each call instead of capturing the pointer, and reports
                // zero time left once it is gone.
                z_UnlockReceiptForAdsManager* counts = z_UnlockReceiptForAdsManager::Instance();
                return counts ? counts->GetCooldownTime() : std::chrono::milliseconds{};
            },
            unlockForAdsButtonTitle->text());
}

void BuildSlotInfoUI::Button_Build() {
    if (!buildingReceipt) return;
    const auto type = buildingReceipt->GetOutputBuildType();
    BaseUIManager* ui = BaseUIManager::Instance();
    // The window is told the piece type before it closes further down.
    if (ui && ui->BuildingWindow) ui->BuildingWindow->SetLastBuildItemId(type);
    const Player* player = Player::Instance();
    if (player && player->Interactions) player->Interactions->BuildOn(type);
    if (!ui) return;
    if (ui->BuildingWindow) ui->BuildingWindow->CloseWindow();
    if (ui->canBuilding) ui->canBuilding->SetActive(true);
    if (ui->canNotBuilding) ui->canNotBuilding->SetActive(true);
}

void BuildSlotInfoUI::Button_CantCraft() {
    if (!buildingReceipt) return;
    if (!_isUnlocked) ShowToast("Messaging/ItemLocked");
    PlayerInventory* inventory = LocalInventory();
    // A missing inventory counts as missing resources. The space check is reached only when the
    // inputs are there.
    if (!inventory || !inventory->HasResources(buildingReceipt->inputs)) {
        ShowToast("Messaging/NotEnoughResources");
        return;
    }
    if (!inventory->HasFreeSpace(buildingReceipt->GetOutputItemType(), 1))
        ShowToast("Messaging/NotEnoughSpace");
}

void BuildSlotInfoUI::Button_WatchAdsToUnlock() {
    z_AdManager* ads = z_AdManager::Instance();
    if (!ads || !buildingReceipt) return;
    // Keeps the recipe alive and fixed while the ad runs, so the ad is credited to this one even
    // if Init gives the panel another.
    const std::shared_ptr<const Receipt> receipt = buildingReceipt;
    ads->TryShow(unlockForAdsPlacement, [panel = engine::Ref<BuildSlotInfoUI>(*this), receipt](bool watched) {
        if (!panel) return;
        z_UnlockReceiptForAdsManager* counts = z_UnlockReceiptForAdsManager::Instance();
        if (watched && counts) {
            counts->IncWatchedAdCount(*receipt);
            // With unlockForAdsCount 3, the first two ads only raise the count; the third also
            // reports the unlock and tries to learn the recipe.
            if (counts->GetWatchedAdsCount(*receipt) >= receipt->unlockForAdsCount) {
                counts->OnReceiptUnlocked(*receipt);
                if (PlayerDraftController* drafts = PlayerDraftController::Local())
                    drafts->TryLearn(*receipt);
            }
        }
        // Redraws after an unwatched ad too, so the count and cooldown on the button are current.
        panel->UpdateView();
    });
}

}  // namespace Torvane::UI::Slots
