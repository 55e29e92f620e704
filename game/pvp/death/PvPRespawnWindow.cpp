/*
 * Takes the player from his death to his respawn in a chain of routines. Opening the window hides
 * the match interface and starts ShowKillerSequence, which shows the killer camera and the corpse
 * and then starts two routines side by side: RespawnSequence, which ends the wait, and
 * CheckSpectatingPlayer, which keeps a living player in view. Both work on lastPlayer, the player
 * now watched. StopSpectating must run before Respawn, and OnClose stops whatever routine still
 * runs.
 */
#include "game/pvp/death/PvPRespawnWindow.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/tasks/Waits.hpp"
#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/network/PlayerNickNameNameplate.hpp"
#include "game/network/chat/ChatManager.hpp"
#include "game/player/MainMenuLookAtPoint.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/pvp/death/PvPCameraKillerDemonstration.hpp"
#include "game/pvp/death/PvPSpectatingCursor.hpp"
#include "game/pvp/death/PvPSpectatorObjects.hpp"
#include "game/pvp/overlays/PvPCrosshair.hpp"
#include "game/pvp/overlays/PvPDamageIndicator.hpp"
#include "game/pvp/views/PvPPlayerNameplate.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/slots/SlotSounds.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace {

void SetMenuCameraEnabled(bool enabled) {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    if (game && game->MainMenuLookAtPoint) game->MainMenuLookAtPoint->SetEnabled(enabled);
}

// A player without Stats counts as living, so he can still be picked for spectating.
bool IsDead(const Player& player) {
    return player.Stats && player.Stats->IsDead();
}

void SetActive(const engine::Ref<engine::Transform>& anchor, bool active) {
    if (anchor) anchor->gameObject().SetActive(active);
}

const std::string kCloneSuffix = "(Clone)";

// The name of the template an object was made from.
std::string TemplateNameOf(const engine::SceneObject& object) {
    // "Soldier(Clone)" gives "Soldier": the last seven characters match the suffix and are cut. A
    // name that is only the suffix, or lacks it, comes back whole.
    const std::string& name = object.name();
    const bool clone =
        name.size() > kCloneSuffix.size() &&
        name.compare(name.size() - kCloneSuffix.size(), kCloneSuffix.size(), kCloneSuffix) == 0;
    return clone ? name.substr(0, name.size() - kCloneSuffix.size()) : name;
}

}  // namespace

void PvPRespawnWindow::OnOpen() {
    WindowPopup::OnOpen();
    ShowKillerLine();
    if (Player* player = Player::Instance()) {
        if (player->Stats) player->Stats->LastDamageType = AbstractDamagable::DamageType::None;
        if (player->fpsController) player->fpsController->gameObject().SetActive(false);
        if (player->cameraControll) {
            // ChangeCamera also leads out of first person in Test_RespawnSequence, so it is called
            // here only when the view is not already first person. The switch comes before the
            // camera control is turned off.
            if (!player->cameraControll->IsFPSCamera()) player->cameraControll->ChangeCamera();
            player->cameraControll->SetActive(false);
        }
    }
    if (BaseUIManager* ui = BaseUIManager::Instance()) {
        CloseIfPresent(ui->PauseWindow);
        CloseIfPresent(ui->PvPMatchResultsTable);
        CloseIfPresent(ui->BottomPanelWindow);
        CloseIfPresent(ui->InGameWindow);
        if (ui->DamageIndicator) ui->DamageIndicator->SetActiveAll(false);
        // These two are opened again in OnClose; the windows closed above are not.
        CloseIfPresent(ui->PvPDamageIndicator);
        CloseIfPresent(ui->PvPCrosshair);
        ui->DisabledAllBottomButtons();
    }
    if (AudioManager* audio = AudioManager::Instance())
        audio->Stop(z_SoundConst::Event::Music_battle_music, engine::StopMode::AllowFadeout);
    if (ChatManager* chat = ChatManager::Instance()) chat->OnPlayerDied();
    if (Nameplate) Nameplate->gameObject().SetActive(false);
    StartRoutine(ShowKillerSequence());
}

void PvPRespawnWindow::ShowKillerLine() {
    const PvPGameMode* match = PvPGameMode::Instance();
    const std::string killer = match ? match->GetKillerName() : std::string();
    // With no match or no known killer the name is empty: the container is hidden and the text
    // keeps its old value.
    if (KillerContainer) KillerContainer->SetActive(!killer.empty());
    if (KillerText && !killer.empty())
        KillerText->SetText(
            engine::FormatText(engine::Localization::Current().GetText("PvP/Battle/YourKillerName"), killer));
}

