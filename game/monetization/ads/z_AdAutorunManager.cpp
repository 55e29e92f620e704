/*
 * Shows ads unasked during play through a small state machine driven by Update: idle, counting
 * down, showing. An idle frame that passes CanShow starts the countdown, the countdown raises a
 * toast per whole second, and its end pauses the game and requests the ad. The ad's callback
 * clears both state flags, which returns the machine to idle. Scene and game-state events feed in
 * from the side by resetting the placement's timeout.
 */
#include "game/monetization/ads/z_AdAutorunManager.hpp"

#include <cmath>

#include "engine/core/App.hpp"
#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/scenes/SceneController.hpp"
#include "game/monetization/z_AdManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/ui/TopMessagingInfoController.hpp"

using Torvane::GameManager;
using Torvane::GameState;
using Torvane::SceneController;

void z_AdAutorunManager::OnEnable() {
    // Removing this owner's handlers first keeps a repeated enable from subscribing twice and
    // handling each event twice.
    SceneController::OnSceneChanged().UnsubscribeOwner(this);
    GameManager::GameStateChanged2().UnsubscribeOwner(this);
    SceneController::OnSceneChanged().Subscribe([this](const std::string& name) { OnSceneChanged(name); },
                                                this);
    GameManager::GameStateChanged2().Subscribe(
        [this](GameState previous, GameState next) { OnGameStateChanged(previous, next); }, this);
}

void z_AdAutorunManager::OnDisable() {
    SceneController::OnSceneChanged().UnsubscribeOwner(this);
    GameManager::GameStateChanged2().UnsubscribeOwner(this);
}

void z_AdAutorunManager::OnSceneChanged(const std::string& sceneName) {
    isCutsceneScene = sceneName == SceneController::CutsceneName;
    z_AdManager* ads = z_AdManager::Instance();
    // A scene change uses the placement's start timeout, whereas leaving a set-up state below uses
    // its regular one.
    if (ads && adPlacement)
        ads->GetTimeout(*adPlacement).Reset(static_cast<float>(adPlacement->startTimeoutInSeconds));
}

void z_AdAutorunManager::OnGameStateChanged(GameState previous, GameState) {
    // Only the state being left counts, so moving from one set-up state to another also restarts
    // the timeout.
    const bool fromSetUp = previous == GameState::MainMenu || previous == GameState::InGameCutscene ||
                           previous == GameState::NewGameConfig || previous == GameState::SelectSlotSave;
    z_AdManager* ads = z_AdManager::Instance();
    if (fromSetUp && ads && adPlacement)
        ads->GetTimeout(*adPlacement).Reset(static_cast<float>(adPlacement->timeoutInSeconds));
}

bool z_AdAutorunManager::CanShow() const {
    if (isCutsceneScene || LobbyController::InRoom()) return false;
    const GameManager* game = GameManager::Instance();
    if (!game || game->gameState() != GameState::InGame) return false;
    z_AdManager* ads = z_AdManager::Instance();
    return ads && adPlacement && ads->IsAdReadyToShow(*adPlacement);
}

void z_AdAutorunManager::Update() {
    if (isAdShowing) return;
    if (!countdownStarted) {
        if (!CanShow()) return;
        countdownStarted = true;
        // The timer is only set in this frame; subtraction begins with the next one, so the full
        // notice time is counted.
        countdownTimer = static_cast<float>(showNotificationBeforeInSeconds);
        return;
    }
    countdownTimer -= engine::App::Current().time().deltaTime();
    if (countdownTimer > 0.0f) return ShowCountdownToast();
    ShowAd();
}

void z_AdAutorunManager::ShowCountdownToast() {
    TopMessagingInfoController* toasts = TopMessagingInfoController::Instance();
    if (!toasts) return;
    // Rounds to the nearest second: 4.6 shows 5 and 4.4 shows 4. From 0.5 down the result is 0 and
    // no toast appears. Comparing with the last number shown keeps this to one toast per second,
    // not one per frame.
    const auto left = static_cast<int32_t>(std::nearbyint(countdownTimer));
    if (left < 1 || left == prevLeftTimeNotification) return;
    prevLeftTimeNotification = left;
    toasts->ShowMessage(
        engine::FormatText(engine::Localization::Current().GetText(kNotificationKey), std::to_string(left)));
}

void z_AdAutorunManager::ShowAd() {
    if (GameManager* game = GameManager::Instance()) game->PauseGame();
    // Set before the request, because the callback may run at once, as it does below without a
    // manager. Set afterwards, the flag would stay true and Update would never get past its first
    // line.
    isAdShowing = true;
    const engine::Ref<z_AdAutorunManager> self(*this);
    auto done = [self](bool) {
        if (!self) return;
        self->countdownStarted = false;
        self->isAdShowing = false;
    };
    // Without a manager nobody would call back, so done is called directly to clear the flags.
    if (z_AdManager* ads = z_AdManager::Instance())
        ads->TryShow(adPlacement, done);
    else
        done(false);
}
