#include "game/network/z_MultiplayerHubScene.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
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
        engine::LogInfo("already in hub!");
        co_return;
    }
    SetInHub(true);
    SaveLoadManager* save = SaveLoadManager::Instance();
    if (!save) {
        engine::LogError("Entering the hub needs the save manager");
        co_return;
    }
    save->DespawnAllBuildings();
    co_await save->LoadFakeGameSlot();
}
