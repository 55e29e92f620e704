/*
 * Drives the score panel during a match. Init sets the titles for the mode and opens the window,
 * which starts a clock routine that refreshes once a second until closing stops it. The scores are
 * instead rewritten on every update while the panel is open. Flag events switch one of two
 * indicators, chosen by comparing the team with the local player's.
 */
#include "game/pvp/results/PvPScorePanel.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/net/RoomService.hpp"
#include "engine/tasks/Waits.hpp"
#include "engine/text/TextFormat.hpp"
#include "game/pvp/PvPGameMode.hpp"

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void PvPScorePanel::Init(PvPMode mode, int32_t target) {
    const bool freeForAll = !IsTeamMode(mode);
    SetActive(MyFlag, false);
    SetActive(EnemyFlag, false);
    for (const auto& title : DMTitles) SetActive(title, freeForAll);
    for (const auto& title : TDMTitles) SetActive(title, !freeForAll);
    // A target of 0 or less leaves the target display untouched.
    if (target > 0) {
        SetActive(TargetBG, true);
        if (TargetText)
            TargetText->SetText(
                engine::FormatText(PvPGameMode::GetModeTargetText(mode), std::to_string(target)));
        // A hide still pending from an earlier Init would otherwise cut the new display short.
        StopRoutine(targetHide_);
        targetHide_ = StartRoutine(HideTargetLater());
    }
    OpenWindow();
}

engine::Routine PvPScorePanel::HideTargetLater() {
    co_await engine::WaitForSeconds(kTargetShowTime);
    SetActive(TargetBG, false);
}

engine::Ref<engine::SceneObject> PvPScorePanel::FlagOf(int32_t teamId) const {
    const PvPGameMode* match = PvPGameMode::Instance();
    // Without a match the local team counts as -1, so team 1, for example, gets the enemy flag.
    const int32_t localTeam = match ? match->GetTeamId(engine::RoomService::Get().localPlayer()) : -1;
    return teamId == localTeam ? MyFlag : EnemyFlag;
}

void PvPScorePanel::OnFlagCaptured(int32_t teamId) {
    SetActive(FlagOf(teamId), true);
}

void PvPScorePanel::OnFlagDropped(int32_t teamId) {
    SetActive(FlagOf(teamId), false);
}

std::string PvPScorePanel::FormatTime(int32_t seconds) {
    // Negative time shows as 00:00 and 125 seconds as 02:05. From 100 minutes on the minutes grow
    // wider; even the largest int32_t, 35791394:07, fits the buffer.
    const int32_t left = std::max(seconds, 0);
    char text[16];
    std::snprintf(text, sizeof(text), "%02d:%02d", left / 60, left % 60);
    return text;
}

void PvPScorePanel::OnOpen() {
    WindowPopup::OnOpen();
    // The handle is kept because the clock loop has no exit of its own and OnClose must stop it.
    if (TimerText) timer_ = StartRoutine(Timer());
}

void PvPScorePanel::OnClose() {
    WindowPopup::OnClose();
    StopRoutine(timer_);
    StopRoutine(targetHide_);
}

engine::Routine PvPScorePanel::Timer() {
    while (true) {
        // The match is looked up on each tick, so one that appears after the panel opened is
        // picked up without a restart.
        if (PvPGameMode* match = PvPGameMode::Instance(); match && TimerText)
            TimerText->SetText(FormatTime(match->GetRemainingTime()));
        co_await engine::WaitForSeconds(1.0f);
    }
}

void PvPScorePanel::Update() {
    if (!isOpen()) return;
    const PvPGameMode* match = PvPGameMode::Instance();
    if (!match) return;
    if (MyScoreText) MyScoreText->SetText(std::to_string(match->GetMyTeamScore()));
    if (EnemyScoreText) EnemyScoreText->SetText(std::to_string(match->GetEnemyTeamScore()));
}
