#include "game/player/PlayerSpawner.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/core/GameManager.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/world/WeatherManager.hpp"

PlayerSpawner* PlayerSpawner::Instance() {
    PlayerSpawner* spawner = InstanceWithoutCreating();
    if (!spawner) engine::LogWarning("Not found PlayerSpawner");
    return spawner;
}

void PlayerSpawner::Spawn() {
    if (LocalPlayer) return;
    if (Player* existing = engine::FindObjectOfType<Player>()) {
        LocalPlayer = existing;
        Player::SetInstance(existing);
        return;
    }
    engine::SceneObject* made = engine::App::Current().templates().Instantiate(PlayerTemplate);
    Player* player = made ? made->GetComponent<Player>() : nullptr;
    if (!player) throw std::runtime_error("The player template '" + PlayerTemplate + "' makes no Player");
    LocalPlayer = player;
    Player::SetInstance(player);
    OnPlayerSpawn.Raise(*player);
}

void PlayerSpawner::SpawnPlayerImmidiatly(const engine::Vector3& position,
                                          const engine::Quaternion& rotation) {
    Spawn();
    Player& player = *LocalPlayer;
    player.SetControlActive(true);
    if (player.Interactions) {
        player.Interactions->BuildUIOff();
        player.Interactions->CancelMoveMode();
        player.Interactions->ConnectingLineOff();
    }
    if (player.hook && player.hook->isInitialized) player.hook->ResetHook();
    player.transform().SetPositionAndRotation(position, rotation);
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
    if (Torvane::GameManager* manager = Torvane::GameManager::Instance()) manager->NotifyAll_StartedGame();
}

engine::SceneObject* PlayerSpawner::CustomizationObject() {
    if (!customizationObject_ && !CustomizationTemplate.empty())
        customizationObject_ = engine::App::Current().templates().Instantiate(CustomizationTemplate);
    return customizationObject_.get();
}

bool PlayerSpawner::IsActiveCustomizationObject() const {
    return customizationObject_ && customizationObject_->activeInHierarchy();
}
