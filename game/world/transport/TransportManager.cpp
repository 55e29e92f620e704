/*
 * Decides when a transport passes the raft. Update first runs the three schedules, then, if no
 * listed transport but the iceberg is moving and the saved pause is over, draws a type for the
 * current day-cycle window and waits a random delay before starting it. The despawn callback
 * clears the draw, while lastWindowTimeIndex stops a window from being used twice in a row. In a
 * room only the master does this, and when its player spawns it puts network-made transports in
 * place of the listed ones, sharing them with the schedules.
 */
#include "game/world/TransportManager.hpp"

#include <map>

#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Random.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/core/GameManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/trade/TradeDovoSchedule.hpp"
#include "game/trade/TradeShipDovo.hpp"
#include "game/world/WeatherManager.hpp"
#include "game/world/lostrafts/LostDovoSchedule.hpp"
#include "game/world/transport/AirPlane.hpp"
#include "game/world/transport/AirplaneDropSpawner.hpp"
#include "game/world/transport/BaseTransport.hpp"
#include "game/world/transport/IcebergShedule.hpp"
#include "game/world/transport/TransportDropPickable.hpp"
#include "game/world/transport/TransportWorld.hpp"
#include "game/world/transport/Trauler.hpp"

namespace Torvane::AI::Transport {

namespace {

// A view id above 0 marks a transport known to the network; ClearNetTransport hands only these to
// RoomService.
bool IsNetworkObject(const BaseTransport& transport) {
    return transport.NetViewId() > 0;
}

}  // namespace

// The manager that starts last stays. It has each other manager save its trade schedule before
// destroying it, and drops the cached instance so that it cannot go on naming a destroyed one.
void TransportManager::Start() {
    for (TransportManager* other : engine::FindObjectsOfType<TransportManager>()) {
        if (other == this) continue;
        if (other->tradeDovoSchedule) other->tradeDovoSchedule->Save();
        engine::Destroy(other->gameObject());
    }
    SetHasInstanceCached(false);
    // A player who spawned before this manager subscribed raised the event unheard, so the handler
    // is run for them here.
    if (Player* player = Player::Instance()) OnPlayerSpawn(*player);
}

void TransportManager::OnEnable() {
    // Looking the spawner up without creating it keeps enabling and disabling from bringing one
    // into being just to change a subscription.
    if (PlayerSpawner* spawner = PlayerSpawner::InstanceWithoutCreating())
        spawner->OnPlayerSpawn.Subscribe(this, &TransportManager::OnPlayerSpawn);
}

void TransportManager::OnDisable() {
    if (PlayerSpawner* spawner = PlayerSpawner::InstanceWithoutCreating())
        spawner->OnPlayerSpawn.Unsubscribe(this, &TransportManager::OnPlayerSpawn);
}

void TransportManager::OnDestroy() {
    ClearNetTransport();
}

void TransportManager::OnPlayerSpawn(Player&) {
    // A PvP room returns before OnStart, so no weights are built here.
    if (LobbyController::IsPvPRoom()) return;
    if (LobbyController::InRoom() && LobbyController::IsMasterClient()) {
        // The earlier network copies go first; otherwise each new spawn of the master's player
        // would add another set to the room.
        ClearNetTransport();
        const PlayerSpawner* spawner = PlayerSpawner::InstanceWithoutCreating();
        for (const std::string& name :
             spawner ? spawner->NetTransportTemplates : std::vector<std::string>{}) {
            engine::SceneObject* made =
                engine::RoomService::Get().Instantiate(name, engine::vec3::zero, engine::kIdentityRotation);
            BaseTransport* transport = made ? made->GetComponent<BaseTransport>() : nullptr;
            if (!transport) {
                engine::LogError("The transport template \"" + name + "\" makes no transport");
                continue;
            }
            // The copy waits hidden until a passage activates it, as
            // SidewaysTransport::StartMovement does.
            transport->SetActive(false);
            if (transport->type == ::TransportType::Iceberg && icebergSchedule)
                icebergSchedule->SetIceberg(*transport);
            if (auto* raft = dynamic_cast<TradeShipDovo*>(transport); raft && tradeDovoSchedule)
                tradeDovoSchedule->SetTradeShipDovo(*raft);
            // Each entry of this type now points to the network copy. The transport it held is
            // hidden first, so the two are not seen side by side; if two templates make the same
            // type, the later one stays.
            for (PValueTransportSpawn& entry : allTransport) {
                if (entry.TransportType != transport->type) continue;
                if (entry.Transport) entry.Transport->SetActive(false);
                entry.Transport = transport;
            }
        }
    }
    OnStart();
}

void TransportManager::OnStart() {
    if (tradeDovoSchedule) tradeDovoSchedule->ResetSpawned();
    if (icebergSchedule) icebergSchedule->ResetSpawned();
    lastWindowTimeIndex = -1;
    std::map<::TransportType, int32_t> weights;
    // Weights are keyed by type, so a type listed twice takes the later spawnRate rather than the
    // sum.
    for (const PValueTransportSpawn& entry : allTransport) weights[entry.TransportType] = entry.spawnRate;
    pValueTransportSpawnsWeight.emplace(weights);
}

void TransportManager::ClearNetTransport() {
    // Only the master instantiates these transports, so only the master destroys them; elsewhere
    // this does nothing.
    if (!LobbyController::InRoom() || !LobbyController::IsMasterClient()) return;
    for (PValueTransportSpawn& entry : allTransport)
        if (entry.Transport && IsNetworkObject(*entry.Transport))
            engine::RoomService::Get().Destroy(entry.Transport->gameObject());
    // The schedules are checked on their own because allTransport may hold no entry for their
    // types.
    if (icebergSchedule && icebergSchedule->Iceberg && IsNetworkObject(*icebergSchedule->Iceberg))
        engine::RoomService::Get().Destroy(icebergSchedule->Iceberg->gameObject());
    if (tradeDovoSchedule && tradeDovoSchedule->tradeShipDovo &&
        IsNetworkObject(*tradeDovoSchedule->tradeShipDovo))
        engine::RoomService::Get().Destroy(tradeDovoSchedule->tradeShipDovo->gameObject());
}

void TransportManager::OnContinueSaveGame() {
    // Forgetting the last window lets the current one be drawn again.
    lastWindowTimeIndex = -1;
    if (tradeDovoSchedule) tradeDovoSchedule->ReloadGame();
    if (lostDovoSchedule) lostDovoSchedule->ReloadGame();
}

void TransportManager::OnStartTravelScene() {
    if (lostDovoSchedule) lostDovoSchedule->OnStartTravelScene();
}

void TransportManager::DisableTradeDovo() {
    lastWindowTimeIndex = -1;
    if (tradeDovoSchedule) tradeDovoSchedule->DespawnTradeDovo();
}

// Outside a room the local game is in charge; inside one, a single peer must be, or each would
// launch transports of its own.
bool TransportManager::RunsSchedules() {
    return !LobbyController::InRoom() || LobbyController::IsMasterClient();
}

bool TransportManager::MayChooseTransport() const {
    const GameManager* game = GameManager::Instance();
    const Player* player = Player::Instance();
    if (!game || game->IsIsland || game->IsCreativeMode || !player) return false;
    if (!player->Stats || !PlayerHasRequiredLevel(player->Stats->GetPlayerLevel())) return false;
    const GameState state = game->gameState();
    // Update stops here when this is false, so neither the pause nor the spawn delay runs down
    // while another listed transport sails or the game is in some other state.
    return (state == GameState::InGame || state == GameState::CheatPanel) && !AnyMoving();
}

void TransportManager::Update() {
    if (!RunsSchedules()) return;
    const float deltaTime = engine::CurrentTime().deltaTime();
    // The schedules come before the checks below, so they keep their own time even while a drawn
    // transport is barred.
    if (tradeDovoSchedule) tradeDovoSchedule->OnUpdate(deltaTime);
    if (icebergSchedule) icebergSchedule->OnUpdate(deltaTime);
    if (lostDovoSchedule) lostDovoSchedule->OnUpdate(deltaTime);
    if (!MayChooseTransport()) return;
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) {
        // This refers straight into the save data, so the time left is kept with a saved game.
        // Once spent it goes on falling below zero, and any value not above zero lets the draw
        // proceed.
        float& pause = saves->SavingData.lastSpawningTransportTime;
        pause -= deltaTime;
        if (pause > 0.0f) return;
    }
    indexOfCycleWithinMovement = IndexOfDayCycleWithinMovement();
    // A pending type blocks a new draw. Its delay runs on even when the window it was drawn in has
    // passed, since the window index is not tested here.
    if (nextSpawnType != ::TransportType::None) {
        timerSpawn += deltaTime;
        if (timerSpawn > delaySpawn) {
            // The pause is written before Spawn, so a despawn callback raised during the start can
            // still clear it.
            if (SaveLoadManager* saves = SaveLoadManager::Instance())
                saves->SavingData.lastSpawningTransportTime = timeIntervalForTransport;
            Spawn(nextSpawnType);
        }
        return;
    }
    ChooseForWindow();
}

