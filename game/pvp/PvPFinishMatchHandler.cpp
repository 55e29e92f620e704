/*
 * Runs the end of a match as one timed routine. Init stores the result in the fields and starts
 * FinishSequence, which closes the match windows, shows the banner, plays the glory stage and then
 * leaves the results table up for a while. The windows are reached through the UI manager, which
 * is fetched again after a wait before it is used, since it can vanish in between. The stage is
 * held as a Ref and tested again for the same reason.
 */
#include "game/pvp/PvPFinishMatchHandler.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerCameraControl.hpp"
#include "game/pvp/PvPLastRoomInfo.hpp"
#include "game/pvp/death/PvPRespawnWindow.hpp"
#include "game/pvp/overlays/PvPAFKWarningPopup.hpp"
#include "game/pvp/previews/PvPFinishMatchPreviewPlayers.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace {

// Covers every player object on this client, not just the local one; a player lacking a controller
// or camera has only the other part switched.
void SetAllPlayerControls(bool active) {
    for (Player* player : TorvanePlayerManager::Players()) {
        if (!player) continue;
        if (player->fpsController) player->fpsController->gameObject().SetActive(active);
        if (player->cameraControll) player->cameraControll->SetEnabled(active);
    }
}

void SetMenuCameraRig(bool enabled) {
    if (Torvane::GameManager* game = Torvane::GameManager::Instance()) game->SetMenuCameraRigEnabled(enabled);
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The stage camera's pivot slides along its local x from `from` to `to` in half a second.
engine::Routine SlideCamera(engine::Ref<PvPFinishMatchPreviewPlayers> stage, float from, float to) {
    for (float t = 0.0f; t <= 5.0f && stage && stage->CameraContainer;) {
        t += 10.0f * engine::App::Current().time().deltaTime();
        engine::Vector3 at = stage->CameraContainer->localPosition();
        // Progress runs from 0 to 5, so sliding from -5 to 0 is at -2.5 when `t` is 2.5. The last
        // step can overshoot, as with 5.2 giving 0.2, and the clamp brings it back to 0. Taking
        // the min and max of the ends lets the slide run either way.
        at.x = std::clamp(from + (to - from) * t / 5.0f, std::min(from, to), std::max(from, to));
        stage->CameraContainer->SetLocalPosition(at);
        co_await engine::WaitForNextFrame();
    }
}

void CloseMatchWindows(BaseUIManager& ui) {
    if (IsOpen(ui.PauseWindow)) ui.PauseWindow->Button_Continue();
    SetActive(ui.hookProgressBar, false);
    // Hiding the bar does not empty it, so the fill is reset too and no old progress shows the
    // next time.
    if (ui.hookProgressBarImage) ui.hookProgressBarImage->SetFillAmount(0.0f);
    for (const engine::Ref<WindowPopup>& window :
         {engine::Ref<WindowPopup>(ui.PvPAFKWarningPopup), engine::Ref<WindowPopup>(ui.PvPMatchResultsTable),
          engine::Ref<WindowPopup>(ui.PvPRespawnWindow), engine::Ref<WindowPopup>(ui.BottomPanelWindow),
          engine::Ref<WindowPopup>(ui.InGameWindow)})
        CloseIfPresent(window);
    if (ui.DamageIndicator) ui.DamageIndicator->SetActiveAll(false);
    ui.DisabledAllBottomButtons();
}

}  // namespace

void PvPFinishMatchHandler::Init(int32_t winner, PvPMode matchMode, PvPFinishMatchStatus finishStatus,
                                 const MatchPlayerInfo& own, MatchRecords records, int32_t localTeam) {
    winnerTeamId = winner;
    mode = matchMode;
    status = finishStatus;
    ownRecord = own;
    scores = std::move(records);
    localTeamId = localTeam;
    // Started last, because the routine takes no arguments and reads the fields set above.
    StartRoutine(FinishSequence());
}

