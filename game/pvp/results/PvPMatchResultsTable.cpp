/*
 * Fills the results table and later leads the player from the match room back to the party screen.
 * Init stores the outcome in fields and builds the rows for the mode; it opens the window itself
 * only while the match is still running. ReturnSequence reads the same fields for the reward step,
 * so Init must have received the final result before the return starts.
 */
#include "game/pvp/results/PvPMatchResultsTable.hpp"

#include "engine/net/RoomService.hpp"
#include "engine/tasks/Waits.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "game/core/GameManager.hpp"
#include "game/guided/share/TemplateRows.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/pvp/results/PvPMatchResultsTableRow.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/menu/MainMenuWindow.hpp"

namespace {

void SetAllActive(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}

}  // namespace

void PvPMatchResultsTable::Init(const MatchRecords& scores, int32_t winner, PvPMode mode, bool matchOver,
                                int32_t localTeamId, const MatchPlayerInfo& localRecord,
                                const std::string& mvpUserId, PvPFinishMatchStatus status) {
    matchPlayerInfo = localRecord;
    pvpMode = mode;
    winnerTeamId = winner;
    isMatchOver = matchOver;
    // The finish status is taken only from a final call; a call during the match leaves the stored
    // one as it was.
    if (isMatchOver) {
        finishMatchStatus = status;
        if (Frame) Frame->SetAlpha(1.0f);
    }
    // AddRows compares each user with this field and passes on pvpMode, so both are set before any
    // row is built.
    mvpPlayerUserId = mvpUserId;
    if (EndGameButton) EndGameButton->SetActive(isMatchOver);
    SetAllActive(CloseButtons, !isMatchOver);
    // All groups go off first, so a table filled again for another mode does not keep the earlier
    // group on.
    for (const auto* group : {&DMGroup, &TDMGroup, &CTFGroup}) SetAllActive(*group, false);

    if (!IsTeamMode(mode)) {
        SetAllActive(DMGroup, true);
        if (RowsDM) {
            // Init can run many times in a match; without clearing, each call would add the rows
            // again.
            ClearChildren(RowsDM->transform());
            AddRows(OrderByKills(scores), *RowsDM);
            engine::ui::MarkLayoutForRebuild(*RowsDM);
        }
    } else {
        // A team mode other than TDM shows the CTF group, but both kinds use the same two row
        // containers.
        SetAllActive(mode == PvPMode::TDM ? TDMGroup : CTFGroup, true);
        MatchRecords own;
        MatchRecords other;
        // The records are split in sequence, so each side keeps the MVP score order. The local
        // team goes left whatever its id.
        for (const auto& entry : OrderByMVPScore(scores, mode))
            (entry.second.TeamId == localTeamId ? own : other).push_back(entry);
        if (LeftRowsTDM) {
            ClearChildren(LeftRowsTDM->transform());
            AddRows(own, *LeftRowsTDM);
            engine::ui::MarkLayoutForRebuild(*LeftRowsTDM);
        }
        if (RightRowsTDM) {
            ClearChildren(RightRowsTDM->transform());
            AddRows(other, *RightRowsTDM);
            engine::ui::MarkLayoutForRebuild(*RightRowsTDM);
        }
    }
    if (!isMatchOver) OpenWindow();
}

void PvPMatchResultsTable::AddRows(const MatchRecords& records, engine::ui::RectTransform& container) {
    for (const auto& [userId, record] : records)
        if (auto* row = InstantiateRow<PvPMatchResultsTableRow>(RowTemplate, container.transform()))
            row->Init(userId, record, false, pvpMode, userId == mvpPlayerUserId);
}

void PvPMatchResultsTable::Button_EndGame() {
    CloseWindow();
    ReturnToPvPManagerUI();
}

void PvPMatchResultsTable::ReturnToPvPManagerUI() {
    // A repeated request is ignored while the sequence runs, so the disconnect and the party
    // return are not started twice.
    if (return_.IsRunning()) return;
    return_ = StartRoutine(ReturnSequence());
}

// The order matters: the room must be left before the drop to the main menu, and the main menu
// must be open before it can be closed in favor of the PvP screen. The reward step comes after the
// return to the party.
engine::Routine PvPMatchResultsTable::ReturnSequence() {
    LobbyController::Disconnect(true, false);
    co_await engine::WaitUntil([] { return !engine::RoomService::Get().InRoom(); });
    if (Torvane::GameManager* game = Torvane::GameManager::Instance()) game->DropToMainMenu();
    co_await engine::WaitUntil([] {
        const BaseUIManager* ui = BaseUIManager::Instance();
        return ui && ui->MainMenuWindow && ui->MainMenuWindow->isOpen();
    });
    co_await engine::WaitForSeconds(0.5f);
    if (BaseUIManager* ui = BaseUIManager::Instance()) {
        if (ui->MainMenuWindow) ui->MainMenuWindow->CloseWindow();
        if (ui->BottomPanelWindow) ui->BottomPanelWindow->CloseWindow();
    }
    // An existing player is kept; the spawner is asked only when there is none.
    if (!Player::Instance())
        if (PlayerSpawner* spawner = PlayerSpawner::Instance()) spawner->Spawn();
    if (PvPManagerUI* screen = LobbyController::GetPvPManagerUI()) {
        screen->ReturnToParty();
        screen->StartRewardStep(pvpMode, finishMatchStatus, matchPlayerInfo, mvpPlayerUserId);
    }
    // Stays last, since this sequence is itself one of the component's routines.
    StopAllRoutines();
}
