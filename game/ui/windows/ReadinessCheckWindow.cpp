/*
 * Runs a readiness vote among the room's players. The initiator's window counts acceptances in
 * `playersAccepted` and, once they reach the room's player count, runs `OnSuccess` and closes. An
 * invited player's window shows the invitation first and the same marks after accepting. Local
 * choices go to the others through `SendFromLocalPlayer`. Opening starts the countdown; closing
 * stops both routines and empties the list, so that the next check counts afresh.
 */
#include "game/ui/windows/ReadinessCheckWindow.hpp"

#include <array>
#include <cmath>
#include <cstdio>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/tasks/Waits.hpp"
#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameManager.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/RoomPlayers.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"

namespace {

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Without a game manager this counts as not on an island, so the invitation takes the
// `ReadinessCheckInviteToIslandDescription` text.
bool OnIsland() {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    return game && game->IsIsland;
}

std::string CharacterName(const Player& player) {
    const CustomizationPlayer* look = player.CurrentCustomizationPlayer();
    return look ? look->playerName : std::string();
}

// "mm:ss" of whole minutes and seconds.
std::string Clock(float seconds) {
    std::array<char, 16> text{};
    // Fractions are dropped: 65.9 gives 1 whole minute and 5 whole seconds, shown as "01:05".
    std::snprintf(text.data(), text.size(), "%02d:%02d", static_cast<int>(std::floor(seconds / 60.0f)),
                  static_cast<int>(std::floor(std::fmod(seconds, 60.0f))));
    return text.data();
}

}  // namespace

ReadinessCheckWindow* ReadinessCheckWindow::Of(BaseUIManager* ui) {
    return ui ? dynamic_cast<ReadinessCheckWindow*>(ui->ReadinessCheckPopup.get()) : nullptr;
}

void ReadinessCheckWindow::OpenIfClosed() {
    if (!IsOpenWindow()) OpenWindow();
}

void ReadinessCheckWindow::SendFromLocalPlayer(const char* method) {
    const Player* local = Player::Instance();
    if (local && local->AdditionalRPCs) local->AdditionalRPCs->SendReadinessCheck(method);
}

void ReadinessCheckWindow::ShowWaitGroup(bool sendInvite) {
    SetShown(WaitGroup, true);
    SetShown(InviteGroup, false);
    if (sendInvite) {
        Player* local = Player::Instance();
        // Must be set before `AcceptedBy`, which checks for completion only where `LocalInitiator`
        // is set. The initiator's own entry counts towards the total.
        LocalInitiator = local;
        if (local) AcceptedBy(*local);
        SendFromLocalPlayer("RPC_ReadinessCheckInvite");
    }
    OpenIfClosed();
}

void ReadinessCheckWindow::ShowInviteGroup(Player& initiator) {
    SetShown(WaitGroup, false);
    SetShown(InviteGroup, true);
    const char* key = OnIsland() ? "IslandRouteListData/ReadinessCheckInviteToDovoDescription"
                                 : "IslandRouteListData/ReadinessCheckInviteToIslandDescription";
    if (InviteDescription) {
        const std::array<std::string, 1> name{CharacterName(initiator)};
        InviteDescription->SetText(engine::FormatText(engine::Localization::Current().GetText(key), name));
    }
    OpenIfClosed();
    // The initiator counts as accepted here too, so the invited player finds that mark already
    // filled on reaching the waiting view.
    AcceptedBy(initiator);
}

void ReadinessCheckWindow::AcceptedBy(Player& player) {
    playersAccepted.emplace_back(player);
    UpdateWaitView(false);
    // In an invited player's window the method ends here, with the marks redrawn. In the
    // initiator's window of a three-player room, the own entry makes 1 and two more acceptances
    // complete the check.
    if (!LocalInitiator || static_cast<int32_t>(playersAccepted.size()) < RoomPlayerCount()) return;
    if (OnSuccess) OnSuccess();
    CloseWindow();
}

void ReadinessCheckWindow::ShowCancel() {
    UpdateWaitView(true);
    // A second refusal restarts the delay instead of leaving two closings pending.
    StopRoutine(delayedClose_);
    delayedClose_ = StartRoutine(CloseLaterCor());
}

engine::Routine ReadinessCheckWindow::CloseLaterCor() {
    co_await engine::WaitForSeconds(kCanceledCloseSeconds);
    CloseWindow();
}

void ReadinessCheckWindow::Button_Accept() {
    if (Player* local = Player::Instance()) AcceptedBy(*local);
    SendFromLocalPlayer("RPC_ReadinessCheckAccept");
    ShowWaitGroup(false);
}

void ReadinessCheckWindow::Button_Cancel() {
    CloseWindow();
    SendFromLocalPlayer("RPC_ReadinessCheckCancel");
}

void ReadinessCheckWindow::UpdateWaitView(bool canceled) {
    for (const engine::Ref<engine::SceneObject>& mark : marks_)
        if (mark) engine::Destroy(*mark);
    marks_.clear();
    if (!WaitCheckMarksContainer) return;
    const auto accepted = static_cast<int32_t>(playersAccepted.size());
    const int32_t players = RoomPlayerCount();
    for (int32_t i = 0; i < players; ++i) {
        // With 4 players, 2 acceptances and a refusal, indices 0 and 1 are accepted, 2 is canceled
        // and 3 is empty. The canceled mark tells that somebody refused, not who.
        const std::string& kind = i < accepted
                                      ? CheckMarkAccepted
                                      : (i == accepted && canceled ? CheckMarkCanceled : CheckMarkEmpty);
        if (engine::SceneObject* mark =
                engine::App::Current().templates().Instantiate(kind, WaitCheckMarksContainer.get()))
            marks_.emplace_back(*mark);
    }
}

void ReadinessCheckWindow::OnOpen() {
    WindowPopup::OnOpen();
    // A countdown still running would lower `TimeLeft` alongside the new one, so it is stopped
    // first.
    StopRoutine(timer_);
    timer_ = StartRoutine(TimerCor());
}

engine::Routine ReadinessCheckWindow::TimerCor() {
    // The text runs from "00:30" down to "00:01"; after one more second the loop ends and the
    // window closes, so "00:00" is not shown.
    TimeLeft = kWaitSeconds;
    while (TimeLeft > 0.0f) {
        if (WaitTimer) WaitTimer->SetText(Clock(TimeLeft));
        TimeLeft -= 1.0f;
        co_await engine::WaitForSeconds(1.0f);
    }
    CloseWindow();
}

void ReadinessCheckWindow::OnClose() {
    WindowPopup::OnClose();
    StopRoutine(timer_);
    StopRoutine(delayedClose_);
    playersAccepted.clear();
    // Left set, it would make this window act as the initiator's when another player starts the
    // next check, and run `OnSuccess` here.
    LocalInitiator.Reset();
}