void PvPRespawnWindow::OnClose() {
    WindowPopup::OnClose();
    availablePlayersForSpectating.clear();
    if (BaseUIManager* ui = BaseUIManager::Instance()) {
        OpenIfPresent(ui->PvPDamageIndicator);
        OpenIfPresent(ui->PvPCrosshair);
    }
    if (KillerContainer) KillerContainer->SetActive(false);
    PlayerNickNameNameplate::SetLocalCamera(nullptr);
    StopAllRoutines();
}

engine::Routine PvPRespawnWindow::ShowKillerSequence() {
    SetMenuCameraEnabled(false);
    const PvPGameMode* match = PvPGameMode::Instance();
    Player* killer = match ? match->GetKillerPlayer() : nullptr;
    const Player* local = Player::Instance();
    // Without a local controller the killer camera starts at the world origin.
    const engine::Vector3 spot =
        local && local->fpsController ? local->fpsController->transform().position() : engine::Vector3(0.0f);
    engine::SceneObject* camera =
        engine::App::Current().templates().Instantiate(KillerCameraTemplate, spot, engine::kIdentityRotation);
    PvPCameraKillerDemonstration* demonstration =
        camera ? camera->GetComponent<PvPCameraKillerDemonstration>() : nullptr;
    if (demonstration) demonstration->Init(killer);
    co_await engine::WaitForNextFrame();

    if (engine::SceneObject* corpse = SpawnCorpse()) engine::Destroy(*corpse, kKillerCameraTime);
    if (TimerText) TimerText->SetText("");
    if (camera) engine::Destroy(*camera, kKillerCameraTime);
    co_await engine::WaitForNextFrame();

    if (demonstration && demonstration->Camera)
        PlayerNickNameNameplate::SetLocalCamera(&demonstration->Camera->transform());
    co_await engine::WaitForSeconds(kKillerCameraTime);

    SetMenuCameraEnabled(true);
    // RespawnSequence waits a second before it acts, so the list below is filled by then, and the
    // respawn comes even when there is nobody to watch.
    StartRoutine(RespawnSequence());
    availablePlayersForSpectating.clear();
    if (const PvPGameMode* mode = PvPGameMode::Instance())
        for (Player* player : mode->GetAvailablePlayersForSpectating())
            if (player) availablePlayersForSpectating.emplace_back(*player);
    if (!availablePlayersForSpectating.empty()) StartRoutine(CheckSpectatingPlayer());
}

engine::Routine PvPRespawnWindow::RespawnSequence() {
    co_await engine::WaitForSeconds(kSpectatingTime);
    // The watched player must get his third-person body back before the local player returns;
    // Respawn does not do it.
    StopSpectating();
    Respawn();
}

engine::Routine PvPRespawnWindow::CheckSpectatingPlayer() {
    // The first pass picks a player at once; later ones, half a second apart, move on only if he
    // is dead or the reference is empty. The loop has no exit of its own and ends with
    // StopAllRoutines in OnClose.
    while (true) {
        if (!lastPlayer || IsDead(*lastPlayer)) NextPlayer();
        co_await engine::WaitForSeconds(kSpectatingCheckInterval);
    }
}

void PvPRespawnWindow::Button_NextPlayer() {
    Torvane::UI::Slots::PlayUiClick();
    NextPlayer();
}

void PvPRespawnWindow::Button_PreviousPlayer() {
    Torvane::UI::Slots::PlayUiClick();
    PreviousPlayer();
}

void PvPRespawnWindow::NextPlayer() {
    MoveSpectating(1);
}

void PvPRespawnWindow::PreviousPlayer() {
    MoveSpectating(-1);
}

// StopSpectating runs before the pick, so when nobody in the list is alive the menu camera is left
// on and lastPlayer empty. PickSpectated changes lastPlayerIndex through its reference, leaving it
// at the entry to try next. With three players, the cursor at 0 and step 1, a dead player 0 is
// passed over, player 1 is taken and the cursor stands at 2.
void PvPRespawnWindow::MoveSpectating(int32_t step) {
    if (availablePlayersForSpectating.empty()) return;
    StopSpectating();
    const int32_t picked =
        PickSpectated(availablePlayersForSpectating.size(), lastPlayerIndex, step, [this](size_t index) {
            const engine::Ref<Player>& player = availablePlayersForSpectating[index];
            return player && !IsDead(*player);
        });
    if (picked >= 0) StartSpectating(availablePlayersForSpectating[static_cast<size_t>(picked)].get());
}

