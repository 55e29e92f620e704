// The shark's per-frame step, its decisions and its swimming.
#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/building/pieces/SharkAttack.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/network/z_MultiplayerHubScene.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/player/damage/PlayerDamagable.hpp"
#include "game/player/damage/SharkDamagable.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/IndicatorController.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/weapons/BaitWater.hpp"
#include "game/world/Shark.hpp"
#include "game/world/shark/SharkPlayerSearch.hpp"
#include "game/world/shark/SharkSearchObstacle.hpp"

using Torvane::GameState;
using Sound = z_SoundConst::Event;

namespace {

const int32_t kNomNom = engine::Animator::StringToHash("NomNom");

// The default wait between decisions; MakeDecision replaces it with 0 while it weighs an attack on
// a player, and with 3 or 5 for a random swim.
constexpr float kDecisionSeconds = 2.0f;
constexpr float kFarFromPlayer = 30.0f;
constexpr float kNoAttackNearDovo = 15.0f;

bool OnDovo(const Player& player) {
    return player.fpsController && player.fpsController->onDovo;
}

// A player without Stats counts as alive.
bool Alive(const Player& player) {
    return !player.Stats || !player.Stats->IsDead();
}

engine::Vector3 BodyPosition(const Player& player) {
    return player.fpsController ? player.fpsController->transform().position()
                                : player.transform().position();
}

GameState StateOfGame() {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    return game ? game->gameState() : GameState::None;
}

}  // namespace

// Update uses this only to decide whether `timerAttackDovo` counts down; starting an attack
// depends on CanAttackDovo and WillBeAttackDovo.
bool Shark::CanSharkAttackDovo() const {
    return gameSharkBehavior != SharkBehavior::None && gameSharkBehavior != SharkBehavior::Harmless &&
           IsPlaying() && !LobbyController::IsPvPRoom();
}

bool Shark::CanAttackDovo() const {
    const SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!saves) return false;
    const size_t floors = saves->SavingData.floors ? saves->SavingData.floors->size() : 0;
    // Either count can qualify the raft: one floor with two logs passes, one floor with one log
    // fails. A missing floor list counts as zero.
    if (floors <= 1 && saves->SavingData.floorLogs.size() < 2) return false;
    switch (StateOfGame()) {
        case GameState::Dead:
        case GameState::None:
        case GameState::MainMenu:
        case GameState::Pause:
        case GameState::DialogWindow:
            return false;
        default:
            break;
    }
    const TutorialManager* tutorial = TutorialManager::Instance();
    return !(tutorial && tutorial->IsTutor()) && !LobbyController::IsPvPRoom() &&
           !z_MultiplayerHubScene::isInHub();
}

bool Shark::WillBeAttackDovo() const {
    if (gameSharkBehavior == SharkBehavior::None || gameSharkBehavior == SharkBehavior::Harmless)
        return false;
    // An expired timer alone isn't enough: at 15 units or closer to the building the attack is put
    // off until the shark is farther away.
    if (nearestAttackBuilding && engine::Distance(nearestAttackBuilding->transform().position(),
                                                  transform().position()) <= kNoAttackNearDovo)
        return false;
    // The timer keeps counting below zero, so a postponed attack stays due until the timer is
    // reset.
    return timerAttackDovo <= 0.0f;
}

