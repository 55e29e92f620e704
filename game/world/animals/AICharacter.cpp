/*
 * Runs an animal's brain on the machine that owns it and keeps the copies elsewhere passive. Awake
 * records the motion settings and the initial state, OnEnable resets the animal for a new life,
 * and Update leads to Think, which eases the speed, updates the animation and lets the current
 * state act. States steer through the speed, follow and transition methods. The follow point
 * doubles as a flag: resting at the animal's own origin it means that there is no goal. Hit points
 * travel from writer to reader in OnSerializeView.
 */
#include "game/world/animals/AICharacter.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "engine/anim/Animator.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/NetworkTransformView.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/NavMesh.hpp"
#include "engine/physics/NavMeshAgent.hpp"
#include "engine/physics/Physics.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/SimpleNetAnimatorView.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/player/buffs/BuffableEntity.hpp"
#include "game/player/damage/AnimalDamagable.hpp"
#include "game/player/damage/MineralDamagable.hpp"
#include "game/player/damage/PlayerDamagable.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/ai/AIUtility.hpp"
#include "game/world/animals/AIAnimationController.hpp"
#include "game/world/animals/AIState.hpp"
#include "game/world/animals/AnimalAnimatorConstant.hpp"
#include "game/world/animals/AnimalFrameTime.hpp"
#include "game/world/animals/AnimalSenses.hpp"
#include "game/world/animals/ParticlesAnimalRunning.hpp"

namespace {

using Sound = z_SoundConst::Event;
using Kind = enemy_detail::EnemyType;

constexpr int kDamageHits = 20;
using animal_frame::FrameTime;
using animal_frame::kEasePerSecond;

}  // namespace

const engine::RpcTableBase& AICharacter::rpcTable() const {
    // Built on the first call and shared by all animals.
    static const auto table = engine::RpcTable<AICharacter>().Add("RPC_UpdateLoot", engine::RpcSender::Owner,
                                                                  &AICharacter::RPC_UpdateLoot);
    return table;
}

// The graph is stored because both state pointers come from it. Awake copies `currentState` to
// `initAIState`, so a graph set before Awake also provides the state that OnEnable returns to.
void AICharacter::SetStateGraph(std::shared_ptr<const Torvane::AI::AIStateGraph> graph) {
    stateGraph = std::move(graph);
    remainInState = stateGraph ? stateGraph->remainInState() : nullptr;
    currentState = stateGraph ? stateGraph->initialState() : nullptr;
}

engine::NetworkView* AICharacter::View() const {
    // The search is remembered even when it finds nothing, so a view added after the first call
    // goes unnoticed.
    if (!viewLooked_) {
        viewLooked_ = true;
        if (auto* view = GetComponent<engine::NetworkView>()) view_ = *view;
    }
    return view_.get();
}

bool AICharacter::IsMine() const {
    engine::NetworkView* view = View();
    // An animal without a network view belongs to whoever runs it, which lets it think outside a
    // network game.
    return !view || view->IsMine();
}

bool AICharacter::IsDeer() const {
    return EnemyType == Kind::Deer || EnemyType == Kind::DeerChristmas;
}

engine::Animator* AICharacter::animator() const {
    return animController ? animController->Animator.get() : nullptr;
}

void AICharacter::PlaySound(const engine::Guid& sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(gameObject(), sound);
}

void AICharacter::Awake() {
    if (!animController) animController = GetComponentInChildren<AIAnimationController>(true);
    if (!_runningParticle) _runningParticle = GetComponentInChildren<ParticlesAnimalRunning>(true);
    auto* animatorView = GetComponent<SimpleNetAnimatorView>();
    // The settings must be recorded before ApplyMotionOwnership overwrites them; read afterwards,
    // a copy's disabled agent would be taken for the intended setting.
    if (animatorView) ownerMotion_.animatorViewRootMotion = animatorView->ChangeApplyRootMotion;
    if (const engine::Animator* body = animator()) ownerMotion_.bodyRootMotion = body->applyRootMotion();
    if (agent) ownerMotion_.agentEnabled = agent->enabled();
    if (LobbyController::InRoom()) {
        ApplyMotionOwnership();
    } else {
        // Outside a room there is nobody to synchronise with, so the network views are switched
        // off and the motion settings stay as they were.
        if (auto* transformView = GetComponent<engine::NetworkTransformView>())
            transformView->SetEnabled(false);
        if (animatorView) animatorView->SetEnabled(false);
    }
    initAIState = currentState;
}

// Works from the recorded settings and not from the current ones, so it can run again after a
// change of owner. On a copy the agent is off, so that it does not compete with the received
// movement; on the owner an agent that was disabled from the start stays disabled.
void AICharacter::ApplyMotionOwnership() {
    const bool mine = IsMine();
    if (auto* animatorView = GetComponent<SimpleNetAnimatorView>())
        animatorView->ChangeApplyRootMotion = mine && ownerMotion_.animatorViewRootMotion;
    if (engine::Animator* body = animator())
        body->SetApplyRootMotion(mine ? ownerMotion_.bodyRootMotion : true);
    if (agent) agent->SetEnabled(mine && ownerMotion_.agentEnabled);
}

