#include <cstdint>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/net/RoomService.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/LobbyState.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/menu/MainMenuWindow.hpp"

bool LobbyController::IsPvPMode() {
    return LobbyState::Get().isPvPMode;
}

void LobbyController::SetIsPvPMode(bool value) {
    LobbyState::Get().isPvPMode = value;
}

PvPModeType LobbyController::CurrentPvPMode() {
    return LobbyState::Get().currentPvPMode;
}

void LobbyController::SetCurrentPvPMode(PvPModeType mode) {
    LobbyState::Get().currentPvPMode = mode;
}

void LobbyController::OnJoinedToPvP() {
    if (!IsPartyRoom() || engine::RoomService::Get().IsMasterClient()) return;
    if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->MainMenuWindow)
        ui->MainMenuWindow->CloseWindow();
    // The party's screen; it joins the party from the room it finds itself in.
    GetPvPManagerUI();
}

void lobby::HandOverMatch(bool localIsNewMaster) {
    const PvPGameMode* match = PvPGameMode::Instance();
    if (!match || !match->gameObject().activeInHierarchy()) return;
    engine::LogInfo("The PvP match gets a new master");
    if (localIsNewMaster)
        if (PlayerSpawner* spawner = PlayerSpawner::Instance()) spawner->RespawnAdditionalObjects();
}

PvPManagerUI* LobbyController::GetPvPManagerUI() {
    if (PvPManagerUI* screen = engine::FindObjectOfType<PvPManagerUI>(true)) return screen;
    engine::Transform* canvas = nullptr;
    if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->UICanvas)
        canvas = &ui->UICanvas->transform();
    engine::SceneObject* made =
        engine::App::Current().templates().Instantiate(PvPManagerUI::kTemplate, canvas);
    PvPManagerUI* screen = made ? made->GetComponent<PvPManagerUI>() : nullptr;
    if (!screen) engine::LogError("No PvP lobby screen can be made from 'PvPManagerUI'");
    return screen;
}
