#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/net/RpcTable.hpp"
#include "engine/net/ViewStream.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/player/damage/AbstractDamagable.hpp"
#include "game/player/stats/AddExpType.hpp"
#include "game/player/stats/LearnedDrafts.hpp"
#include "game/player/stats/PlayerLevels.hpp"
#include "game/player/stats/PlayerStats.hpp"

class CharacterStatsUI;
class Player;
struct BSIPlayerStats;

namespace engine {
class NetworkView;
}

// One player's vital statistics (fractions 0 to 1), experience, level and learned blueprints. On the
// local player it drains food and water, regenerates and starves health, drives the HUD bars and
// shares every experience gain with the room; every player object streams its health.
class CharacterStats : public engine::Behaviour, public engine::RpcReceiver, public engine::StreamObserver {
public:
    static constexpr int32_t MAX_LEVEL = 25;

    engine::Ref<PlayerLevels> playerLevelsData;  // shared by every player object
    engine::Ref<PlayerStats> _playerStats;       // shared by every player object

    float animTimer = 1.15f;
    bool barIsFull = false;
    float currentExp = 0.0f;
    float currentFood = 1.0f;
    float currentHealth = 1.0f;
    float currentWater = 1.0f;
    float currentStamina = 1.0f;
    bool completeTutorialSailman = false;
    float expToLvl = 100.0f;
    int32_t lvl = 1;
    bool pain = false;
    float prevHealth = 0.0f;
    bool poisoned = false;
    bool disableDamage = false;
    float invulnerabilityTime = 0.0f;
    Torvane::LearnedDrafts learnedDrafts;
    AbstractDamagable::DamageType LastDamageType = AbstractDamagable::DamageType::None;
    bool onceSendDyingMessage = false;
    bool isPvP = false;

    static engine::Event<int32_t>& PlayerLevelChanged();

    // Experience for an action, shared with the room.
    void AddExp(AddExpType action, int32_t count);
    // Raw experience, shared with the room.
    void AddExp(float value);
    void SetPlayerLevel(int32_t level, bool invokeListeners);
    int32_t GetPlayerLevel() const { return lvl; }
    // At most one level per call.
    void CheckLevelUp();

    void LoadStats(const BSIPlayerStats& record);
    void ResetStats();
    void OnRespawn();
    void UpdateUi();

    bool IsDead() const { return currentHealth <= 0.0f; }
    bool CanSprinting() const;
    void AddStaminaTick(float dt);
    void ClaimStaminaTick(float dt);
    bool IsEnoughFoodForGameHour(float hours) const;
    bool IsEnoughWaterForGameHour(float hours) const;
    void SetInvulnerability(float seconds);
    void EnableHungerThirst();
    void DisableHungerThirst();

    // A gain of another player of the room, added to this peer's own local player.
    void RPC_AddExpLocalPlayer(float expDelta);

    const engine::RpcTableBase& rpcTable() const override;
    void OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& info) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool IsLocalPlayer() const;
    // The HUD bars, for the local player only.
    CharacterStatsUI* Hud() const;
    void AddGain(float gain);
    void DrainAndRegenerate(float dt, CharacterStatsUI* hud);
    void UpdateHurtOverlay(CharacterStatsUI* hud);
    void RestartPoisonPulse();
    engine::Routine PoisonPulse();
    // A remote copy whose damage is disabled blinks its body while the flag stays set.
    engine::Routine BlinkSequence();
    // Seconds the game hours last from the current hour of day.
    float GameHoursSeconds(float hours) const;

    engine::Ref<Player> playerOwner_;
    engine::Ref<engine::NetworkView> view_;
    engine::RoutineHandle poisonSeq_;
    engine::RoutineHandle blinkSeq_;
};
