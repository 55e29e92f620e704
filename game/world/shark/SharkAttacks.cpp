// The shark's raft attacks, bait, damage, death and the steps of its animation clips.
#include <cmath>

#include "engine/anim/Animator.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/pieces/SharkAttack.hpp"
#include "game/building/removing/RemoveWithStanding.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/items/SharkPickable.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/player/buffs/BuffableEntity.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/weapons/BaitWater.hpp"
#include "game/weapons/arrows/BowArrowContainer.hpp"
#include "game/world/EnemyManager.hpp"
#include "game/world/Shark.hpp"
#include "game/world/SharkView.hpp"
#include "game/world/shark/SharkParticles.hpp"

using Torvane::AI::SharkParticlesMode;
using Sound = z_SoundConst::Event;

namespace {

// Parameter names are hashed once, so the SetBool calls below pass an id instead of a string.
const int32_t kNomNom = engine::Animator::StringToHash("NomNom");
const int32_t kDeath = engine::Animator::StringToHash("Death");
const int32_t kDovoAttack = engine::Animator::StringToHash("DovoAttack");
const int32_t kHit = engine::Animator::StringToHash("SpearHit");

// Two units at ten units per second make the recoil last 0.2 seconds.
constexpr float kKnockBack = 2.0f;
constexpr float kKnockBackSpeed = 10.0f;

}  // namespace

// Called repeatedly while the shark attacks a raft point: it swims closer, starts the attack
// animation within 2 units, and within 1 unit snaps onto the point once. SharkAttackPoint must be
// set beforehand.
void Shark::AttackDovo(float deltaTime) {
    SetActiveSharkAttackIndicator(true);
    const engine::Vector3 point = SharkAttackPoint->transform().position();
    // Measured before this call's movement, so a step that brings the shark within range is acted
    // on in the next call.
    const float a = engine::Distance(point, transform().position());
    if (a > 1.0f) {
        if (AudioManager* audio = AudioManager::Instance()) audio->Play(Sound::Music_battle_music);
        TurnTowards(point, deltaTime);
        transform().SetPosition(transform().position() + transform().forward() * (speed * deltaTime));
        SetKinematic(true);
    }
    if (a <= 2.0f) SetBool(kDovoAttack, true);
    // doOnce limits the arrival to one run per attack; without it the snap, the particles and the
    // attack start would repeat on each call at the point.
    if (a <= 1.0f && !doOnce) {
        SetKinematic(false);
        doOnce = true;
        transform().SetPositionAndRotation(point, SharkAttackPoint->transform().rotation());
        SetKinematic(true);
        if (sharkParticles) sharkParticles->Show(SharkParticlesMode::All);
        SharkPlayAttackingNow();
    }
    SharkAttackPoint->AttackUpdate();
    attacking = true;
}

// Starts an attack with the shark already in place, skipping the swim of AttackDovo.
void Shark::AttackImidiate(Torvane::Building::SharkAttackPoint& point) {
    dovoAttackNow = true;
    SharkAttackPoint = &point;
    SetActiveSharkAttackIndicator(true);
    transform().SetPositionAndRotation(point.transform().position(), point.transform().rotation());
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(Sound::Music_battle_music);
    SetBool(kDovoAttack, true);
    // Marks the arrival as done, so a following AttackDovo does not snap and start the attack a
    // second time.
    doOnce = true;
    SetKinematic(true);
    if (sharkParticles) sharkParticles->Show(SharkParticlesMode::All);
    SharkPlayAttackingNow();
    attacking = true;
}

// Ends an attack quietly: no hit animation, recoil or experience, unlike StopAttackDovo.
void Shark::DisableAttacking() {
    SetBool(kDovoAttack, false);
    if (sharkParticles) sharkParticles->Hide();
    if (SharkAttackPoint) SharkAttackPoint->StopAttack();
    StopMusic();
    SetActiveSharkAttackIndicator(false);
    doOnce = attacking = false;
    SetLevel();
}

// The shark is driven off: the attack point is released, the hit animation plays, the local player
// earns experience and the shark is pushed back.
void Shark::StopAttackDovo() {
    if (sharkParticles) sharkParticles->Hide();
    if (SharkAttackPoint) SharkAttackPoint->StopAttack();
    SetBool(kHit, true);
    SetBool(kDovoAttack, false);
    StopMusic();
    GiveLocalPlayerExp(AddExpType::SharkDistillation);
    doOnce = attacking = dovoAttackNow = false;
    SetActiveSharkAttackIndicator(false);
    // The overload with a point only moves and silences the shark; the one without arguments would
    // give the experience a second time.
    OutOfDovo(transform().position() - transform().forward() * kKnockBack);
    SetLevel();
}

