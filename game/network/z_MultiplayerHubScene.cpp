#include "game/network/z_MultiplayerHubScene.hpp"

#include "engine/core/App.hpp"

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