engine::Routine PvPFinishMatchHandler::FinishSequence() {
    PvPLastRoomInfo::Update("", "", 0);
    // A draw gets the same music as a defeat, since only Victory selects the other track.
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play(status == PvPFinishMatchStatus::Victory
                        ? z_SoundConst::Event::UI_PVP_BATTLE_ui_pvp_battle_win_music
                        : z_SoundConst::Event::UI_PVP_BATTLE_ui_pvp_battle_lose_music);
    // Found once here and handed to both the glory window and the results table, so the two name
    // the same player.
    mvpUserId = FindMVP(scores, mode);
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui) CloseMatchWindows(*ui);
    co_await engine::WaitForNextFrame();

    ui = BaseUIManager::Instance();
    if (!ui) co_return;
    engine::Ref<PvPFinishMatchPreviewPlayers> stage;
    if (ui->PvPFinishMatchMomentOfGlory) {
        ui->PvPFinishMatchMomentOfGlory->Init(scores, winnerTeamId, mvpUserId, mode, localTeamId);
        stage = ui->PvPFinishMatchMomentOfGlory->PreviewPlayers;
    }
    // The stage is set up before the banner but stays hidden until the banner time is over.
    if (stage) {
        SetActive(stage->Content, false);
        SetActive(stage->CanvasBG, false);
    }
    if (ui->PvPMatchResultsTable)
        ui->PvPMatchResultsTable->Init(scores, winnerTeamId, mode, true, localTeamId, ownRecord, mvpUserId,
                                       status);
    for (const engine::Ref<WindowPopup>& window :
         {engine::Ref<WindowPopup>(ui->PvPScorePanel), engine::Ref<WindowPopup>(ui->PvPKillerVictimWindow),
          engine::Ref<WindowPopup>(ui->PvPDamageIndicator), engine::Ref<WindowPopup>(ui->PvPCrosshair)})
        CloseIfPresent(window);
    ui->SetDefaultBuildingWindow();
    if (ui->PvPFinishMatchWindow) ui->PvPFinishMatchWindow->Init(status, mode);
    co_await engine::WaitForSeconds(kBannerSeconds);

    ui = BaseUIManager::Instance();
    if (!ui) co_return;
    CloseIfPresent(engine::Ref<WindowPopup>(ui->PvPFinishMatchWindow));
    // Controls are left alone while the banner shows and are cut only now, when the view passes to
    // the stage camera.
    SetAllPlayerControls(false);
    SetMenuCameraRig(false);
    // The countdown of 20 equals the 5 glory seconds plus the 15 table seconds; the two
    // half-second slides come on top. Change the three constants together.
    if (ui->PvPFinishMatchTopPanel) ui->PvPFinishMatchTopPanel->Init(status, kExitCountdown, mode);
    OpenIfPresent(engine::Ref<WindowPopup>(ui->PvPFinishMatchMomentOfGlory));
    if (stage) {
        SetActive(stage->Content, true);
        SetActive(stage->CanvasBG, true);
        co_await StartRoutine(SlideCamera(stage, -5.0f, 0.0f));
    }
    co_await engine::WaitForSeconds(kGlorySeconds);

    ui = BaseUIManager::Instance();
    if (!ui) co_return;
    OpenIfPresent(engine::Ref<WindowPopup>(ui->PvPMatchResultsTable));
    CloseIfPresent(engine::Ref<WindowPopup>(ui->PvPFinishMatchMomentOfGlory));
    SetMenuCameraRig(true);
    if (stage) {
        SetActive(stage->CanvasBG, false);
        // The pivot leaves on the side opposite to where it came in: it entered from -5 to 0 and
        // now goes on from 0 to 5. The stage is tested again afterwards because it can be
        // destroyed during the slide.
        co_await StartRoutine(SlideCamera(stage, 0.0f, 5.0f));
        if (stage && stage->CameraContainer) stage->CameraContainer->gameObject().SetActive(false);
    }
    if (stage) {
        for (const engine::Ref<engine::Transform>& point : stage->Points)
            if (point)
                for (engine::Transform* child : std::vector<engine::Transform*>(point->children()))
                    engine::Destroy(child->gameObject());
        engine::Destroy(stage->gameObject(), kTableSeconds);
    }
    co_await engine::WaitForSeconds(kTableSeconds);

    ui = BaseUIManager::Instance();
    // The player may have closed the table before its time ran out; the return to the PvP screen
    // is then not triggered a second time.
    if (ui && IsOpen(engine::Ref<WindowPopup>(ui->PvPMatchResultsTable)))
        ui->PvPMatchResultsTable->ReturnToPvPManagerUI();
    // The object was made for this one match end, so it removes itself with the sequence done.
    engine::Destroy(gameObject());
}
