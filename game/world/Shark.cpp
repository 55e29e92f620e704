/*
 * Sets the shark up, ties it to its clips, its network view and the game's events, and resets it
 * between lives. The peer that writes the stream sends behaviour, kinematic flag, look and
 * cooldown, and the readers check all four before applying them. The two alarm methods change the
 * local HUD first, and the owner then repeats them on the other peers by RPC. Enabling subscribes
 * to the events and starts a routine that waits for the managers and removes surplus sharks;
 * disabling undoes the subscriptions and clears the flags of the attack.
 */
#include "game/world/Shark.hpp"

#include <cmath>

#include "engine/anim/Animator.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetworkTransformView.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/player/buffs/BuffableEntity.hpp"
#include "game/player/damage/PlayerDamagable.hpp"
#include "game/player/damage/SharkDamagable.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/IndicatorController.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/weapons/BaitWater.hpp"
#include "game/world/EnemyManager.hpp"
#include "game/world/IslandManager.hpp"
#include "game/world/SharkView.hpp"

using Torvane::UI::SharkAttackIndicator;
using Sound = z_SoundConst::Event;

namespace {

// Null while the HUD or its indicator controller is absent, so callers test the result before
// using it.
SharkAttackIndicator* Indicator() {
    BaseUIManager* ui = BaseUIManager::Instance();
    return ui && ui->IndicatorController ? ui->IndicatorController->SharkAttackIndicator.get() : nullptr;
}

// A whole number of seconds from [min, max).
float WholeSeconds(int32_t min, int32_t max) {
    return static_cast<float>(engine::SharedRandom().Range(min, max));
}

}  // namespace

// The strings are the keys under which the clips' steps reach these methods, so renaming one means
// changing the clip as well. The lambda for OutOfDovo picks the overload without a point.
Shark::Shark() {
    EnemyType = enemy_detail::EnemyType::Shark;
    AddAnimationEvent("PlaySplash", [this] { PlaySplash(); });
    AddAnimationEvent("PlayPlayerOuch", [this] { PlayPlayerOuch(); });
    AddAnimationEvent("Spikes", [this] { Spikes(); });
    AddAnimationEvent("SpearHit", [this] { SpearHit(); });
    AddAnimationEvent("OutOfDovo", [this] { OutOfDovo(); });
    AddAnimationEvent("OnDeathFinish", [this] { OnDeathFinish(); });
}

const engine::RpcTableBase& Shark::rpcTable() const {
    // Built once on the first call and shared by every shark. The names must stay equal to the
    // strings given to RPC() in the alarm methods, or the calls find no handler.
    static const auto table =
        engine::RpcTable<Shark>()
            .Add("SetActiveSharkAttackIndicator", engine::RpcSender::Owner,
                 &Shark::SetActiveSharkAttackIndicator)
            .Add("SharkPlayAttackingNow", engine::RpcSender::Owner, &Shark::SharkPlayAttackingNow);
    return table;
}

// Offline, or without a network view, the local copy counts as the owner.
bool Shark::OwnsView() const {
    return !LobbyController::InRoom() || !view_ || view_->IsMine();
}

// Stricter than OwnsView: false offline and without a view, so a true result also means view_ can
// be dereferenced for an RPC.
bool Shark::OwnerInRoom() const {
    return LobbyController::InRoom() && view_ && view_->IsMine();
}

bool Shark::IsPlaying() const {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    return game && game->InGame();
}

void Shark::Awake() {
    body_ = GetComponent<engine::Rigidbody>();
    view_ = GetComponent<engine::NetworkView>();
}

void Shark::LoadGameConfig(SharkBehavior behavior) {
    gameSharkBehavior = behavior;
    ResetAttackDovoTimer();
}

// The attack flags and the alarm are cleared before the shark is switched on or off, so no alarm
// from the last round stays up. It ends up enabled only when the behaviour is not None and no
// tutorial is running.
void Shark::Init(bool resetPosition) {
    attacking = false;
    dovoAttackNow = false;
    SetActiveSharkAttackIndicator(false);
    if (resetPosition) ResetPosition();
    const TutorialManager* tutorial = TutorialManager::Instance();
    SetEnable(gameSharkBehavior != SharkBehavior::None && !(tutorial && tutorial->IsTutor()));
}

