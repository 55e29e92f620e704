#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/Guid.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "engine/net/RpcTable.hpp"
#include "engine/net/ViewStream.hpp"
#include "game/player/damage/AbstractDamagable.hpp"
#include "game/world/BaseEnemy.hpp"
#include "game/world/animals/AIStats.hpp"

namespace engine {
class Animator;
class BoxCollider;
class NavMeshAgent;
class NetworkView;
class Transform;
}  // namespace engine
namespace Torvane::AI {
class AI_State;
class AIStateGraph;
}  // namespace Torvane::AI
namespace Torvane::UI::Slots {
class SlotModel;
}
class AIAnimationController;
class BowArrowContainer;
class BuffableEntity;
class ParticlesAnimalRunning;

// A land animal (boar or deer) walking the navigation mesh and driven by its kind's state graph.
// Only the owner of its network view (every peer offline) thinks, moves, takes hits and dies; the
// others follow its pose, animator values, `hp` stream and loot message.
class AICharacter : public BaseEnemy, public engine::StreamObserver, public engine::RpcReceiver {
public:
    using AI_State = Torvane::AI::AI_State;

    engine::Ref<engine::BoxCollider> BoxCollider;
    Torvane::AI::AIStats stats;
    engine::Ref<AIAnimationController> animController;
    engine::Ref<AbstractDamagable> Damagable;
    engine::Ref<BuffableEntity> buffController;
    int32_t hp = 35;
    bool onSetupPlaceAIPosition = false;  // snap onto the navigation mesh when set up
    bool isActiveAgent = false;           // the animal thinks at all
    int32_t eachFrameThink = 0;  // think on frames whose number is a multiple of it; 0 or less: every frame
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Transform> followTransform;  // the goal; under the animal at zero when none
    bool takeDamageRecently = false;
    engine::Ref<AbstractDamagable> takenDamageFrom;
    engine::Ref<AbstractDamagable> chaseTarget;
    float attackTime = 0.0f;
    std::shared_ptr<const Torvane::AI::AIStateGraph> stateGraph;  // keeps the states alive
    const AI_State* currentState = nullptr;
    const AI_State* remainInState = nullptr;
    const AI_State* initAIState = nullptr;
    float stateTimeElapsed = 0.0f;
    float nextChangePosIdleTime = 0.0f;
    bool isAngry = false;
    bool provideSecondaryAttack = false;
    float timerSecondaryPrepare = 0.0f;
    bool isHitRun = false;  // set by the first hitting charge, cleared by nothing
    float timerCooldownSecondaryAttack = 0.0f;
    engine::Ref<Torvane::UI::Slots::SlotModel> lootModel;
    engine::Ref<BowArrowContainer> bowArrowContainer;
    float newSpeed = 0.0f;
    engine::Ref<ParticlesAnimalRunning> _runningParticle;

    // Takes the graph's marker and first state.
    void SetStateGraph(std::shared_ptr<const Torvane::AI::AIStateGraph> graph);

    // Outside a room, without a view or owning it.
    bool IsMine() const;
    void SetupAi();
    void ResetHp();
    void Die() { hp = 0; }
    // The speed the agent eases towards; boars and deer start or stop their running sound and dust.
    void SetNewSpeed(float speed);
    void ToggleAgentMove(bool move);
    void SetFollow(const engine::Vector3& point);
    void ResetFollow();
    bool HasFollowTarget() const;
    // Any state but the marker becomes current, `changed` is set and the state's time starts anew.
    void TransitionToState(const AI_State* next, bool& changed);
    void OnExitState();
    void ResetCooldownSecondaryAttack() { timerCooldownSecondaryAttack = 0.0f; }
    bool WithinSecondaryAttackAreaDistance(float distance) const;
    // The damagables within the attack radius on the damagable layers, in hit order, each once,
    // without its own.
    std::vector<AbstractDamagable*> GetObjectsForDamage();
    // Not a mineral, not an animal of its own kind.
    bool IsEnemy(const AbstractDamagable& other) const;
    void OnTakeDamage(AbstractDamagable* from);
    void OnDead();
    void GenerateLoot();
    void RPC_UpdateLoot(std::vector<int16_t> propID, engine::Bytes quantity);

    // Shared by the behaviour blocks.
    bool IsBoar() const { return EnemyType == enemy_detail::EnemyType::Caban; }
    bool IsDeer() const;
    // The agent is enabled and stands on the navigation mesh.
    bool OnNavMesh() const;
    bool HasAliveTarget() const { return chaseTarget && !chaseTarget->IsDead(); }
    // Where the chase target stands: the feet of a player's moving body, else the damagable's object
    // (call only with a target).
    engine::Vector3 TargetPosition() const;
    // Straight-line distance to the chase target (call only with one).
    float DistanceToTarget() const;
    // The animal's animator through its animation driver; null without one.
    engine::Animator* animator() const;
    void PlaySound(const engine::Guid& sound);

    void OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& info) override;
    const engine::RpcTableBase& rpcTable() const override;
    // Each network life takes its owner's or a replica's motion set-up.
    void OnNetInstantiate() override;
    // A network life ends: the copy forgets its fights.
    void OnNetDestroy() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    struct OwnerMotion {
        bool animatorViewRootMotion = true;
        bool bodyRootMotion = false;
        bool agentEnabled = true;
    };

    engine::NetworkView* View() const;
    // The template's motion on the owner; a replica follows the stream instead.
    void ApplyMotionOwnership();
    void Think();
    void SetRunningEffects(bool running);

    mutable engine::Ref<engine::NetworkView> view_;
    mutable bool viewLooked_ = false;
    OwnerMotion ownerMotion_;
};
