#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetInstantiateListener.hpp"
#include "engine/net/NetValue.hpp"
#include "engine/net/Room.hpp"
#include "engine/net/RpcTable.hpp"
#include "engine/net/ViewStream.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/pvp/match/MatchLimits.hpp"
#include "game/pvp/match/MatchPlayerInfo.hpp"
#include "game/pvp/match/MatchState.hpp"
#include "game/pvp/match/PvPMode.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

class Player;
class PvPArena;
namespace engine {
class NetworkView;
class SceneObject;
}  // namespace engine

// The networked object that runs a match in a PvP room. The room's master makes it and owns it;
// the owner's records are the truth and stream to the replicas, and only the master checks limits
// and decides the winner.
class PvPGameMode : public Kestrix::Utils::SimpleSingleton<PvPGameMode>,
                    public engine::RpcReceiver,
                    public engine::StreamObserver,
                    public engine::NetInstantiateListener {
public:
    // The network template of the match object.
    static constexpr const char* kTemplate = "PvPGameMode";
    static constexpr int32_t CLOSE_MATCH_TIME = 30;
    static constexpr float AFK_WARNING_TIME = 30.0f;
    static constexpr float AFK_LIMIT_TIME = 40.0f;
    // The most user ids one team may hold on the wire.
    static constexpr size_t kMaxTeamSize = 6;

    ::PvPMode PvPMode = ::PvPMode::DM;
    ::MatchLimits MatchLimitsDefault;
    ::MatchLimits MatchLimitsFreeMode;
    std::string PreviewCustomizationPlayersTemplate;
    engine::Ref<engine::SceneObject> CameraOrbit;
    bool ClearWhenDisabled = true;
    int32_t lastRemainingTime = 0;
    int32_t winnerTeamId = -1;
    bool isMatchOver = false;
    float lastTimeChangePlayerPosition = -1.0f;  // engine seconds of the last move; -1 before the match
    bool alreadyShowAFKWarning = false;
    // Teams, records, damage stamps, killers, ready states and the start flags.
    MatchState match;

    // Raised when the object is disabled.
    static engine::Event<>& OnPvPGameModeDisabled();

    // The limits of the mode: the free mode has its own.
    ::MatchLimits& CurrentLimits() {
        return PvPMode == ::PvPMode::FreeMode ? MatchLimitsFreeMode : MatchLimitsDefault;
    }
    bool isMatchStarted() const { return match.isMatchStarted; }
    bool isMatchStartInProcess() const { return match.isMatchStartInProcess; }

    int32_t GetTeamId(const std::string& userId) const { return match.GetTeamId(userId); }
    int32_t GetTeamId(const engine::RoomPlayer& player) const { return match.GetTeamId(player.userId); }
    MatchPlayerInfo& GetMatchPlayerInfo(const std::string& userId, int32_t teamId) {
        return match.GetMatchPlayerInfo(userId, teamId);
    }
    MatchPlayerInfo& GetMatchPlayerInfo(const engine::RoomPlayer& player) {
        return match.GetMatchPlayerInfo(player.userId);
    }
    bool AreEnemies(const engine::RoomPlayer& a, const engine::RoomPlayer& b) {
        return match.AreEnemies(a.userId, b.userId);
    }

    // Scoring. Damage and kills are reported by the victim's client, flags by the flags' owner.
    void OnTakeDamage(const engine::RoomPlayer& attacker, const engine::RoomPlayer& victim, float damage);
    void SendOnKill(const engine::RoomPlayer& killer, const engine::RoomPlayer& victim);
    void OnKill(const engine::RoomPlayer& killer, const engine::RoomPlayer& victim);
    void OnCaptureFlag(const engine::RoomPlayer& carrier);
    void OnReturnFlag(const engine::RoomPlayer& player);
    // The damager with the oldest stamp inside the assist window, as a player object; null for none.
    Player* GetLastAssistant(const engine::RoomPlayer& victim);

    int32_t GetMyTeamScore() const;
    int32_t GetEnemyTeamScore() const;
    // Whole seconds left, negative after the end.
    int32_t GetRemainingTime();
    std::string GetKillerName() const;
    Player* GetKillerPlayer() const;
    std::vector<Player*> GetAvailablePlayersForSpectating() const;
    // The local player's spawn spot on the arena (the current one when none is given).
    engine::Transform* GetSpawnPoint(const engine::RoomPlayer& player, PvPArena& arena) const;
    engine::Transform* GetSpawnPoint(const engine::RoomPlayer& player) const;
    void ToggleMatchStatistics();
    // The local player moved: the idle timer restarts.
    void SetPlayerActive();

    static std::string GetModeText(::PvPMode mode);
    static std::string GetModeTargetText(::PvPMode mode);
    static std::string GetFinishMatchStatusText(PvPFinishMatchStatus status);
    static PvPFinishMatchStatus GetFinishMatchStatus(int32_t winnerTeamId, int32_t localTeamId);

    // The first finish acts, later ones are ignored; on the owner a winner of -1 is decided here.
    void RPC_FinishPvPMatch(int32_t winner);

    // Start, late join and hand-over.
    void SetPlayerReadyState(const engine::RoomPlayer& player, bool ready);
    void RPC_StartPvPGame();
    void RPC_SetMatchStarted();
    void RPC_UpdateTeams(std::vector<std::string> team1, std::vector<std::string> team2);
    void RPC_ReconnectToPvPMatch(bool started, float elapsed, std::vector<std::string> team1,
                                 std::vector<std::string> team2);
    void RPC_UpdateTimeElapsed(float seconds);

    // What a new master needs to make the match again.
    struct HandOver {
        engine::ObjectArray instantiationData;
        float timeElapsed = 0.0f;
        MatchState state;
    };
    HandOver Save() const;
    void Load(const HandOver& saved);
    // On a client that is not the new master: the next match object made in this room takes the
    // snapshot as it wakes, so no frame shows it without the match's state.
    static void ExpectHandOver(HandOver saved);
    // The instantiation data of a match: [team 1 ids, team 2 ids, mode].
    static engine::ObjectArray InstantiationData(const std::vector<std::string>& team1,
                                                 const std::vector<std::string>& team2, ::PvPMode mode);

    const engine::RpcTableBase& rpcTable() const override;
    void OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& info) override;
    void OnNetInstantiate() override;
    void OnNetDestroy() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Sent to the background: the client leaves the service; the last-room record brings it back.
    void OnApplicationPause(bool paused) override;