// Outside a room an eligible local player is taken directly; otherwise the nearest living player
// off the raft wins. Null means nobody qualifies, which is what lets MakeDecision consider the
// raft.
Player* Shark::GetPlayerTarget() const {
    Player* local = Player::Instance();
    if (!LobbyController::InRoom() && local && Alive(*local) && !OnDovo(*local)) return local;
    Player* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (Player* player : TorvanePlayerManager::Players()) {
        if (!Alive(*player) || OnDovo(*player)) continue;
        const float distance = engine::Distance(BodyPosition(*player), transform().position());
        if (!nearest || distance < nearestDistance) {
            nearest = player;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void Shark::FindNearestAttackBuilding() {
    const SaveLoadManager* saves = SaveLoadManager::Instance();
    nearestAttackBuilding = saves ? saves->GetSharkAttackFloor(transform().position()) : nullptr;
}

// Measures to the local player, who need not be `playerTarget`; without a local player the answer
// is false.
bool Shark::LocalPlayerFarFromShark() const {
    const Player* local = Player::Instance();
    return local && engine::Distance(BodyPosition(*local), transform().position()) >= kFarFromPlayer;
}

// The offset isn't normalized, so distant points turn the shark harder. With a 0.02 s frame the
// blend is 0.04: a point 10 units to the side gives 0.4 sideways against 0.96 forward, about 23
// degrees, while one at 2 units gives about 5.
void Shark::TurnTowards(const engine::Vector3& point, float deltaTime) {
    engine::Vector3 offset = point - transform().position();
    offset.y = 0.0f;
    const engine::Vector3 forward = transform().forward();
    const engine::Vector3 turned = forward + (offset - forward) * std::clamp(2.0f * deltaTime, 0.0f, 1.0f);
    // A zero vector has no direction to look along, so the old rotation stays.
    if (engine::SqrMagnitude(turned) > 0.0f) transform().SetRotation(engine::LookRotation(turned));
}

// Bait comes first, then a raft attack, then ordinary swimming. The first two return early, so the
// decision and cooldown timers below stand still during them.
void Shark::Update() {
    if (isDead || isTravelingIsland) return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->Update3DAttributes(gameObject(), Sound::Enemies_npc_shark_swim_loop);
    // Where OwnsView() is false, only the swim sound's position is updated; decisions and movement
    // stay with the owner.
    if (!OwnsView()) return;
    const float deltaTime = engine::App::Current().time().deltaTime();
    if (!attacking) {
        const engine::Vector3 euler = engine::EulerAngles(transform().rotation());
        if (euler.x != 0.0f || euler.z != 0.0f) SetLevel();
    }
    const float now = engine::App::Current().time().time();
    // Health returns in one jump: with `timeTakenDamage` at 100, the shark is back at `maxHP` from
    // 160 on.
    if (currentHP < maxHP && now - timeTakenDamage >= 60.0f) currentHP = maxHP;
    if (hasBiteForAttack && followBiteWater) {
        AttackBite(deltaTime);
        return;
    }
    if (dovoAttackNow && SharkAttackPoint) {
        AttackDovo(deltaTime);
        return;
    }
    // A flag still set here has lost its target, either the bait or the attack point. It is
    // cleared now, and because of the else the cleanup of `attacking` waits for a later frame.
    if (dovoAttackNow || hasBiteForAttack) {
        dovoAttackNow = false;
        hasBiteForAttack = false;
    } else if (attacking) {
        AddPoisonFromBite();
        OnEndAttackBites();
        DisableAttacking();
    }
    if (CanSharkAttackDovo()) timerAttackDovo -= deltaTime;
    _cooldownAttackPlayer -= deltaTime;
    timer -= deltaTime;
    // Deciding before Moving lets a newly chosen state steer the shark in the same frame.
    if (timer <= 0.0f) MakeDecision();
    Moving(deltaTime);
    BitePlayer(deltaTime);
    const BaseUIManager* ui = BaseUIManager::Instance();
    if (!IsPlaying() && ui && ui->IndicatorController && ui->IndicatorController->SharkAttackIndicator &&
        ui->IndicatorController->SharkAttackIndicator->IsActive()) {
        if (AudioManager* audio = AudioManager::Instance())
            audio->Stop(Sound::Music_battle_music, engine::StopMode::AllowFadeout);
        SetActiveSharkAttackIndicator(false);
    }
    // Moving has no case for SwimToPlayer, so ChasePlayer does all the swimming during a chase.
    if (currentState == SharkState::SwimToPlayer && playerTarget)
        ChasePlayer(deltaTime);
    else
        KeepDepth(deltaTime);
}

void Shark::BitePlayer(float deltaTime) {
    // Zero speed is the signal to bite: ChasePlayer sets it 2 to 3 units from the target. Since
    // this runs earlier in the frame, biting starts on the frame after the stop.
    if (std::fabs(speed) >= 0.001f || !playerTarget || OnDovo(*playerTarget)) return;
    if (IsPlaying()) {
        SetActiveSharkAttackIndicator(true);
        timerBetweenAttackPlayer -= deltaTime;
        if (timerBetweenAttackPlayer <= 0.0f) {
            if (auto* damagable = playerTarget->GetComponentInChildren<PlayerDamagable>(true))
                damagable->TakeDamage(AbstractDamagable::DamageType::Shark, SharkDamagable.get(),
                                      engine::Vector3{0.0f}, engine::Vector3{0.0f});
            timerBetweenAttackPlayer = delayBetweenAttackPlayer;
        }
    } else if (StateOfGame() != GameState::Pause) {
        SetActiveSharkAttackIndicator(false);
        currentState = SharkState::SwimForward;
    }
}

// With a target, each path returns before the raft code, so a player off the raft takes
// precedence. Without one, the order is bait, raft attack, swim to the raft, random swim.
void Shark::MakeDecision() {
    timer = kDecisionSeconds;
    playerTarget = GetPlayerTarget();
    if (playerTarget) {
        const GameState state = StateOfGame();
        // Returning here keeps the 2 second wait and the current state.
        if ((state != GameState::InGame && state != GameState::CheatPanel) ||
            gameSharkBehavior == SharkBehavior::Harmless)
            return;
        // Forces a decision every frame. `timerAttackPlayer` gains one frame's time per call, so
        // with the default wait it would grow far too slowly.
        timer = 0.0f;
        const bool canAttack =
            _cooldownAttackPlayer <= 0.0f && sharkPlayerSearch && sharkPlayerSearch->CanAttackPlayer();
        if (!canAttack) {
            FindNearestAttackBuilding();
            if (nearestAttackBuilding && LocalPlayerFarFromShark()) currentState = SharkState::SwimToDovo;
            // Losing the player for one decision restarts the build-up, so the player must be
            // sensed without a break for `timerAttackPlayerNotDovo` seconds.
            timerAttackPlayer = 0.0f;
            return;
        }
        timerAttackPlayer += engine::App::Current().time().deltaTime();
        if (timerAttackPlayer >= timerAttackPlayerNotDovo) {
            timerAttackPlayer = 0.0f;
            SetKinematic(false);
            currentState = SharkState::SwimToPlayer;
        }
        return;
    }
    SetActiveSharkAttackIndicator(false);
    SetKinematic(true);
    speed = 4.0f;
    SetBool(kNomNom, false);
    FindNearestAttackBuilding();
    if (hasBiteForAttack) {
        ResetAttackDovoTimer();
        SetKinematic(false);
        return;
    }
    if (CanAttackDovo() && WillBeAttackDovo()) {
        Torvane::Building::SharkAttackPoint* nearest = nullptr;
        float nearestDistance = 0.0f;
        for (const auto& point : nearestAttackBuilding->sharkAttackPoints) {
            if (!point) continue;
            // Squared distances keep the same order and save the square root.
            const float distance =
                engine::SqrMagnitude(point->transform().position() - transform().position());
            if (!nearest || distance < nearestDistance) {
                nearest = point.get();
                nearestDistance = distance;
            }
        }
        SharkAttackPoint = nearest;
        // With no usable point the shark falls through to the swimming choices below.
        if (nearest) {
            ResetAttackDovoTimer();
            SetActiveSharkAttackIndicator(true);
            // This flag and `SharkAttackPoint` together send the next Update into AttackDovo.
            dovoAttackNow = true;
            SetKinematic(false);
            return;
        }
    }
    if (nearestAttackBuilding && LocalPlayerFarFromShark()) {
        currentState = SharkState::SwimToDovo;
        return;
    }
    // Moving reads `dir` only in SwimToDovo, so this toss sets which way a later approach curves.
    dir = engine::SharedRandom().Value() > 0.5f;
    switch (engine::SharedRandom().Range(0, 3)) {
        case 0:
            currentState = SharkState::SwimForward;
            timer = 3.0f;
            break;
        case 1:
            currentState = SharkState::SwimLeft;
            // No new decision comes before this runs out, so a player who enters the water may go
            // unnoticed for up to 5 seconds.
            timer = 5.0f;
            break;
        default:
            currentState = SharkState::SwimRight;
            timer = 5.0f;
            break;
    }
}

// `angle` is a turn rate in degrees per second, itself changed by at most 25 per second. Going
// from full left, -25, to full right takes 2 seconds, which gives smooth curves.
void Shark::Moving(float deltaTime) {
    const auto forwardMove = [&] {
        transform().SetPosition(transform().position() + transform().forward() * (speed * deltaTime));
    };
    const auto turn = [&] {
        // Multiplying on the left turns the shark about the world's up axis, whatever its own
        // tilt.
        transform().SetRotation(engine::AngleAxis(angle * deltaTime, engine::vec3::up) *
                                transform().rotation());
    };
    const auto turnRate = [&](float goal) { angle = engine::MoveTowards(angle, goal, 25.0f * deltaTime); };
    switch (currentState) {
        case SharkState::SwimForward:
        case SharkState::SwimLeft:
        case SharkState::SwimRight:
            turnRate(currentState == SharkState::SwimForward ? 0.0f
                     : currentState == SharkState::SwimLeft  ? -25.0f
                                                             : 25.0f);
            forwardMove();
            turn();
            break;
        case SharkState::SwimToDovo: {
            forwardMove();
            turnRate(dir ? -25.0f : 25.0f);
            if (!nearestAttackBuilding) FindNearestAttackBuilding();
            if (!nearestAttackBuilding) break;
            const Player* local = Player::Instance();
            const float toPlayer =
                local ? engine::Angle(transform().forward(), BodyPosition(*local) - transform().position())
                      : 0.0f;
            // The approach is steered by the local player, not the building. Beyond 15 degrees off
            // the nose the shark curves to the side `dir` gives; within it turn() is skipped and
            // the heading holds.
            if (toPlayer > 15.0f)
                turn();
            else
                angle = engine::MoveTowards(angle, 0.0f, 25.0f * deltaTime);
            break;
        }
        default:
            break;
    }
}

// Needs a non-null `playerTarget`, which Update checks. Distances between the bands keep the
// previous speed: at 3.2 units a stopped shark stays stopped and goes on biting, while an
// approaching one still swims at 3.
void Shark::ChasePlayer(float deltaTime) {
    SetActiveSharkAttackIndicator(true);
    const float d = engine::Distance(BodyPosition(*playerTarget), transform().position());
    if (d <= 5.0f) {
        if (AudioManager::Instance()) StopOnShark(Sound::Enemies_npc_shark_approach, true);
        SetBool(kNomNom, true);
    }
    if (d > 2.0f && d <= 3.0f) {
        SharkPlayAttackingNow();
        speed = 0.0f;
    } else if (d > 3.5f && d < 5.5f) {
        speed = 3.0f;
    } else if (d > 5.5f) {
        PlayOnShark(Sound::Enemies_npc_shark_approach);
        if (AudioManager* audio = AudioManager::Instance()) audio->Play(Sound::Music_battle_music);
        speed = 4.0f;
        SetBool(kNomNom, false);
    }
    TurnTowards(BodyPosition(*playerTarget), deltaTime);
    // Chasing covers twice `speed`: 8 units per second at speed 4, 6 at speed 3.
    engine::Vector3 position = transform().position() + transform().forward() * (2.0f * speed * deltaTime);
    // Deeper means lower, so MAX_DEPTH is the lower bound; std::clamp needs its bounds in this
    // order.
    position.y = std::clamp(position.y, MAX_DEPTH, MIN_DEPTH);
    transform().SetPosition(position);
}

void Shark::KeepDepth(float deltaTime) {
    // A raft attack chosen earlier in this frame has just raised the indicator, so it must not be
    // cleared here.
    if (!dovoAttackNow &&
        (!playerTarget || engine::Distance(BodyPosition(*playerTarget), transform().position()) > 5.5f)) {
        StopMusic();
        SetActiveSharkAttackIndicator(false);
    }
    // Restoring the speed also ends the biting, which needs a speed of zero.
    speed = 4.0f;
    SetBool(kNomNom, false);
    if (!_obstacleOccluder) return;
    bool raftAhead = false;
    const engine::Vector3 goal = _obstacleOccluder->GetNewDeep(transform().position(), raftAhead);
    // The goal shares the shark's x and z, so only the height changes. With a ray hit it moves 1
    // unit per second, so diving from -0.13 to -1.0 takes 0.87 seconds; without one, rising back
    // takes three times as long.
    transform().SetPosition(
        engine::MoveTowards(transform().position(), goal, raftAhead ? deltaTime : deltaTime / 3.0f));
}
