/*
 * Hands the screen back to the menu camera when the local player's object is disabled. Awake
 * settles whether the object is the local one; OnDisable then tells listeners, shuts the player's
 * camera control and adjusts the shared managers.
 */
#include "game/player/camera/DisablePlayerScript.hpp"

#include "engine/core/App.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/core/GameManager.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/world/WeatherManager.hpp"

namespace {

struct DisablePlayerEvents {
    engine::Event<Player&> playerDisabled;
};

}  // namespace

engine::Event<Player&>& DisablePlayerScript::OnPlayerDisabled() {
    return engine::AppStatic<DisablePlayerEvents>::Get().playerDisabled;
}

void DisablePlayerScript::Awake() {
    const engine::NetworkView* view = GetComponent<engine::NetworkView>();
    // An object without a network view counts as the local player's own.
    isMine = !view || view->IsMine();
}

void DisablePlayerScript::OnDisable() {
    // Other players' objects must not switch this peer's cameras, and a quitting application needs
    // no handover.
    if (!isMine || isQuitting) return;
    Player* local = Player::Instance();
    if (local) {
        // Raised first, so listeners run before the camera control is switched off below.
        OnPlayerDisabled().Raise(*local);
        if (local->cameraControll) {
            local->cameraControll->DisableLookCork();
            local->cameraControll->SetActive(false);
        }
    }
    // Runs even when no local player is left, so the menu rig still comes on.
    if (Torvane::GameManager* manager = Torvane::GameManager::Instance())
        manager->SetMenuCameraRigEnabled(true);
    if (WeatherManager* weather = WeatherManager::Instance())
        if (weather->sunReflections) weather->sunReflections->SetActive(false);
    if (BaseUIManager* ui = BaseUIManager::Instance())
        if (ui->canBuilding) ui->canBuilding->SetActive(false);
}
