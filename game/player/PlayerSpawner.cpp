/*
 * Finds or makes the local player and brings it into the running game. Spawn chooses between a
 * networked player, one already in the scene and one from the local template, and rebuilds the
 * additional objects around a newly made player. SpawnPlayerImmidiatly calls Spawn first, then
 * places the player and camera, switches the game state and refreshes the UI. Two lists remember
 * which additional objects came from the room service and which are local, so that each is
 * destroyed by the matching route.
 */
#include "game/player/PlayerSpawner.hpp"

#include "engine/audio/Attributes3D.hpp"
#include "engine/audio/SoundSystem.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/core/GameManager.hpp"
#include "game/network/INetworkSingleton.hpp"
#include "game/network/LobbyController.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/world/WeatherManager.hpp"

// Warns but still returns null when there is no spawner, so callers must check the result.
PlayerSpawner* PlayerSpawner::Instance() {
    PlayerSpawner* spawner = InstanceWithoutCreating();
    if (!spawner) engine::LogWarning("Not found PlayerSpawner");
    return spawner;
}

namespace {

// A fresh singleton object removes the older ones of its class.
void KeepOnlyThisOne(engine::SceneObject& made) {
    // The interface is looked for on each component by a cast at run time, so a template may mix
    // singleton parts with ordinary ones.
    for (engine::Behaviour* part : made.GetComponents<engine::Behaviour>())
        if (auto* singleton = dynamic_cast<INetworkSingleton*>(part)) singleton->DestroyOtherObjects();
}

// A player left over from the other mode: an offline one in a room, or a room one offline.
bool IsStale(const Player& player, bool inRoom) {
    const engine::NetworkView* view = player.GetComponent<engine::NetworkView>();
    // In a room, a player without a view is stale. Offline, one is stale only if its view has an
    // id above 0, so a view with id 0 is kept.
    return inRoom ? view == nullptr : view && view->viewId() > 0;
}

Player& PlayerOf(engine::SceneObject* made, const std::string& templateName) {
    Player* player = made ? made->GetComponent<Player>() : nullptr;
    // Throwing here means the caller's assignment to LocalPlayer does not happen when a template
    // is missing or has no Player.
    if (!player) throw std::runtime_error("The player template '" + templateName + "' makes no Player");
    return *player;
}

}  // namespace

void PlayerSpawner::Spawn() {
    const bool inRoom = LobbyController::InRoom();
    if (LocalPlayer && IsStale(*LocalPlayer, inRoom)) {
        // Only the reference is dropped. In a room the old object has no NetworkView, so the loop
        // below destroys it.
        LocalPlayer = {};
        OnPlayerRespawn.Raise();
    }
    // A player that fits the current mode is kept, so calling Spawn again is harmless to it.
    if (LocalPlayer) return;
    if (inRoom) {
        // Runs before the networked player is made and spares players that have a view, such as
        // those of other members.
        for (Player* player : engine::FindObjectsOfType<Player>())
            if (!player->GetComponent<engine::NetworkView>()) engine::Destroy(player->gameObject());
        LocalPlayer =
            PlayerOf(engine::RoomService::Get().Instantiate(PlayerNetTemplate, engine::Vector3{0.0f},
                                                            engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f}),
                     PlayerNetTemplate);
    } else if (Player* existing = engine::FindObjectOfType<Player>()) {
        // A player already in the scene is adopted as it is: the additional objects are not
        // rebuilt and OnPlayerSpawn is not raised.
        LocalPlayer = existing;
        Player::SetInstance(existing);
        MuteStudioListeners();
        return;
    } else {
        LocalPlayer =
            PlayerOf(engine::App::Current().templates().Instantiate(PlayerTemplate), PlayerTemplate);
    }
    // The order matters to handlers of OnPlayerSpawn: by then the additional objects have been
    // rebuilt and Player::Instance() gives the new player.
    RespawnAdditionalObjects();
    Player::SetInstance(LocalPlayer.get());
    OnPlayerSpawn.Raise(*LocalPlayer);
    MuteStudioListeners();
}