void TransportManager::ChooseForWindow() {
    const int32_t window = indexOfCycleWithinMovement;
    // Once window 0 has been used it opens again only after another window is used or the index is
    // put back to -1.
    if (window == -1 || window == lastWindowTimeIndex) return;
    nextSpawnType = GetNextSpawnType();
    const bool icebergPasses =
        icebergSchedule && icebergSchedule->Iceberg && icebergSchedule->Iceberg->IsMoving();
    if (nextSpawnType == ::TransportType::None) return;
    // A ship is not sent while the iceberg passes. As with an empty draw, the window is not marked
    // as used, so the next eligible update draws again.
    if (nextSpawnType == ::TransportType::Ship && icebergPasses) {
        nextSpawnType = ::TransportType::None;
        return;
    }
    lastWindowTimeIndex = window;
    const WindowTransportMovement& span = windowTransportMovements[static_cast<size_t>(window)];
    const WeatherManager* weather = WeatherManager::Instance();
    const float seconds = weather ? weather->GameHourToSeconds(span.cycleDayBegin, span.cycleDayEnd) : 0.0f;
    // The start falls at random within the length of the window: for one lasting 120 seconds, the
    // delay is somewhere from 0 to 120, counted from the draw and not from the window's beginning.
    delaySpawn = engine::SharedRandom().Range(0.0f, seconds);
    timerSpawn = 0.0f;
}

