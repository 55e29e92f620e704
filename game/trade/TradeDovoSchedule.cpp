/*
 * Decides frame by frame when the trader's raft sets out. A visit is scheduled either by the
 * player reaching the first visit level or by the arrival hour after enough days; both go through
 * SetSpawnTraderAfter, which starts a countdown. OnUpdate runs the countdown down and SendRaft
 * starts the raft. timeSpawnedSetup stays set from then until the raft reports its despawn, and
 * this keeps a second visit from being scheduled meanwhile.
 */
#include "game/trade/TradeDovoSchedule.hpp"

#include "engine/core/Transform.hpp"
#include "game/core/GameManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/trade/TradeShipDovo.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/IndicatorController.hpp"
#include "game/world/WeatherManager.hpp"

using Torvane::GameState;
using Torvane::UI::TradeDovoIndicator;

namespace {

// Null while the interface or its indicator controller does not exist, so callers test the result
// each time.
TradeDovoIndicator* Indicator() {
    BaseUIManager* ui = BaseUIManager::Instance();
    return ui && ui->IndicatorController ? ui->IndicatorController->TradeDovoIndicator.get() : nullptr;
}

void HideIndicator() {
    if (TradeDovoIndicator* indicator = Indicator()) indicator->SetIsActive(false);
}

// At sea, in survival, with a local player of level 10 or more.
bool VisitsAllowed() {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    const Player* player = Player::Instance();
    return game && !game->IsIsland && !game->IsCreativeMode && player && player->Stats &&
           player->Stats->GetPlayerLevel() >= TradeDovoSchedule::kFirstVisitLevel;
}

// The fraction is cut off: a cycle of 17.9 gives 17, so the arrival hour lasts until 18. Without
// weather the result is -1, which never equals the arrival hour.
int32_t WholeHour() {
    const WeatherManager* weather = WeatherManager::Instance();
    return weather ? static_cast<int32_t>(weather->cycle) : -1;
}

int32_t DayCount() {
    const WeatherManager* weather = WeatherManager::Instance();
    return weather ? weather->days : 0;
}

}  // namespace

void TradeDovoSchedule::Awake() {
    CheckTimeEnterApp();
    CharacterStats::PlayerLevelChanged().Subscribe(this, &TradeDovoSchedule::OnPlayerLevelChanged);
    SaveLoadManager::GameStartedLoaded().Subscribe(this, &TradeDovoSchedule::GameStartedLoaded);
}

void TradeDovoSchedule::Start() {
    // After the hour check, and once the scene has set the raft: a raft moored in the file stays
    // at any hour.
    Load().Forget();
}

void TradeDovoSchedule::OnDestroy() {
    CharacterStats::PlayerLevelChanged().Unsubscribe(this, &TradeDovoSchedule::OnPlayerLevelChanged);
    SaveLoadManager::GameStartedLoaded().Unsubscribe(this, &TradeDovoSchedule::GameStartedLoaded);
}

// At 16.5 the whole hour is 16, so the raft and any countdown are cleared; from 17.0 up to 18 they
// are left alone.
void TradeDovoSchedule::CheckTimeEnterApp() {
    if (WholeHour() != kArrivalHour) DespawnTradeDovo();
}