private:
    engine::NetworkView* View() const;
    void ReadLimits();
    bool OwnsMatch() const;
    void ReadInstantiationData(const engine::NetworkView& view);
    void TakeExpectedHandOver();
    // Sends to the owner when this client does not own the match object; true when it sent.
    template <class... Args>
    bool ForwardToOwner(const std::string& method, Args&&... args);
    void CheckLimits();
    void Tick();
    void CheckAFK();
    void PlayFinisherSound();
    engine::Routine FinisherVolume(float seconds);

    void Net_OnTakeDamage(engine::RoomPlayer attacker, engine::RoomPlayer victim, float damage,
                          const engine::MessageInfo& info);
    void Net_OnKill(engine::RoomPlayer killer, engine::RoomPlayer victim, const engine::MessageInfo& info);
    void Net_OnCaptureFlag(engine::RoomPlayer carrier);
    void Net_OnReturnFlag(engine::RoomPlayer player);
    void Net_UpdateTimeElapsed(float seconds);
    void Net_ReconnectToPvPMatch(bool started, float elapsed, std::vector<std::string> team1,
                                 std::vector<std::string> team2);
    void Net_UpdateTeams(std::vector<std::string> team1, std::vector<std::string> team2);

    void OnPlayerEntered(const engine::RoomPlayer& player);
    void OnPlayerLeft(const engine::RoomPlayer& player);
    engine::Routine StartSequence();
    engine::Routine ReconnectSequence();
    engine::Routine ProcessNewPlayer(int32_t actorNumber);
    // The shared steps of both sequences.
    void PauseForLoading();
    void EnterPlay();
    void LogTeams() const;

    // The running start or reconnect sequence.
    engine::RoutineHandle startSequence_;
};
