/*
 * Offers the seasonal gifts one after another: a stored experience boost first, then the Halloween
 * gift. OfferSeasonalGifts reads the game state before any popup and passes it by value through
 * the popup callbacks, and the answer that ends the chain puts it back. While a popup waits, the
 * game stays in GiftUser. Declining the boost ends the chain for that call, and accepting it leads
 * on to the Halloween gift if one is due.
 */
#include "engine/storage/Preferences.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/guided/ChristmasManager.hpp"
#include "game/guided/z_HalloweenManager.hpp"
#include "game/monetization/shop/ShopManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/windows/GiftWindows.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;
using Torvane::z_HalloweenManager;

// Set from an opened local notification: the booster gift's multiplier.
constexpr const char* kExpBoostPreference = "giveExpBoostMult";
constexpr int32_t kDefaultExpBoost = 2;
// 24 * 60 * 60 seconds, so an accepted boost is set for one day.
constexpr int32_t kGiftBoostSeconds = 86400;

void Click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIClick();
}

void SetState(GameState state) {
    if (GameManager* manager = GameManager::Instance()) manager->SetGameState(state);
}

bool HalloweenGiftDue() {
    z_HalloweenManager* halloween = z_HalloweenManager::Instance();
    return halloween && halloween->CanShowGiftWindow();
}

}  // namespace

void BaseUIManager::OfferSeasonalGifts() {
    GameManager* manager = GameManager::Instance();
    ChristmasManager* christmas = ChristmasManager::Instance();
    if (christmas && christmas->IsActiveEvent() && manager && !manager->IsIsland)
        christmas->UnlockFreeCustomizations();

    // Read before SetState below, or the callbacks would restore GiftUser itself.
    const GameState previous = manager ? manager->gameState() : GameState::None;
    engine::Preferences& preferences = engine::CurrentPreferences();
    if (preferences.HasKey(kExpBoostPreference)) {
        const int32_t multiplier = preferences.GetInt(kExpBoostPreference, kDefaultExpBoost);
        // Deleted before the player answers, so one stored boost is not offered again by a later
        // call.
        preferences.DeleteKey(kExpBoostPreference);
        if (!GiftExpBoosterWindow) return;
        SetState(GameState::GiftUser);
        GiftExpBoosterWindow->OpenWindow(
            multiplier,
            [this, multiplier, previous] {
                Click();
                if (ShopManager* shop = ShopManager::Instance())
                    shop->SetExpirienceMultiplayer(multiplier, kGiftBoostSeconds);
                // Checked at the moment of the answer. If a gift is due, GiftUser stays on between
                // the two popups and the second one restores the earlier state.
                if (HalloweenGiftDue())
                    OpenHalloweenGiftWindow(previous);
                else
                    SetState(previous);
            },
            [previous] {
                Click();
                SetState(previous);
            });
        return;
    }
    if (!HalloweenGiftDue()) return;
    SetState(GameState::GiftUser);
    OpenHalloweenGiftWindow(previous);
}

void BaseUIManager::OpenHalloweenGiftWindow(GameState prevGameState) {
    // Without the popup nothing could answer it: the game must not stay in the gift state.
    if (!HalloweenGiftWindow) return SetState(prevGameState);
    // Passed for both of the popup's answers, so either one restores the state and takes the gift.
    const auto answer = [prevGameState] {
        SetState(prevGameState);
        Click();
        if (z_HalloweenManager* halloween = z_HalloweenManager::Instance()) halloween->OnTakeHalloweenGift();
    };
    HalloweenGiftWindow->OpenWindow(answer, answer);
}