void TradeDovoSchedule::OnUpdate(float deltaTime) {
    // Only the indicator is hidden here. A running countdown keeps its value and goes on once
    // visits are allowed again.
    if (!VisitsAllowed()) {
        HideIndicator();
        return;
    }
    // No null check is needed, because VisitsAllowed has already required a game manager.
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    // The countdown stands still in any other game state, such as an open dialog window.
    if (game->gameState() != GameState::InGame && game->gameState() != GameState::CheatPanel) return;
    // While a visit is under way this branch always returns, so the day and hour test below is not
    // reached.
    if (timeSpawnedSetup) {
        if (!timerSpawnStarted) return;
        if (timerSpawn > 0.0f) {
            timerSpawn -= deltaTime;
            if (TradeDovoIndicator* indicator = Indicator()) indicator->UpdateTime(timerSpawn);
            return;
        }
        timerSpawn = 0.0f;
        timerSpawnStarted = false;
        // The flag keeps a countdown restarted during a visit from sending the raft a second time.
        if (!spawned) SendRaft();
        return;
    }
    // A raft that set out on day 3 may come again from day 5, since 5 - 3 = 2; on day 4 it may
    // not. SendRaft stamps the new day, so a raft gone again within the same hour does not return
    // at once.
    if (tradeShipDovo && WholeHour() == kArrivalHour &&
        DayCount() - tradeShipDovo->dayOfGameSpawned >= kDaysBetweenVisits) {
        SetSpawnTraderAfter(kArrivalDelay);
        return;
    }
    HideIndicator();
}

// Runs once the countdown is over. The day is stamped at departure, so the wait between visits
// counts from here and not from the despawn. The callback clears the schedule's flags when the
// raft is gone.
void TradeDovoSchedule::SendRaft() {
    if (TradeDovoIndicator* indicator = Indicator()) {
        indicator->StartStep2();
        indicator->SetVisibleTimer(false);
    }
    spawned = true;
    if (!tradeShipDovo) return;
    tradeShipDovo->dayOfGameSpawned = DayCount();
    tradeShipDovo->SetDespawnedCallback([this] { OnRaftDespawned(); });
    tradeShipDovo->StartMovement();
    if (TradeDovoIndicator* indicator = Indicator()) indicator->target = tradeShipDovo->transform();
}

// A repeated call starts the countdown over with the new time.
void TradeDovoSchedule::SetSpawnTraderAfter(float spawnedTime) {
    timeSpawnedSetup = true;
    timerSpawnStarted = true;
    timerSpawn = spawnedTime;
    if (TradeDovoIndicator* indicator = Indicator()) {
        indicator->SetIsActive(true);
        indicator->SetVisibleTimer(true);
    }
}

void TradeDovoSchedule::OnPlayerLevelChanged(int32_t level) {
    // Guests leave the scheduling to the master; outside a room the check passes.
    if (LobbyController::InRoom() && !LobbyController::IsMasterClient()) return;
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    if (game && (game->IsIsland || game->IsCreativeMode)) return;
    // Tested for equality, so level-ups beyond the first visit level do not schedule further
    // visits.
    if (level == kFirstVisitLevel && Player::Instance()) SetSpawnTraderAfter(kArrivalDelay);
}

// The raft is stored first because Load returns at once without one.
void TradeDovoSchedule::SetTradeShipDovo(TradeShipDovo& raft) {
    tradeShipDovo = raft;
    Load().Forget();
}

// The old raft and countdown are cleared before the current slot's file is read, so nothing of the
// previous game carries over into it.
void TradeDovoSchedule::ReloadGame() {
    DespawnTradeDovo();
    Load().Forget();
}

// An idle raft is not despawned again. The fields are reset here too, since with an idle or absent
// raft no despawn takes place.
void TradeDovoSchedule::DespawnTradeDovo() {
    if (tradeShipDovo && tradeShipDovo->currentState != TradeShipDovoState::None) tradeShipDovo->Despawn();
    timeSpawnedSetup = false;
    timerSpawn = 0.0f;
    timerSpawnStarted = false;
    spawned = false;
    HideIndicator();
}

// Runs as the raft's despawn callback and frees the schedule for the next visit. The indicator
// lets go of the raft's transform as well.
void TradeDovoSchedule::OnRaftDespawned() {
    timeSpawnedSetup = false;
    timerSpawn = 0.0f;
    timerSpawnStarted = false;
    spawned = false;
    if (TradeDovoIndicator* indicator = Indicator()) {
        indicator->SetIsActive(false);
        indicator->target = nullptr;
    }
}
