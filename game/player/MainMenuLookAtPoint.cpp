/*
 * Switches the menu camera with its orbit on or off, places the rig at the player on an island,
 * and passes the rain splash calls on to the splash view if there is one.
 */
#include "game/player/MainMenuLookAtPoint.hpp"

#include "game/core/GameManager.hpp"
#include "game/player/Player.hpp"
#include "game/world/WeatherManager.hpp"

void MainMenuLookAtPoint::SetEnabled(bool enable) {
    if (pauseGameCamera) pauseGameCamera->SetActive(enable);
    if (CameraOrbit) CameraOrbit->SetEnabled(enable);
    if (WeatherManager* weather = WeatherManager::Instance())
        if (weather->sunReflections) weather->sunReflections->SetActive(true);
    const Torvane::GameManager* manager = Torvane::GameManager::Instance();
    // Outside an island the rig keeps its position and the camera its pose.
    if (!manager || !manager->IsIsland) return;
    if (const Player* local = Player::Instance()) {
        // The controller's transform is preferred over the Player's own, the same choice that
        // Player makes for its saved position.
        const engine::Transform& body =
            local->fpsController ? local->fpsController->transform() : local->transform();
        transform().SetPosition(body.position());
    }
    if (pauseGameCamera) {
        // The reset is local, and it runs when the rig is switched off as well as on.
        pauseGameCamera->transform().SetLocalPosition(engine::Vector3(0.0f));
        pauseGameCamera->transform().SetLocalRotation(engine::kIdentityRotation);
    }
}

void MainMenuLookAtPoint::EnableSplash() {
    if (_rainSplashView) _rainSplashView->gameObject().SetActive(true);
}

void MainMenuLookAtPoint::DisableSplash() {
    if (_rainSplashView) _rainSplashView->gameObject().SetActive(false);
}

void MainMenuLookAtPoint::SetSplashView(RainSplashType type) {
    if (_rainSplashView) _rainSplashView->SetView(type);
}
