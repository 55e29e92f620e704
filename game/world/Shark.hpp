/*
 * Declares one enemy that is driven from several sides: control calls from the game, steps of its
 * animation clips, and the stream and RPCs of its network view. These meet in the shared fields
 * for state, timers and targets, so a field changed by one path is seen by the others. Awake has
 * to run before anything that needs the body or the view. The flags of an attack are reset on
 * disabling, the targets and most timers at the end of a network life.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/AnimationEventReceiver.hpp"
#include "engine/audio/Guid.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "engine/net/RpcTable.hpp"
#include "engine/net/ViewStream.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/player/stats/AddExpType.hpp"
#include "game/saveload/GameConfig.hpp"
#include "game/world/BaseEnemy.hpp"
#include "game/world/shark/SharkState.hpp"

namespace engine {
// Declarations are enough where the header names these types only through Ref, pointers or
// references; code that calls into them includes the full headers.
class Animator;
class Collider;
class NetworkTransformView;
class NetworkView;
class Rigidbody;
}  // namespace engine
namespace Torvane::AI {
class SharkView;
class SharkParticles;
class SharkPlayerSearch;
class SharkSearchObstacle;
}  // namespace Torvane::AI
namespace Torvane::Building {
class SharkAttackContainer;
class SharkAttackPoint;
class BasePoolingBuilding;
}  // namespace Torvane::Building
namespace Torvane::Weapons {
class BaitWater;
}
class BowArrowContainer;
class BuffableEntity;
class Player;
class SharkDamagable;

// The creature that circles the raft, bites its floors, chases players in the water and eats bait.
// Its decisions run on the owner of its network view (the room's master, or the offline game).
class Shark : public BaseEnemy,
              public engine::StreamObserver,
              public engine::RpcReceiver,
              public engine::AnimationEventReceiver {
public:
    using SharkState = Torvane::AI::SharkState;
    // Depths are negative, so MIN_DEPTH is the numerically greater one: a clamp needs MAX_DEPTH as
    // its low bound and MIN_DEPTH as its high bound.
    static constexpr float MIN_DEPTH = -0.13f;
    static constexpr float MAX_DEPTH = -1.0f;

    engine::Ref<Torvane::AI::SharkPlayerSearch> sharkPlayerSearch;
    // The member hides the type of the same name inside the class, so the type has to be written
    // with its namespace, or with a leading `::` as for SharkDamagable.
    engine::Ref<Torvane::AI::SharkView> SharkView;
    engine::Ref<BuffableEntity> BuffController;
    engine::Ref<::SharkDamagable> SharkDamagable;
    engine::Ref<engine::Animator> animator;
    SharkState currentState = SharkState::SwimForward;
    engine::Vector3 spawnPosition{-30.0f, 0.2f, -45.0f};
    int32_t maxHP = 36;
    // Changing maxHP does not touch this; it catches up at RestoreHP or the next disable.
    int32_t currentHP = 36;
    bool attacking = false;
    bool dir = false;
    bool doOnce = false;
    // OnDisable writes 2.0 again as a literal, so a new starting speed has to be changed in both
    // places.
    float speed = 2.0f;
    bool spikes = false;
    bool isDead = false;
    std::string sharkPickableTemplate;
    engine::Ref<BowArrowContainer> bowArrowContainer;
    float timer = 0.0f;
    float angle = 0.0f;
    float timerAttackPlayerNotDovo = 0.7f;
    float timerAttackPlayer = 0.0f;
    float delayBetweenAttackPlayer = 1.0f;
    float timerBetweenAttackPlayer = 0.0f;
    engine::Ref<Torvane::AI::SharkParticles> sharkParticles;
    // Overwritten from the saved options on each enable when a save manager exists, and by the
    // stream on peers that read it. While it is None, Init leaves the shark disabled.
    SharkBehavior gameSharkBehavior = SharkBehavior::None;
    // The length of the wait drawn last; timerAttackDovo is set to it at every reset.
    float timerAwaitAttackDovo = 0.0f;
    float timerAttackDovo = 0.0f;
    bool dovoAttackNow = false;
    engine::Ref<Torvane::Building::SharkAttackContainer> nearestAttackBuilding;
    engine::Ref<Torvane::Building::BasePoolingBuilding> spikesColl;
    engine::Ref<Torvane::Building::SharkAttackPoint> SharkAttackPoint;  // the bite point of the raft attack
    bool hasBiteForAttack = false;
    engine::Ref<Torvane::Weapons::BaitWater> followBiteWater;
    engine::Ref<Player> playerTarget;
    float timeTakenDamage = 0.0f;
    // Set when the player travels and cleared by OnNetDestroy; OnDisable leaves it as it is.
    bool isTravelingIsland = false;
    // The references can outlive their baits, so test each entry before use.
    std::vector<engine::Ref<Torvane::Weapons::BaitWater>> nextBaitsOnWater;
    engine::Ref<Torvane::AI::SharkSearchObstacle> _obstacleOccluder;
    // The value copied into _cooldownAttackPlayer when a player dies or the cooldown is restored;
    // changing it does not alter a cooldown already set.
    float CooldownAttackTimer = 30.0f;
    // Part of the streamed state, so a reading peer's own value is replaced by the next valid
    // update.
    float _cooldownAttackPlayer = 0.0f;

    Shark();

    // Configuration and control.
    void LoadGameConfig(SharkBehavior behavior);
    // Ends in SetEnable, so the behaviour and the raft attack timer are refreshed whenever the
    // shark comes out enabled.
    void Init(bool resetPosition);
    void SetEnable(bool enable) override;
    void ResetAttackDovoTimer();
    void ResetPosition();
    // Zeroes only the countdown; the drawn length stays in timerAwaitAttackDovo.
    void ImitateSharkAttack() { timerAttackDovo = 0.0f; }
    bool IsAttackDovoNow() const;
    void OnPlayerDied() { _cooldownAttackPlayer = CooldownAttackTimer; }
    void RestoreCooldownAttackPlayer() { _cooldownAttackPlayer = CooldownAttackTimer; }
    void RestoreHP() { currentHP = maxHP; }
    void TakeDamage();
    void AttackImidiate(Torvane::Building::SharkAttackPoint& point);

    // Bait.
    void NotifyBiteOnWater(Torvane::Weapons::BaitWater& bait);
    void AddPoisonFromBite();
    void OnEndAttackBites();
    void SetNextBaitAttack();

    // Damage and death, on the owner.
    void OnTakenDamage();
    void DieShark();

    // Steps of the animation clips.
    void PlaySplash();
    void PlayPlayerOuch();
    void Spikes();
    void SpearHit();
    // The clip's step, without arguments; the private overload takes the point.
    void OutOfDovo();
    void OnDeathFinish();

    // The alarm of the HUD; the owner in a room passes changes on to the others.
    void SetActiveSharkAttackIndicator(bool state);
    void SharkPlayAttackingNow();
    void StopMusic();

    bool CanSharkAttackDovo() const;
    bool CanAttackDovo() const;
    bool WillBeAttackDovo() const;
    Player* GetPlayerTarget() const;

    void OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& info) override;
    // A life over the network ends: the copy forgets its targets, timers and buffs.
    void OnNetDestroy() override;
    const engine::RpcTableBase& rpcTable() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool OwnsView() const;
    // The guard for sending RPCs; OwnsView is the wider test that also holds offline.
    bool OwnerInRoom() const;
    bool IsPlaying() const;
    void SetKinematic(bool kinematic);
    void SetLevel();
    void SetBool(int32_t parameter, bool value);
    bool GetBool(int32_t parameter) const;
    void PlayOnShark(const engine::Guid& sound);
    void StopOnShark(const engine::Guid& sound, bool fade);
    void FindNearestAttackBuilding();
    bool LocalPlayerFarFromShark() const;
    void TurnTowards(const engine::Vector3& point, float deltaTime);
    void MakeDecision();
    void Moving(float deltaTime);
    void ChasePlayer(float deltaTime);
    void KeepDepth(float deltaTime);
    void BitePlayer(float deltaTime);
    void AttackDovo(float deltaTime);
    void AttackBite(float deltaTime);
    void DisableAttacking();
    void StopAttackDovo();
    void OutOfDovo(const engine::Vector3& point);
    void GiveLocalPlayerExp(AddExpType type);
    // Started on every enable. It resumes in later frames, so managers have to be looked up after
    // its waits, not before.
    engine::Routine StartUp();
    void OnStartedNewGame();
    void OnGameLoaded();
    void OnPlayerTraveled();

    // Both are looked up in Awake and may be null when the component is absent, so each use tests
    // them first.
    engine::Ref<engine::Rigidbody> body_;
    engine::Ref<engine::NetworkView> view_;
};
