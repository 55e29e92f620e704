#include "game/pvp/PvPManagerUI.hpp"

#include "engine/core/Find.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/RoomService.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/pvp/arena/PvPArena.hpp"

PvPManagerUI* PvPManagerUI::Instance() {
    return engine::FindObjectOfType<PvPManagerUI>(true);
}

engine::Task<> PvPManagerUI::Init() {
    OpenWindow();
    co_return;
}

void PvPManagerUI::InitJoinParty() {
    OpenWindow();
}

void PvPManagerUI::SilentDestroy() {
    disconnectOnClose = false;
    engine::Destroy(gameObject());
}

void PvPManagerUI::LoadArena(int32_t arenaIndex) {
    PvPArena& arena = engine::SceneObject::Create("PvPArena").AddComponent<PvPArena>();
    arena.Init(arenaIndex);
    PvPGameMode* match = PvPGameMode::Instance();
    engine::Transform* spawn =
        match ? match->GetSpawnPoint(engine::RoomService::Get().localPlayer(), arena) : nullptr;
    Player* local = Player::Instance();
    if (!spawn || !local || !local->fpsController) {
        engine::LogWarning("LoadArena: no spawn spot or no local player to place");
        return;
    }
    local->fpsController->WarpToPosition(spawn->position());
    const engine::Vector3 angles = spawn->eulerAngles();
    local->fpsController->SetRotation(engine::Vector3(angles.x, angles.y, 0.0f));
}