void Shark::OutOfDovo(const engine::Vector3& point) {
    // Speed based, so the last argument of the move is units per second rather than a duration.
    engine::DOMove(transform(), point, kKnockBackSpeed).SetSpeedBased();
    dovoAttackNow = false;
    if (AudioManager::Instance()) StopOnShark(Sound::Enemies_npc_shark_splash_1, true);
    StopMusic();
}

// A recoil with the hit animation and experience that does not release the attack point or reset
// doOnce and attacking.
void Shark::OutOfDovo() {
    SetBool(kHit, true);
    SetBool(kDovoAttack, false);
    OutOfDovo(transform().position() - transform().forward() * kKnockBack);
    GiveLocalPlayerExp(AddExpType::SharkDistillation);
}

void Shark::GiveLocalPlayerExp(AddExpType type) {
    if (Player* local = Player::Instance(); local && local->Stats) local->Stats->AddExp(type, 1);
}

void Shark::OnTriggerEnter(engine::Collider& other) {
    // Spikes count only during a raft attack. The contact is just recorded here, and Spikes() acts
    // on it later.
    if (!dovoAttackNow) return;
    if (!other.gameObject().CompareTag("SharkSpike")) return;
    if (auto* spikesPiece = other.GetComponent<Torvane::Building::SharkSpikes>()) {
        spikes = true;
        spikesColl = spikesPiece->spikesBaseBuilding;
    }
}

void Shark::Spikes() {
    if (!spikes) return;
    // Cleared first, so one recorded contact causes one recoil.
    spikes = false;
    SetBool(kHit, true);
    OutOfDovo(transform().position() - transform().forward() * kKnockBack);
    if (!spikesColl) return;
    if (LobbyController::InRoom()) {
        // In a room the recoil above runs on any peer that gets here, but only the view's owner
        // asks for the spikes to be removed, so the request is not sent once per peer. Outside a
        // room they are removed directly from the save data.
        if (!OwnsView()) return;
        if (Player* local = Player::Instance(); local && local->AdditionalRPCs)
            local->AdditionalRPCs->SendRemoveBuildable(spikesColl->id, false, -1);
    } else if (SaveLoadManager* saves = SaveLoadManager::Instance()) {
        Torvane::Building::RemoveWithStanding(*spikesColl, saves->SavingData, false);
    }
}

// Lowers the hit flag that StopAttackDovo, OutOfDovo and Spikes raise, so the animator can react
// to the next hit.
void Shark::SpearHit() {
    SetBool(kHit, false);
}

void Shark::PlaySplash() {
    PlayOnShark(Sound::Enemies_npc_shark_splash_1);
}

void Shark::PlayPlayerOuch() {
    const Player* local = Player::Instance();
    // No cry while the local player's controller reports onDovo; a player without a controller is
    // still heard.
    if (!local || (local->fpsController && local->fpsController->onDovo)) return;
    PlayOnShark(local->SexPlayerType == SexPlayerType::Male ? Sound::Character_Player_pl_take_damage
                                                            : Sound::Character_Player_pl_take_damage_female);
}

void Shark::NotifyBiteOnWater(Torvane::Weapons::BaitWater& bait) {
    // While a live bait is being followed, new ones wait in arrival order. If the followed bait is
    // gone, the new one takes its place at once.
    if (hasBiteForAttack && followBiteWater) {
        nextBaitsOnWater.emplace_back(&bait);
        return;
    }
    hasBiteForAttack = true;
    currentState = SharkState::SwimToBite;
    followBiteWater = &bait;
}

// Swims to the followed bait and, within 2 units, latches on in a single call; after that the
// state is AttackBite and further calls only keep attacking set. followBiteWater must be valid
// while the state is SwimToBite.
void Shark::AttackBite(float deltaTime) {
    if (currentState == SharkState::SwimToBite) {
        const engine::Transform& bite = followBiteWater->AttackPointTransform
                                            ? *followBiteWater->AttackPointTransform
                                            : followBiteWater->transform();
        if (engine::Distance(bite.position(), transform().position()) > 2.0f) {
            TurnTowards(bite.position(), deltaTime);
            transform().SetPosition(transform().position() + transform().forward() * (speed * deltaTime));
        } else {
            if (sharkParticles) sharkParticles->Show(SharkParticlesMode::WaterSplash);
            currentState = SharkState::AttackBite;
            SetBool(kDovoAttack, true);
            followBiteWater->SetAttacked(true, this);
            // The bait adjusts its attack point to the shark first; `bite` is a reference, so the
            // snap on the next line reads the adjusted pose.
            followBiteWater->UpdateAttackPointPosRotation(transform());
            transform().SetPositionAndRotation(bite.position(), bite.rotation());
            SetKinematic(true);
        }
    }
    attacking = true;
}

