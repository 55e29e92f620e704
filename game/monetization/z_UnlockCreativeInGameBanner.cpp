/*
 * Hides the banner while photo mode runs and opens the creative-mode window on request.
 */
#include "game/monetization/z_UnlockCreativeInGameBanner.hpp"

#include "game/guided/PhotoMode.hpp"
#include "game/ui/BaseUIManager.hpp"

void z_UnlockCreativeInGameBanner::Awake() {
    PhotoMode::EnterMode().Subscribe([this] { gameObject().SetActive(false); }, this);
    PhotoMode::ExitMode().Subscribe([this] { gameObject().SetActive(true); }, this);
}

void z_UnlockCreativeInGameBanner::OnDestroy() {
    // Unsubscribing waits for destruction: hiding deactivates the object, and dropping the
    // handlers then would lose the exit event that shows it again.
    PhotoMode::EnterMode().UnsubscribeOwner(this);
    PhotoMode::ExitMode().UnsubscribeOwner(this);
}

void z_UnlockCreativeInGameBanner::ShowPopup() {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui) OpenIfPresent(ui->BuyCreativeModeWindow);
}