void Shark::SetEnable(bool enable) {
    BaseEnemy::SetEnable(enable);
    if (!enable) return;
    // The saved options replace whatever LoadGameConfig set. This has to come before the timer
    // reset, which picks its range from the behaviour.
    if (const SaveLoadManager* saves = SaveLoadManager::Instance())
        gameSharkBehavior = saves->GameConfig.SharkBehavior;
    ResetAttackDovoTimer();
}

void Shark::ResetAttackDovoTimer() {
    // A zombie look shortens the wait by a quarter. Aggressive draws 120 to 179 whole seconds, so
    // a draw of 160 becomes 120.
    const float zombie = SharkView && SharkView->IsZombie() ? 0.75f : 1.0f;
    switch (gameSharkBehavior) {
        case SharkBehavior::Aggressive:
            timerAwaitAttackDovo = WholeSeconds(120, 180) * zombie;
            break;
        case SharkBehavior::Normal:
            timerAwaitAttackDovo = WholeSeconds(420, 660) * zombie;
            break;
        case SharkBehavior::RarelyAttacks:
            timerAwaitAttackDovo = WholeSeconds(840, 1080) * zombie;
            break;
        case SharkBehavior::Harmless:
            timerAwaitAttackDovo = 0.0f;
            break;
        // None draws nothing: the last wait is kept and the countdown restarts from it below.
        default:
            break;
    }
    timerAttackDovo = timerAwaitAttackDovo;
}

void Shark::ResetPosition() {
    transform().SetPosition(spawnPosition);
}

// Needs both a bite point and the animator's flag; without an animator the flag reads as false.
bool Shark::IsAttackDovoNow() const {
    return SharkAttackPoint && GetBool(engine::Animator::StringToHash("DovoAttack"));
}

// The hit goes through the damagable instead of lowering currentHP here. The local player is given
// as the dealer, or null when there is none.
void Shark::TakeDamage() {
    const Player* local = Player::Instance();
    AbstractDamagable* dealer = local ? local->GetComponentInChildren<PlayerDamagable>(true) : nullptr;
    if (SharkDamagable)
        SharkDamagable->TakeDamage(AbstractDamagable::DamageType::Spear, dealer, engine::Vector3{0.0f},
                                   engine::Vector3{0.0f});
}

void Shark::SetKinematic(bool kinematic) {
    if (body_) body_->SetIsKinematic(kinematic);
}

// Keeps the heading and drops pitch and roll: angles of (20, 90, 5) become (0, 90, 0).
void Shark::SetLevel() {
    const engine::Vector3 euler = engine::EulerAngles(transform().rotation());
    transform().SetRotation(engine::Euler(0.0f, euler.y, 0.0f));
}

void Shark::SetBool(int32_t parameter, bool value) {
    if (animator) animator->SetBool(parameter, value);
}

bool Shark::GetBool(int32_t parameter) const {
    return animator && animator->GetBool(parameter);
}

void Shark::PlayOnShark(const engine::Guid& sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(gameObject(), sound);
}

void Shark::StopOnShark(const engine::Guid& sound, bool fade) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->Stop(gameObject(), sound, fade ? engine::StopMode::AllowFadeout : engine::StopMode::Immediate);
}

void Shark::OnEnable() {
    BaseEnemy::OnEnable();
    // Transform syncing is switched on only inside a room; an offline shark is moved by local code
    // alone.
    if (auto* transformView = GetComponent<engine::NetworkTransformView>())
        transformView->SetEnabled(LobbyController::InRoom());
    PlayOnShark(Sound::Enemies_npc_shark_swim_loop);
    // Each subscription is tied to this shark as its owner, which is what lets OnDisable remove
    // them all without keeping handles. One added without the owner would outlive the shark.
    Torvane::GameManager::StartedNewGame().Subscribe(this, &Shark::OnStartedNewGame);
    SaveLoadManager::GameStartedLoaded().Subscribe([this](int32_t) { OnGameLoaded(); }, this);
    IslandManager::PlayerTraveled().Subscribe(this, &Shark::OnPlayerTraveled);
    StartRoutine(StartUp());
}

