/*
 * Hurts players with thorns, presses and arrows, and animates the moving parts of those traps. The
 * thorn zone collects receivers as colliders enter and drops them on exit or when a player is
 * disabled; its countdown runs while the list has entries and the trap is ready, then starts a
 * tween sequence that deals the damage. The thorns need Init before they can fire, because it sets
 * the ready flag, and OnDeactivate to end the subscription that Init makes.
 */
#include "game/building/course/TrapParts.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/effects/TrailRenderer.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/net/RpcTable.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "game/player/Player.hpp"
#include "game/player/camera/DisablePlayerScript.hpp"
#include "game/player/damage/PlayerDamagable.hpp"

namespace {

// Turns a health fraction into the amount passed to TakeFlatDamage: 0.25 becomes 25.
constexpr float kDamageScale = 100.0f;

}  // namespace

PlayerDamagable* PlayerTrapZone::PlayerIn(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return nullptr;
    return other.GetComponentInParent<PlayerDamagable>();
}

void PlayerTrapZone::SubscribePlayerDisabled() {
    // The flag keeps repeated Init calls at one subscription until OnDeactivate clears it.
    if (!subscribed_)
        DisablePlayerScript::OnPlayerDisabled().Subscribe(this, &PlayerTrapZone::OnPlayerDisabled);
    subscribed_ = true;
}

void PlayerTrapZone::OnDeactivate() {
    if (subscribed_) DisablePlayerScript::OnPlayerDisabled().UnsubscribeOwner(this);
    subscribed_ = false;
}

void PlayerTrapZone::OnTriggerExit(engine::Collider& other) {
    PlayerDamagable* player = PlayerIn(other);
    if (!player) return;
    const auto first = std::find(_players.begin(), _players.end(), engine::Ref<PlayerDamagable>(player));
    // Removes a single entry, because each entering collider added one: a player with two
    // colliders inside stays listed until both have left.
    if (first != _players.end()) _players.erase(first);
    if (_players.empty()) ResetTimer();
}

void PlayerTrapZone::OnPlayerDisabled(Player& player) {
    // Unlike an exit, this drops all entries of the player at once.
    if (auto* damagable = player.GetComponentInChildren<PlayerDamagable>(true))
        std::erase(_players, engine::Ref<PlayerDamagable>(damagable));
}

void PlayerTrapZone::DamagePlayers() {
    // Iterates over a copy, so the loop stays valid if a hit leads to OnPlayerDisabled erasing
    // from _players.
    const std::vector<engine::Ref<PlayerDamagable>> hurt = _players;
    for (const engine::Ref<PlayerDamagable>& player : hurt)
        if (player) player->TakeFlatDamage(_flatDamage * kDamageScale, AbstractDamagable::DamageType::Thorns);
}

void TrapThornsMove::Init() {
    // OnDeactivate leaves the list as it is, so entries from an earlier activation are dropped
    // here.
    _players.clear();
    _canActivate = true;
    ResetScale();
    ResetTimer();
    SubscribePlayerDisabled();
}

void TrapThornsMove::ResetScale() {
    if (_spikes) _spikes->SetLocalScale(_spikesStartScale);
}

void TrapThornsMove::OnTriggerEnter(engine::Collider& other) {
    if (PlayerDamagable* player = PlayerIn(other)) _players.emplace_back(player);
}

void TrapThornsMove::Update() {
    if (_players.empty() || !_canActivate) return;
    // The countdown stands still while the spikes move, so the full delay is counted again after
    // each fall.
    _innerTimer -= engine::App::Current().time().deltaTime();
    if (_innerTimer > 0.0f) return;
    ResetTimer();
    Activate();
}

void TrapThornsMove::Activate() {
    if (!_spikes) return;
    // Each step starts from its own first scale, so the spikes stand up as soon as both exist.
    const auto step = [this](const engine::Vector3& from, const engine::Vector3& to, float speed) {
        _spikes->SetLocalScale(from);
        engine::Tween tween = engine::DOScale(*_spikes, to, speed);
        // Makes the third argument a speed instead of a duration: from height 0.1 to 1 at 10 units
        // per second takes 0.09 s.
        tween.SetSpeedBased();
        return tween;
    };
    const engine::Tween rise = step(_spikesStartScale, _spikesEndScale, _upSpeed);
    const engine::Tween fall = step(_spikesEndScale, _spikesStartScale, _downSpeed);
    engine::Sequence sequence = engine::Tweens::MakeSequence();
    // The damage comes first and reads _players when the callback runs, so it hits those inside at
    // that moment.
    sequence.AppendCallback([this] { DamagePlayers(); }).Append(rise).Append(fall);
    sequence.SetId("TrapThornsMove_Activate")
        .SetTarget(gameObject())
        .OnStart([this] { _canActivate = false; })
        .OnComplete([this] { _canActivate = true; });
}

void PressTrapDamageTrigger::Init() {
    if (!_press) return;
    engine::Transform& head = *_press;
    engine::Sequence loop = engine::Tweens::MakeSequence();
    // Each lap begins by putting the head back at its start height while x and z keep their
    // current values. With the default durations a lap lasts 5 + 10 = 15 s.
    loop.AppendCallback([this] {
        engine::Vector3 at = _press->localPosition();
        at.y = _pressStartPosition.y;
        _press->SetLocalPosition(at);
    });
    loop.Append(engine::DOLocalMoveY(head, _pressEndPosition.y, _downDuration));
    loop.Append(engine::DOLocalMoveY(head, _pressStartPosition.y, _upDuration));
    loop.SetLoops(-1).SetTarget(gameObject());
    _sequence = loop;
    ResetResetPosition();
}

void PressTrapDamageTrigger::ResetResetPosition() {
    if (_press) _press->SetLocalPosition(_pressStartPosition);
}

void PressTrapDamageTrigger::OnTravelIsland() {
    if (_sequence.IsActive()) _sequence.Kill();
}

void TrapDamageTrigger::OnTriggerEnter(engine::Collider& other) {
    if (PlayerDamagable* player = PlayerTrapZone::PlayerIn(other))
        player->TakeFlatDamage(_flatDamage * kDamageScale, AbstractDamagable::DamageType::Trap);
}

void PivotRotate::Start() {
    if (_transform) _transform->SetLocalRotation(engine::Euler(_startRotation));
}

const engine::RpcTableBase& TrapDamagable::rpcTable() const {
    static const engine::RpcTable<TrapDamagable> table;
    return table;
}

void ArrowSpawner::Spawn() {
    engine::ObjectPool* pool = engine::ObjectPool::Instance();
    if (!pool || !_spawnPoint) return;
    engine::SpawnPlacement placement;
    placement.position = _spawnPoint->position();
    placement.rotation = engine::kIdentityRotation;
    placement.underPool = false;
    engine::SceneObject* arrow = pool->SpawnTemplate(_template, placement);
    if (!arrow) return;
    // A pooled arrow may carry scale and trail state from an earlier flight, so both are set on
    // each spawn.
    arrow->transform().SetLocalScale(engine::Vector3{1.0f});
    if (auto* trail = arrow->GetComponentInChildren<engine::TrailRenderer>(true))
        trail->SetEmitting(_visibleTrail);
    // The vector is assigned as a velocity, so the arrow's mass plays no part: a _force of 20
    // means 20 units per second.
    const engine::Vector3 force = _force * _spawnPoint->forward();
    arrow->transform().SetRotation(engine::LookRotation(force));
    if (auto* body = arrow->GetComponent<engine::Rigidbody>()) body->SetVelocity(force);
}