void PvPRespawnWindow::StartSpectating(Player* player) {
    if (!player) return;
    // Kept because StopSpectating relies on it to reverse what is done here to the watched player:
    // the spectator objects, the body's parent and the two anchors.
    lastPlayer = *player;
    if (auto* spectator = player->GetComponent<PvPSpectatorObjects>()) spectator->SetActive(true);
    if (player->cameraControll) player->cameraControll->SetActive(true);
    player->ReparentToFirstPerson(player->SexPlayerType);
    SetActive(player->pointSpawnMale, false);
    SetActive(player->pointSpawnFemale, false);
    if (Nameplate) {
        const auto* view = player->GetComponent<engine::NetworkView>();
        const engine::RoomPlayer* owner = view ? view->owner() : nullptr;
        Nameplate->Init(owner ? owner->userId : std::string());
        Nameplate->gameObject().SetActive(true);
    }
    if (player->fpsController) PlayerNickNameNameplate::SetLocalCamera(&player->fpsController->transform());
    SetMenuCameraEnabled(false);
}

// May be called with nobody watched: the menu camera and the nameplate are still set, and the
// player's part is skipped. lastPlayerIndex is kept, so the next pick goes on from there.
void PvPRespawnWindow::StopSpectating() {
    SetMenuCameraEnabled(true);
    if (lastPlayer) {
        SetActive(lastPlayer->pointSpawnMale, true);
        SetActive(lastPlayer->pointSpawnFemale, true);
        lastPlayer->ReparentToThirdPerson(lastPlayer->SexPlayerType);
        if (auto* spectator = lastPlayer->GetComponent<PvPSpectatorObjects>()) spectator->SetActive(false);
    }
    lastPlayer = {};
    if (Nameplate) Nameplate->gameObject().SetActive(false);
}

void PvPRespawnWindow::Respawn() {
    Player* player = Player::Instance();
    if (!player) {
        engine::LogError("Respawning needs the local player", this);
        CloseWindow();
        return;
    }
    player->ResetPlayer();
    if (player->Stats) player->Stats->OnRespawn();
    if (player->Inventory) {
        // The room's items are added after the reset, so that the reset cannot clear them, and the
        // bottom panel is redrawn only when both are done.
        player->Inventory->ResetPlayerInventory();
        player->Inventory->AddPvpRoomItems();
    }
    if (player->armsAnimator) player->armsAnimator->ResetParams();
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->BottomPanelWindow) ui->BottomPanelWindow->UpdateViewAllSlots();
    const PvPGameMode* match = PvPGameMode::Instance();
    const engine::Transform* spawn =
        match ? match->GetSpawnPoint(engine::RoomService::Get().localPlayer()) : nullptr;
    PlayerSpawner* spawner = PlayerSpawner::Instance();
    // The point is raised by one unit: a spawn at height 2 puts the player at 3. With no match,
    // spawn point or spawner, a warning is logged and the window still closes.
    if (spawn && spawner)
        spawner->SpawnPlayerImmidiatly(spawn->position() + engine::Vector3(0.0f, kSpawnHeight, 0.0f),
                                       spawn->rotation());
    else
        engine::LogWarning("Respawning found no spawn point", this);
    CloseWindow();
}

engine::SceneObject* PvPRespawnWindow::SpawnCorpse() {
    const Player* player = Player::Instance();
    CustomizationPlayer* body = player ? player->CurrentCustomizationPlayer() : nullptr;
    if (!body) return nullptr;
    const engine::Transform& from = body->transform();
    const std::string name = TemplateNameOf(body->gameObject());
    engine::TemplateRegistry& templates = engine::App::Current().templates();
    engine::SceneObject* copy =
        templates.Has(name) ? templates.Instantiate(name, from.position(), from.rotation()) : nullptr;
    if (!copy) {
        engine::LogWarning("The corpse has no template '" + name + "'", this);
        return nullptr;
    }
    CustomizationPlayer* model = copy->GetComponent<CustomizationPlayer>();
    if (model) {
        const SelectedIndexes look = body->GetSelectedIndexes();
        // Set before the look is copied, so the model does not replace that look with its own when
        // it starts.
        model->updatePlayerModelViewOnStart = false;
        model->UpdatePlayerModel_new(body->playerName, look.skinColor, look.skinModels, look.skinColorModels);
        if (model->animator) model->animator->SetBool("IsDead", true);
    }
    // Lowers the corpse by one unit along its own up axis: an upright one at height 5 ends at 4.
    copy->transform().SetPosition(copy->transform().position() - copy->transform().up());
    for (size_t i = 0; i < copy->transform().childCount(); ++i)
        copy->transform().GetChild(i).gameObject().SetActive(true);
    return copy;
}

// Runs only the last part, with no killer camera and no list of players, after leaving first
// person.
void PvPRespawnWindow::Test_RespawnSequence() {
    const Player* player = Player::Instance();
    if (player && player->cameraControll && player->cameraControll->IsFPSCamera())
        player->cameraControll->ChangeCamera();
    StartRoutine(RespawnSequence());
}