void AICharacter::OnNetInstantiate() {
    ApplyMotionOwnership();
}

void AICharacter::OnNetDestroy() {
    BaseEnemy::OnNetDestroy();
    // What the animal remembers of its victims and attackers is dropped, so that a later life does
    // not begin with an old grudge.
    takeDamageRecently = isAngry = provideSecondaryAttack = isHitRun = false;
    takenDamageFrom = {};
    chaseTarget = {};
    remainInState = nullptr;
    attackTime = timerSecondaryPrepare = timerCooldownSecondaryAttack = newSpeed = 0.0f;
    if (buffController) buffController->RemoveBuffAll();
}

void AICharacter::OnEnable() {
    BaseEnemy::OnEnable();
    // A copy needs just full hit points; the state, path and timers belong to the owner.
    if (!IsMine()) {
        ResetHp();
        return;
    }
    currentState = initAIState;
    // Undoes what death may have left behind: the animator's dead flag and a body that others can
    // walk through.
    if (engine::Animator* body = animator()) body->SetBool(AnimalAnimatorConstant::Dead, false);
    if (BoxCollider) BoxCollider->SetIsTrigger(false);
    stateTimeElapsed = 0.0f;
    nextChangePosIdleTime = 0.0f;
    SetupAi();
}

void AICharacter::SetupAi() {
    ResetHp();
    if (followTransform) {
        followTransform->SetParent(&transform(), false);
        // Under the animal with a zero local position is the resting place that HasFollowTarget
        // reads as no goal.
        followTransform->SetLocalPosition(engine::Vector3{0.0f});
    }
    if (onSetupPlaceAIPosition && agent) {
        // The agent is put on the mesh first, then halted and its path dropped, so it starts at
        // rest on walkable ground where there is some within reach.
        agent->Warp(Torvane::AI::AIUtility::GetPosOnNavigationMesh(transform().position(),
                                                                   engine::NavMesh::AllAreas));
        ToggleAgentMove(false);
        agent->ResetPath();
    }
    // Drawn anew for each animal, so that a group set up together does not wander off in step.
    nextChangePosIdleTime = engine::SharedRandom().Range(stats.minChangePosTime, stats.maxChangePosTime);
}

void AICharacter::ResetHp() {
    hp = stats.maxHealth;
}

void AICharacter::Update() {
    // An inactive agent freezes everything, the time spent in the state included.
    if (!IsMine() || !isActiveAgent) return;
    Think();
}

void AICharacter::Think() {
    // Counted before the frame check, so state time stays true to the clock even when thinking is
    // spread out. With `eachFrameThink` at 3 the rest runs on frames 0, 3, 6 and so on; 0 or less
    // means every frame.
    stateTimeElapsed += FrameTime();
    if (eachFrameThink > 0 && engine::App::Current().time().frameCount() % eachFrameThink != 0) return;
    if (agent && !engine::Approximately(agent->speed(), newSpeed)) {
        const float speed = agent->speed();
        // Closes part of the gap to `newSpeed`. This comes before the animation update, which
        // reads the agent's speed.
        agent->SetSpeed(speed + (newSpeed - speed) * engine::Clamp01(kEasePerSecond * FrameTime()));
    }
    if (animController) animController->UpdateMovementAnim();
    if (currentState) currentState->UpdateState(*this);
}

void AICharacter::SetNewSpeed(float speed) {
    // Just the wish is stored here and Think eases the agent towards it, but the running effects
    // below switch at once.
    newSpeed = speed;
    if (IsBoar() || IsDeer()) SetRunningEffects(speed >= stats.runSpeed);
}

void AICharacter::SetRunningEffects(bool running) {
    // Anything that is not a boar gets the deer sound, so callers must first make sure that it is
    // one of the two.
    const engine::Guid& loop = IsBoar() ? Sound::Enemies_npc_boar_run_loop : Sound::Enemies_npc_deer_run_loop;
    if (AudioManager* audio = AudioManager::Instance()) {
        if (!running)
            audio->Stop(gameObject(), loop, engine::StopMode::AllowFadeout);
        else if (!AudioManager::IsPlaying(audio->GetEvent(gameObject(), loop)))
            audio->Play(gameObject(), loop);
    }
    if (!_runningParticle) return;
    if (running)
        _runningParticle->StartParticle();
    else
        _runningParticle->StopParticle();
}

// Halting also sets the wanted speed to zero, but releasing does not restore it, so the caller has
// to follow with SetNewSpeed.
void AICharacter::ToggleAgentMove(bool move) {
    if (agent) agent->SetIsStopped(!move);
    if (!move) SetNewSpeed(0.0f);
}

