/*
 * Takes the game into the shared hub world and out of it again. LoadHub prepares an empty default
 * world before it connects, since the pieces the server sends are built into that world. UnloadHub
 * runs when the game state turns to the main menu and undoes this in reverse, connection first.
 * Both rely on one flag per app, which also turns away a second entry.
 */
#include "game/network/z_MultiplayerHubScene.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "game/core/GameManager.hpp"
#include "game/network/z_BuildingNetworkManager.hpp"
#include "game/network/z_NetworkManager.hpp"
#include "game/network/z_NetworkPlayerPhantomManager.hpp"
#include "game/saveload/SaveLoadManager.hpp"

namespace {

struct HubSceneState {
    bool inHub = false;
};

}  // namespace

bool z_MultiplayerHubScene::isInHub() {
    return engine::AppStatic<HubSceneState>::Get().inHub;
}

void z_MultiplayerHubScene::SetInHub(bool inHub) {
    engine::AppStatic<HubSceneState>::Get().inHub = inHub;
}

engine::Task<> z_MultiplayerHubScene::LoadHub() {
    if (isInHub()) {
        engine::LogError("already in hub!");
        co_return;
    }
    // Set before the co_await below, so a second call made while the world is still loading
    // already finds the flag and stops.
    SetInHub(true);
    SaveLoadManager* save = SaveLoadManager::Instance();
    if (!save) {
        engine::LogError("Entering the hub needs the save manager");
        co_return;
    }
    save->DespawnAllBuildings();
    co_await save->LoadFakeGameSlot();
    // The instance is looked up after the wait, not before it, because the manager may have gone
    // while the coroutine was suspended.
    if (z_NetworkManager* network = z_NetworkManager::Instance()) network->Connect();
}

void z_MultiplayerHubScene::UnloadHub() {
    SetInHub(false);
    // Disconnecting comes before the clearing: a client still open could deliver another piece or
    // phantom after the world was emptied.
    if (z_NetworkManager* network = z_NetworkManager::Instance()) network->Disconnect();
    if (z_NetworkPlayerPhantomManager* phantoms = z_NetworkPlayerPhantomManager::Instance())
        phantoms->RemoveAll();
    z_BuildingNetworkManager::ReturnAllPieces();
}

void z_MultiplayerHubScene::OnEnable() {
    // A held id means the subscription exists; OnDisable resets it so that the next enable
    // subscribes again.
    if (stateSubscription_) return;
    stateSubscription_ = Torvane::GameManager::GameStateChanged().Subscribe(
        [self = engine::Ref<z_MultiplayerHubScene>(*this)](Torvane::GameState state) {
            if (self) self->OnGameStateChanged(state);
        },
        this);
}

void z_MultiplayerHubScene::OnDisable() {
    if (stateSubscription_) Torvane::GameManager::GameStateChanged().Unsubscribe(*stateSubscription_);
    stateSubscription_.reset();
    if (z_NetworkManager* network = z_NetworkManager::Instance()) network->Disconnect();
}

void z_MultiplayerHubScene::OnGameStateChanged(Torvane::GameState state) {
    if (state == Torvane::GameState::MainMenu && isInHub()) UnloadHub();
}