void TransportManager::Spawn(::TransportType type) {
    BaseTransport* transport = GetTransport(type);
    if (!transport) return;
    // Set before the start, so a passage that ends at once still reaches ResetVars.
    transport->SetDespawnedCallback([this] { ResetVars(); });
    transport->StartMovement();
}

// The first entry of the type decides, even when it holds no transport; the result is null then,
// and also when the type is not listed.
BaseTransport* TransportManager::GetTransport(::TransportType type) const {
    for (const PValueTransportSpawn& entry : allTransport)
        if (entry.TransportType == type) return entry.Transport.get();
    return nullptr;
}

::TransportType TransportManager::GetNextSpawnType() const {
    // The weights do not exist until OnStart has run. Until then, or with an empty list, the
    // answer is None and no window is used up.
    if (!pValueTransportSpawnsWeight || pValueTransportSpawnsWeight->sortedWeights.empty())
        return ::TransportType::None;
    return pValueTransportSpawnsWeight->TakeOne();
}

// The iceberg is left out because its passage holds back only the ship, in ChooseForWindow.
bool TransportManager::AnyMoving() const {
    for (const PValueTransportSpawn& entry : allTransport)
        if (entry.TransportType != ::TransportType::Iceberg && entry.Transport && entry.Transport->IsMoving())
            return true;
    return false;
}

int32_t TransportManager::IndexOfDayCycleWithinMovement() const {
    const WeatherManager* weather = WeatherManager::Instance();
    if (!weather) return -1;
    for (size_t index = 0; index < windowTransportMovements.size(); ++index) {
        const WindowTransportMovement& window = windowTransportMovements[index];
        // Both ends count and the first match wins: with windows 0.2 to 0.4 and 0.4 to 0.6, a
        // cycle of 0.4 gives index 0. A window whose begin is above its end never matches.
        if (window.cycleDayBegin <= weather->cycle && weather->cycle <= window.cycleDayEnd)
            return static_cast<int32_t>(index);
    }
    return -1;
}

// Leaves lastWindowTimeIndex alone, so the window that sent this transport does not send another
// right after it.
void TransportManager::ResetVars() {
    if (SaveLoadManager* saves = SaveLoadManager::Instance())
        saves->SavingData.lastSpawningTransportTime = 0.0f;
    nextSpawnType = ::TransportType::None;
    timerSpawn = 0.0f;
}

void TransportManager::OnInteractPlayer(const engine::Vector3& position) {
    for (const PValueTransportSpawn& entry : allTransport)
        if (entry.Transport && entry.Transport->IsMoving()) entry.Transport->CheckInteract(position);
}

// Starts the passage directly, without touching the schedule's countdown or its spawned flag.
void TransportManager::SpawnIcebergImmidiate() {
    if (icebergSchedule && icebergSchedule->Iceberg) icebergSchedule->Iceberg->StartMovement();
}

void TransportManager::DropAirPlaneImmidiate() {
    // A dynamic_cast of null gives null, so a missing transport and one of another class fail the
    // same test.
    if (auto* plane = dynamic_cast<AirPlane*>(GetTransport(::TransportType::Airplane));
        plane && plane->AirplaneDropSpawner)
        plane->AirplaneDropSpawner->SpawnDrop();
}

void TransportManager::DropTraulerImmidiate() {
    auto* trawler = dynamic_cast<Trauler*>(GetTransport(::TransportType::Ship));
    if (!trawler) return;
    TransportDropPickable* drop =
        transport_world::MakeDrop(trawler->traulerDropTemplate, {0.0f, 10.0f, 0.0f});
    if (!drop) return;
    // The trawler need not be sailing, since the crate goes to a point by the raft: with its
    // downstream side at (6, 0, 0), the target is (16, 1, 0).
    engine::Vector3 target = transport_world::DownstreamOfRaft(10.0f);
    target.y = 1.0f;
    drop->Spawn(target);
}

}  // namespace Torvane::AI::Transport