// Has to run before OnEndAttackBites, which drops the bait whose poison is checked here.
void Shark::AddPoisonFromBite() {
    if (followBiteWater && followBiteWater->isPoisoned && BuffController)
        BuffController->AddBuff(BuffType::Poison);
}

void Shark::OnEndAttackBites() {
    if (followBiteWater) followBiteWater->OnEndAttacked();
    if (AudioManager::Instance()) StopOnShark(Sound::Enemies_npc_shark_splash_1, true);
    // Dropping both the bait and the flag lets NotifyBiteOnWater accept a new target instead of
    // queueing it.
    followBiteWater = {};
    hasBiteForAttack = false;
}

// Moves on to the next waiting bait. From a queue of a destroyed bait, A and B, the first is
// discarded, A becomes the target and B stays queued.
void Shark::SetNextBaitAttack() {
    while (!nextBaitsOnWater.empty() && !nextBaitsOnWater.front())
        nextBaitsOnWater.erase(nextBaitsOnWater.begin());
    // With nothing left to follow, the current bite is left running.
    if (nextBaitsOnWater.empty()) return;
    const engine::Ref<Torvane::Weapons::BaitWater> next = nextBaitsOnWater.front();
    nextBaitsOnWater.erase(nextBaitsOnWater.begin());
    AddPoisonFromBite();
    // The old bite must end before the notification below, or the new bait would go back into the
    // queue.
    OnEndAttackBites();
    DisableAttacking();
    NotifyBiteOnWater(*next);
}

// Reacts to currentHP as it stands, so the damage has to be subtracted before this call.
void Shark::OnTakenDamage() {
    if (isDead) return;
    timeTakenDamage = engine::App::Current().time().time();
    if (hasBiteForAttack) {
        AddPoisonFromBite();
        OnEndAttackBites();
    }
    // With a maximum of 100, 24 left breaks off the raft attack and 25 does not. A killing blow
    // during the attack passes both tests, so the shark is driven off first and then dies.
    if (dovoAttackNow && currentHP < maxHP / 4) StopAttackDovo();
    if (currentHP < 1) DieShark();
}

// Ends fighting, buffs, sounds and music, and credits the kill; the object itself stays until
// OnDeathFinish.
void Shark::DieShark() {
    if (sharkParticles) sharkParticles->Hide();
    // A last blow may leave a negative value, for example -15, which becomes zero here.
    currentHP = 0;
    doOnce = attacking = dovoAttackNow = false;
    SetLevel();
    // OnTakenDamage returns early from now on, so further hits cannot count the kill again.
    isDead = true;
    if (BuffController) BuffController->RemoveBuffAll();
    StopOnShark(Sound::Enemies_npc_shark_swim_loop, false);
    StopOnShark(Sound::Enemies_npc_shark_splash_1, false);
    StopMusic();
    SetActiveSharkAttackIndicator(false);
    if (EnemyManager* enemies = EnemyManager::Instance()) enemies->UnregisterEnemy(*this);
    StatsManager::AddStat(StatisticsId::SharkKilled, 1);
    GiveLocalPlayerExp(AddExpType::SharkKill);
    SetBool(kDeath, true);
    SetBool(kDovoAttack, false);
    SetBool(kNomNom, false);
    _cooldownAttackPlayer = 0.0f;
}

void Shark::OnDeathFinish() {
    // In a room the carcass is created and the shark destroyed through the room service, so only
    // the owner goes on; otherwise each peer would add a carcass.
    if (LobbyController::InRoom() && !OwnsView()) return;
    if (EnemyManager* enemies = EnemyManager::Instance()) enemies->ResetTimerSpawnShark();
    const engine::Vector3 position = transform().position();
    // An empty template name means no carcass, yet the shark is still removed below.
    engine::SceneObject* carcass = sharkPickableTemplate.empty() ? nullptr
                                   : LobbyController::InRoom()
                                       ? engine::RoomService::Get().Instantiate(
                                             sharkPickableTemplate, position, engine::kIdentityRotation)
                                       : engine::App::Current().templates().Instantiate(
                                             sharkPickableTemplate, position, engine::kIdentityRotation);
    if (auto* pickable = carcass ? carcass->GetComponent<SharkPickable>() : nullptr;
        pickable && bowArrowContainer)
        pickable->InitSlotModel(*bowArrowContainer,
                                SharkView ? SharkView->sharkViewType : Torvane::AI::SharkViewType::Normal);
    // Emptied only after the carcass has been set up from the same container.
    if (bowArrowContainer) bowArrowContainer->bowArrowData.clear();
    if (LobbyController::InRoom())
        engine::RoomService::Get().Destroy(gameObject());
    else
        engine::Destroy(gameObject());
}