// Settles which shark stays when several exist. One whose view has an owner number other than 0
// displaces the sharks without a view, or removes itself on an island. One whose view has owner
// number 0 gives way when the manager counts two or more of its type. A shark without a view is
// left as it is.
engine::Routine Shark::StartUp() {
    co_await engine::WaitUntil([] { return EnemyManager::Instance() != nullptr; });
    co_await engine::WaitUntil([] { return Torvane::GameManager::Instance() != nullptr; });
    if (!view_) co_return;
    // Fetched again because the second wait may last many frames, in which the manager found by
    // the first could have gone.
    EnemyManager* enemies = EnemyManager::Instance();
    if (!enemies) co_return;
    if (view_->ownerActorNumber() != 0) {
        if (SharkView) SharkView->InitLook();
        if (Torvane::GameManager::Instance()->IsIsland) {
            // Silences the sounds and the music before the object goes.
            OnPlayerTraveled();
            engine::Destroy(gameObject());
            co_return;
        }
        EnemyManager::ForEachSharkDo([this, enemies](Shark& other) {
            if (&other == this || other.view_) return;
            // Taken off the manager's books before it is destroyed, so the count by type does not
            // include a dying shark.
            enemies->UnregisterEnemy(other);
            engine::Destroy(other.gameObject());
        });
    } else if (enemies->GetCountEnemyType(EnemyType) >= 2) {
        enemies->UnregisterEnemy(*this);
        engine::Destroy(gameObject());
    }
}

void Shark::OnDisable() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->Stop(gameObject(), Sound::Enemies_npc_shark_swim_loop, engine::StopMode::Immediate);
    Torvane::GameManager::StartedNewGame().UnsubscribeOwner(this);
    SaveLoadManager::GameStartedLoaded().UnsubscribeOwner(this);
    IslandManager::PlayerTraveled().UnsubscribeOwner(this);
    SetKinematic(false);
    // Cleared here so that a shark enabled again starts alive, not attacking and at full health.
    attacking = doOnce = spikes = isDead = dovoAttackNow = hasBiteForAttack = false;
    timer = 0.0f;
    speed = 2.0f;
    currentHP = maxHP;
}

// Clears what OnDisable leaves standing: state, targets, bait queue and the remaining timers.
// References to the shark's own parts, such as its view and animator, are kept for the next life.
void Shark::OnNetDestroy() {
    BaseEnemy::OnNetDestroy();
    currentState = SharkState::SwimForward;
    timerAttackPlayer = timerBetweenAttackPlayer = timerAttackDovo = timeTakenDamage = angle = 0.0f;
    _cooldownAttackPlayer = 0.0f;
    dir = isTravelingIsland = false;
    playerTarget = {};
    followBiteWater = {};
    nextBaitsOnWater.clear();
    nearestAttackBuilding = {};
    spikesColl = {};
    SharkAttackPoint = {};
    if (BuffController) BuffController->RemoveBuffAll();
}

void Shark::OnStartedNewGame() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->StopAll(gameObject(), engine::StopMode::Immediate);
}

void Shark::OnGameLoaded() {
    // Both attacks are ended while the bait list is still filled; the baits are destroyed after
    // that, and the list is emptied last. Entries may already be dead, hence the test on each.
    OnEndAttackBites();
    DisableAttacking();
    for (const auto& bait : nextBaitsOnWater)
        if (bait) bait->DestroyBait();
    nextBaitsOnWater.clear();
}

