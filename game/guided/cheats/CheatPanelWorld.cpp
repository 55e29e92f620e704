/*
 * Drives the world from the panel: rain and thunder, sharks, the trader, passing transports and
 * travel to islands. Each button finds its manager, hands the request over and ends quietly if the
 * manager or the schedule it needs is not there. WithWeather and WithTransports hold that test for
 * the short handlers. The shark and trader buttons first check the rules of the current game, and
 * some of their outcomes are told to the player by a toast.
 */
#include "game/guided/cheats/CheatPanel.hpp"

#include <string>

#include "engine/core/Find.hpp"
#include "engine/text/TextFormat.hpp"
#include "game/core/GameManager.hpp"
#include "game/player/Player.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/trade/TradeDovoSchedule.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/world/EnemyManager.hpp"
#include "game/world/IslandManager.hpp"
#include "game/world/IslandRouteListFactory.hpp"
#include "game/world/Shark.hpp"
#include "game/world/TransportManager.hpp"
#include "game/world/WeatherManager.hpp"
#include "game/world/lostrafts/LostDovoSchedule.hpp"
#include "game/world/transport/BaseTransport.hpp"
#include "game/world/transport/IcebergShedule.hpp"

namespace {

// The closing toast of Button_ExecTradeDovo spells out 2 seconds in its text, so a change here
// needs the same change there.
constexpr float kTraderArrivesSeconds = 2.0f;
// Only the text of the refusal uses this number. The decision is made by PlayerHasRequiredLevel,
// so a change here alters the message alone.
constexpr int32_t kTraderLevel = 10;

void Toast(const std::string& text) {
    if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
        toasts->ShowMessage(text);
}

// Runs the action at once with a reference to the manager, or not at all. The action is called
// before this returns, so the reference need not outlive the call.
template <class Action>
void WithWeather(Action action) {
    if (WeatherManager* weather = WeatherManager::Instance()) action(*weather);
}

template <class Action>
void WithTransports(Action action) {
    if (TransportManager* transports = TransportManager::Instance()) action(*transports);
}

}  // namespace

void CheatPanel::Button_StartRain() {
    WithWeather([](WeatherManager& weather) { weather.RainStartEditor(); });
}

void CheatPanel::Button_StopRain() {
    WithWeather([](WeatherManager& weather) { weather.RainEndEditor(); });
}

void CheatPanel::Button_StartThunder() {
    WithWeather([](WeatherManager& weather) { weather.ThunderStartEditor(); });
}

void CheatPanel::Button_StopThunder() {
    WithWeather([](WeatherManager& weather) { weather.ThunderEndEditor(); });
}

void CheatPanel::Button_SharkAttack() {
    const SaveLoadManager* save = SaveLoadManager::Instance();
    if (!save) return;
    const ::SharkBehavior behavior = save->GameConfig.SharkBehavior;
    // Under these two settings the shark is not meant to attack, so the button respects the game's
    // configuration and does not force an attack.
    if (behavior == ::SharkBehavior::None || behavior == ::SharkBehavior::Harmless) return;
    if (Shark* shark = engine::FindObjectOfType<Shark>()) shark->ImitateSharkAttack();
}

void CheatPanel::Button_ResurectShark() {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    EnemyManager* enemies = EnemyManager::Instance();
    if (!game || !game->InGame() || !enemies) return;
    // A shark is brought back only when none is counted. With one or more present the button falls
    // through to the refusal below.
    if (enemies->GetCountEnemyType(EnemyManager::EnemyType::Shark) == 0) {
        enemies->ResurrectShark();
        return;
    }
    // A spawn timer that is still running is reset even though the request is refused; one at zero
    // or below is left alone.
    if (enemies->timerSpawnShark > 0.0f) enemies->ResetTimerSpawnShark();
    Toast("Cant resurect shark");
}

void CheatPanel::Button_KillShark() {
    const EnemyManager* enemies = EnemyManager::Instance();
    // The conditional yields null without a manager, so the single test covers both no manager and
    // no shark to pick.
    if (Shark* shark = enemies ? enemies->GetRandomShark() : nullptr) shark->DieShark();
}

void CheatPanel::Button_ExecTradeDovo() {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    // The island is tested before the level, so on an island the player sees that reason even when
    // the level is too low as well.
    if (game && game->IsIsland) return Toast("На острове нельзя вызывать торговца");
    const Player* local = Player::Instance();
    // Without a player or statistics the level counts as 1, and the check below decides on that.
    const int32_t level = local && local->Stats ? local->Stats->lvl : 1;
    if (!TransportManager::PlayerHasRequiredLevel(level))
        return Toast(engine::FormatText("Уровень игрока должен быть {0}+", std::to_string(kTraderLevel)));
    WithTransports([](TransportManager& transports) {
        // The schedule is told to bring the trader after the delay; nothing is spawned directly
        // here.
        if (transports.tradeDovoSchedule)
            transports.tradeDovoSchedule->SetSpawnTraderAfter(kTraderArrivesSeconds);
    });
    Toast("Trade raft приедет через 2 сек");
}

void CheatPanel::Button_SpawnLostDovo() {
    WithTransports([](TransportManager& transports) {
        if (transports.lostDovoSchedule) transports.lostDovoSchedule->SpawnLostDovo();
    });
}

void CheatPanel::Button_SpawnIceberg() {
    WithTransports([](TransportManager& transports) {
        if (transports.icebergSchedule) transports.icebergSchedule->Spawn();
    });
}

void CheatPanel::Button_SpawnShip() {
    WithTransports([](TransportManager& transports) { transports.Spawn(TransportType::Ship); });
}

void CheatPanel::Button_SpawnAirplane() {
    WithTransports([](TransportManager& transports) { transports.Spawn(TransportType::Airplane); });
}

void CheatPanel::Button_TravelRandomIsland() {
    // The random route is drawn inside the test, so no route is made when there is no island
    // manager.
    if (IslandManager* islands = IslandManager::Instance())
        islands->TryTravelIsland(IslandRouteListFactory::GetRandomIslandRouteList(false), true, -1);
}

void CheatPanel::Button_TravelToDovo() {
    if (IslandManager* islands = IslandManager::Instance()) islands->TryTravelDovo(true);
}
