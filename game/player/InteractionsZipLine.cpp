/*
 * Links two zip line buildings with a cable. The first toggle remembers the start and creates a
 * preview line; the second creates the lasting rope, adds the connection to the save data and
 * clears the mode. In between, HandleConnecting keeps the preview's free end in front of the
 * camera and cancels if the mode, the start building or the camera is gone.
 */
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/effects/LineRenderer.hpp"
#include "engine/render/Camera.hpp"
#include "game/devices/zipline/ZipLineBaseBuilding.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/WorldCreatorHelper.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/assets/GameplayConst.hpp"
#include "game/utils/assets/z_AssetRegistry.hpp"

using Torvane::Building::ZipLineBaseBuilding;

namespace {

void ShowCancel(bool shown) {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->cancelActionButton) ui->cancelActionButton->SetActive(shown);
}

}  // namespace

// The loaded asset wins on each call. The defaults are built once, on first need, and kept in a
// member, so the returned reference stays valid after the call.
const GameplayConst& Interactions::Gameplay() {
    z_AssetRegistry* registry = z_AssetRegistry::Instance();
    if (const GameplayConst* loaded = registry ? registry->GetSync<GameplayConst>("") : nullptr)
        return *loaded;
    if (!gameplayDefaults_) gameplayDefaults_.emplace();
    return *gameplayDefaults_;
}

void Interactions::ToggleConnectionMode(ZipLineBaseBuilding& building) {
    if (!fromZipLineBuilding) {
        EnterConnectedMode(building);
        return;
    }
    ExitConnectedMode(building);
}

void Interactions::EnterConnectedMode(ZipLineBaseBuilding& building) {
    fromZipLineBuilding = building;
    zipLineConnectedMode = true;
    // A preview left from an earlier start is destroyed before its reference is overwritten;
    // otherwise nothing here could remove it.
    if (connectingLine) engine::Destroy(connectingLine->gameObject());
    connectingLine = WorldCreatorHelper::CreateRope(Gameplay());
    connectingLine->SetPositionCount(2);
    connectingLine->SetPosition(0, building.LinePointPosition());
    // Both ends begin at the same point, so the line has no length until HandleConnecting moves
    // the second one.
    connectingLine->SetPosition(1, building.LinePointPosition());
}

void Interactions::ExitConnectedMode(ZipLineBaseBuilding& toBuilding) {
    ZipLineBaseBuilding* from = fromZipLineBuilding.get();
    SaveLoadManager* save = SaveLoadManager::Instance();
    // Choosing the start building again records nothing and only ends the mode.
    if (from && from != &toBuilding && save) {
        ZipLineConnection connection{from->id, toBuilding.id, nullptr};
        if (engine::Transform* rope = WorldCreatorHelper::CreateRope(from, &toBuilding, Gameplay()))
            connection.cable = rope->gameObject();
        // The connection is saved even when no rope could be created; its cable then stays null.
        save->SavingData.zipLineConnections.push_back(std::move(connection));
    }
    CancelConnecting();
}

void Interactions::CancelConnecting() {
    if (connectingLine) engine::Destroy(connectingLine->gameObject());
    connectingLine = nullptr;
    fromZipLineBuilding = nullptr;
    zipLineConnectedMode = false;
    ShowCancel(false);
}

void Interactions::ConnectingLineOff() {
    // HandleConnecting comes here on each idle call. Without this test it would keep hiding the
    // cancel button that the bow also uses.
    if (connectingLine) CancelConnecting();
}

void Interactions::HandleConnecting() {
    Player* player = PlayerOwner();
    const engine::Camera* camera =
        player && player->cameraControll ? player->cameraControll->mainCamera.get() : nullptr;
    if (!zipLineConnectedMode || !fromZipLineBuilding || !camera) {
        ConnectingLineOff();
        return;
    }
    ShowCancel(true);
    if (!connectingLine) return;
    const engine::Transform& view = camera->transform();
    connectingLine->SetPositionCount(2);
    connectingLine->SetPosition(0, fromZipLineBuilding->LinePointPosition());
    // The free end hangs zipOffsetConnectCamera units along the view: with an offset of 2, two
    // units ahead of the camera.
    connectingLine->SetPosition(1, view.position() + view.forward() * Gameplay().zipOffsetConnectCamera);
}