void Shark::OnPlayerTraveled() {
    isTravelingIsland = true;
    StopOnShark(Sound::Enemies_npc_shark_splash_1, false);
    StopOnShark(Sound::Character_Player_pl_take_damage, false);
    StopOnShark(Sound::Character_Player_pl_take_damage_female, false);
    StopOnShark(Sound::Enemies_npc_shark_swim_loop, false);
    StopMusic();
}

void Shark::OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo&) {
    // The four values are written in the order in which they are read below. Adding or moving one
    // means changing both halves together, on every peer.
    if (stream.isWriting()) {
        stream.SendNext(static_cast<int32_t>(gameSharkBehavior));
        stream.SendNext(body_ && body_->isKinematic());
        stream.SendNext(
            static_cast<int32_t>(SharkView ? SharkView->sharkViewType : Torvane::AI::SharkViewType::None));
        stream.SendNext(_cooldownAttackPlayer);
        return;
    }
    const auto behavior = stream.ReceiveNext<int32_t>();
    const auto kinematic = stream.ReceiveNext<bool>();
    const auto look = stream.ReceiveNext<int32_t>();
    const auto cooldown = stream.ReceiveNext<float>();
    // All values are read and checked before the first is applied, so a short or out-of-range
    // update changes nothing. The presence tests come first because the later ones dereference the
    // values. The finite test keeps NaN out of the cooldown.
    if (!behavior || !kinematic || !look || !cooldown ||
        !engine::IsDefined(static_cast<SharkBehavior>(*behavior)) ||
        !engine::IsDefined(static_cast<Torvane::AI::SharkViewType>(*look)) || !std::isfinite(*cooldown)) {
        engine::App::Current().log().Warning("Shark: a malformed state update was dropped", this);
        return;
    }
    gameSharkBehavior = static_cast<SharkBehavior>(*behavior);
    SetKinematic(*kinematic);
    const auto type = static_cast<Torvane::AI::SharkViewType>(*look);
    // Updates repeat the current look, so it is set only when it differs.
    if (SharkView && SharkView->sharkViewType != type) SharkView->SetSharkType(type, true);
    _cooldownAttackPlayer = *cooldown;
}

void Shark::SetActiveSharkAttackIndicator(bool state) {
    SharkAttackIndicator* indicator = Indicator();
    // Returning on an unchanged state limits the sound and the RPC to real changes, so this can be
    // called repeatedly.
    if (LobbyController::IsPvPRoom() || !indicator || indicator->IsActive() == state) return;
    indicator->SetIsActive(state);
    if (state) {
        indicator->SetAlarmStage(SharkAttackIndicator::StageType::YellowAlarm);
        indicator->target = transform();
        if (AudioManager* audio = AudioManager::Instance()) audio->Play(Sound::UI_ui_yellow_alert);
    } else {
        indicator->SetAlarmStage(SharkAttackIndicator::StageType::None);
    }
    // False on a peer that is running this because of the RPC, so the message is not sent round
    // again.
    if (OwnerInRoom()) view_->RPC("SetActiveSharkAttackIndicator", engine::RpcTarget::Others, state);
}

void Shark::SharkPlayAttackingNow() {
    SharkAttackIndicator* indicator = Indicator();
    // The alert sounds once per alarm: the stage stays red until SetActiveSharkAttackIndicator
    // changes it, and only then can it sound again.
    if (LobbyController::IsPvPRoom() || !indicator ||
        indicator->AlarmStage() == SharkAttackIndicator::StageType::RedAlarm)
        return;
    indicator->SetAlarmStage(SharkAttackIndicator::StageType::RedAlarm);
    indicator->target = transform();
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(Sound::UI_ui_red_alert);
    if (OwnerInRoom()) view_->RPC("SharkPlayAttackingNow", engine::RpcTarget::Others);
}

void Shark::StopMusic() {
    StopOnShark(Sound::Enemies_npc_shark_approach, true);
    // The music is stopped without naming a game object, unlike the approach sound, which belongs
    // to this shark.
    if (AudioManager* audio = AudioManager::Instance())
        audio->Stop(Sound::Music_battle_music, engine::StopMode::AllowFadeout);
}