void PlayerSpawner::RespawnAdditionalObjects() {
    const Torvane::GameManager* manager = Torvane::GameManager::Instance();
    const bool onIsland = manager && manager->IsIsland;
    const bool inRoom = LobbyController::InRoom();
    for (auto& object : networkSpawnedObjects)
        if (object) engine::RoomService::Get().Destroy(*object);
    for (auto& object : localSpawnedObjects)
        if (object) engine::Destroy(*object);
    networkSpawnedObjects.clear();
    localSpawnedObjects.clear();
    // Placed after the cleanup, so a guest still loses its old objects but makes no new ones here,
    // not even local ones.
    if (inRoom && !LobbyController::IsMasterClient()) return;
    engine::TemplateRegistry& templates = engine::App::Current().templates();
    const auto mayComeHere = [onIsland](const AdditionalObject& extra) {
        return !onIsland || extra.CanSpawnOnIsland;
    };
    // In a room the networked templates are made first and the loop after this one skips them.
    // With one networked and one local entry, each pass makes one; offline, the second pass makes
    // both.
    if (inRoom)
        for (const AdditionalObject& extra : AdditionalObjects)
            if (mayComeHere(extra) && extra.IsNetworkTemplate)
                if (engine::SceneObject* made = engine::RoomService::Get().Instantiate(
                        extra.Template, engine::Vector3{0.0f}, engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f})) {
                    networkSpawnedObjects.emplace_back(*made);
                    KeepOnlyThisOne(*made);
                }
    for (const AdditionalObject& extra : AdditionalObjects) {
        if (!mayComeHere(extra) || (inRoom && extra.IsNetworkTemplate)) continue;
        if (engine::SceneObject* made = templates.Instantiate(extra.Template)) {
            localSpawnedObjects.emplace_back(*made);
            if (!inRoom) KeepOnlyThisOne(*made);
        }
    }
}

// Moves the spawner far below the world and puts the sound listeners there. The count is raised to
// 8 so that every slot can be written, then restored: with one listener it goes 1, 8, 1.
void PlayerSpawner::MuteStudioListeners() {
    transform().SetPosition({0.0f, -1000.0f, 0.0f});
    engine::SoundSystem& sound = engine::SoundSystem::Get();
    const int32_t count = sound.numListeners();
    sound.SetNumListeners(8);
    for (int32_t listener = 0; listener < 8; ++listener)
        sound.SetListenerAttributes(listener, engine::To3DAttributes(transform()));
    sound.SetNumListeners(count);
}

void PlayerSpawner::SpawnPlayerImmidiatly(const engine::Vector3& position,
                                          const engine::Quaternion& rotation) {
    // Spawn either leaves LocalPlayer set or throws, which is why the reference below is taken
    // without a check.
    Spawn();
    Player& player = *LocalPlayer;
    player.SetControlActive(true);
    if (player.Interactions) {
        player.Interactions->BuildUIOff();
        player.Interactions->CancelMoveMode();
        player.Interactions->ConnectingLineOff();
    }
    if (player.hook && player.hook->IsInitialized()) player.hook->ResetHook();
    if (player.fpsController) player.fpsController->WarpToPosition(position);
    if (PlayerCameraControl* camera = player.cameraControll.get()) {
        float yaw = engine::EulerAngles(rotation).y;
        // Brings a negative angle into the positive range: -90 becomes 270.
        if (yaw < 0.0f) yaw += 360.0f;
        if (camera->rotateY)
            camera->rotateY->SetLocalEulerAngles({camera->rotateY->localEulerAngles().x, yaw, 0.0f});
        // The horizontal turn belongs to rotateY alone, so this part's own y is cleared; otherwise
        // a leftover turn would add to the yaw set above. Its pitch is kept.
        if (camera->rotateX) {
            const engine::Vector3 pitch = camera->rotateX->localEulerAngles();
            camera->rotateX->SetLocalEulerAngles({pitch.x, 0.0f, pitch.z});
        }
    }
    if (Torvane::GameManager* manager = Torvane::GameManager::Instance()) {
        manager->SetMenuCameraRigEnabled(false);
        manager->ChangeState(Torvane::GameState::InGame);
        manager->WasInGame = true;
    }
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->CharacterStatsUI)
        if (const SaveLoadManager* save = SaveLoadManager::Instance())
            ui->CharacterStatsUI->UpdateView(save->GameConfig);
    if (WeatherManager* weather = WeatherManager::Instance()) weather->pause = false;
    if (ui && ui->BottomPanelWindow) {
        ui->BottomPanelWindow->Reset();
        ui->BottomPanelWindow->OpenWindow();
    }
    if (ui && ui->CraftingWindow) ui->CraftingWindow->SyncLevelPlayerDependency();
    if (ui && ui->BuildingWindow) ui->BuildingWindow->SyncLevelPlayerDependency();
    // Comes last, so those notified find the player placed, the state set to InGame and the
    // windows refreshed.
    if (Torvane::GameManager* manager = Torvane::GameManager::Instance()) manager->NotifyAll_StartedGame();
}

engine::SceneObject* PlayerSpawner::CustomizationObject() {
    // Made on first request and then reused. With an empty template name nothing is made and the
    // result is null.
    if (!customizationObject_ && !CustomizationTemplate.empty())
        customizationObject_ = engine::App::Current().templates().Instantiate(CustomizationTemplate);
    return customizationObject_.get();
}

// Only looks at the object and never makes it, so asking has no side effect.
bool PlayerSpawner::IsActiveCustomizationObject() const {
    return customizationObject_ && customizationObject_->activeInHierarchy();
}