void AICharacter::SetFollow(const engine::Vector3& point) {
    if (!followTransform) return;
    // Detached from the animal, the goal stays put in the world; as a child it would move along
    // and never be reached.
    followTransform->SetParent(nullptr, true);
    followTransform->SetPosition(point);
}

void AICharacter::ResetFollow() {
    // Unlike ToggleAgentMove, this leaves `newSpeed` as it is.
    if (agent) agent->SetIsStopped(true);
    if (animController) animController->SetMoveSpeed(0.0f);
    if (!followTransform) return;
    followTransform->SetParent(&transform(), false);
    followTransform->SetLocalPosition(engine::Vector3{0.0f});
}

bool AICharacter::HasFollowTarget() const {
    // Once SetFollow has detached the point, its local position is its world position and so
    // differs from the resting zero.
    return followTransform && followTransform->localPosition() != engine::Vector3{0.0f};
}

void AICharacter::TransitionToState(const AI_State* next, bool& changed) {
    // `remainInState` is a marker for staying: the state keeps its elapsed time and path, and
    // `changed` is left alone.
    if (next == remainInState) return;
    if (!next) {
        engine::LogError("AICharacter: a transition leads to no state", this);
        return;
    }
    // `changed` is never set to false here, so the caller has to initialise it. It tells the
    // caller that `currentState` is no longer the state it was working through.
    changed = true;
    currentState = next;
    OnExitState();
}

void AICharacter::OnExitState() {
    stateTimeElapsed = 0.0f;
    // The old state's path must not carry the animal on in the new one; an agent that is disabled
    // or off the mesh is left untouched.
    if (agent && agent->enabled() && agent->isOnNavMesh()) agent->ResetPath();
}

bool AICharacter::WithinSecondaryAttackAreaDistance(float distance) const {
    // Both ends count: with limits of 3 and 8, distances of exactly 3 and 8 are inside.
    return stats.minDistanceSecondaryAttack <= distance && distance <= stats.maxDistanceSecondaryAttack;
}

bool AICharacter::OnNavMesh() const {
    return agent && agent->isOnNavMesh();
}

// `chaseTarget` must be set, since the fallback dereferences it; DistanceToTarget has the same
// precondition.
engine::Vector3 AICharacter::TargetPosition() const {
    const auto* player = dynamic_cast<const PlayerDamagable*>(chaseTarget.get());
    if (!player || !player->player || !player->player->fpsController)
        return chaseTarget->transform().position();
    // The body's transform is the middle of its capsule; the animal measures to its feet.
    const FirstPersonController& body = *player->player->fpsController;
    const auto* capsule = body.GetComponent<engine::CharacterController>();
    // A body at height 1.0 with a capsule 1.8 tall gives feet at 0.1. Without a capsule the body's
    // position is used as it is.
    return body.transform().position() -
           engine::Vector3{0.0f, capsule ? capsule->height() * 0.5f : 0.0f, 0.0f};
}

float AICharacter::DistanceToTarget() const {
    return engine::Distance(transform().position(), TargetPosition());
}

std::vector<AbstractDamagable*> AICharacter::GetObjectsForDamage() {
    std::array<engine::Collider*, kDamageHits> hitsDamagable{};
    const int count =
        engine::Physics::OverlapSphereNonAlloc(transform().position(), stats.attackSphereCastRadius,
                                               std::span(hitsDamagable), animal_senses::DamagableLayers());
    std::vector<AbstractDamagable*> found;
    for (int i = 0; i < count; ++i) {
        auto* damagable =
            hitsDamagable[static_cast<size_t>(i)]->GetComponentInParent<AbstractDamagable>(true);
        // A body of several colliders is one victim.
        if (damagable && damagable != Damagable.get() &&
            std::find(found.begin(), found.end(), damagable) == found.end())
            found.push_back(damagable);
    }
    return found;
}

bool AICharacter::IsEnemy(const AbstractDamagable& other) const {
    // Minerals can take damage but are no foes. Animals of the same type spare each other, one
    // without a character counts as a foe, and so does anything else, players included.
    if (dynamic_cast<const MineralDamagable*>(&other)) return false;
    if (const auto* animal = dynamic_cast<const AnimalDamagable*>(&other))
        return !animal->AiCharacter || animal->AiCharacter->EnemyType != EnemyType;
    return true;
}

void AICharacter::OnTakeDamage(AbstractDamagable* from) {
    // Damage without a source leaves the earlier attacker and the flag as they are. Hit points are
    // not changed here.
    if (!from) return;
    takenDamageFrom = engine::Ref<AbstractDamagable>(from);
    takeDamageRecently = true;
}

void AICharacter::OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo&) {
    if (stream.isWriting()) {
        stream.SendNext(hp);
        return;
    }
    // The type read must match the one written above. If reading fails, the last known hit points
    // stay in place.
    const auto received = stream.ReceiveNext<int32_t>();
    if (!received) {
        engine::LogWarning("AICharacter: a malformed hit-point update was dropped", this);
        return;
    }
    hp = *received;
}
