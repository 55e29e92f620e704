#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"
#include "game/player/damage/AbstractDamagable.hpp"

class Player;
class PlayerDamagable;

// A trap's zone that keeps the player damage receivers inside it and, while the trap is active,
// lets go of players whose object is disabled. Leaving it empty restarts its timer.
class PlayerTrapZone : public engine::Behaviour {
public:
    float _flatDamage = 0.25f;  // health fraction per hit
    std::vector<engine::Ref<PlayerDamagable>> _players;

    virtual void ResetTimer() = 0;
    // Every receiver inside takes a flat thorn hit.
    void DamagePlayers();
    void OnDeactivate();

    void OnTriggerExit(engine::Collider& other) override;

    // The receiver of a player's collider, none for anything else.
    static PlayerDamagable* PlayerIn(engine::Collider& other);

protected:
    void SubscribePlayerDisabled();

private:
    void OnPlayerDisabled(Player& player);

    bool subscribed_ = false;
};

// The rising thorns: players who stay in the zone for the delay are hurt, then the spikes rise
// and fall back before the delay counts again.
class TrapThornsMove : public PlayerTrapZone {
public:
    engine::Ref<engine::Transform> _spikes;
    engine::Vector3 _spikesStartScale{1.0f, 0.1f, 1.0f};
    engine::Vector3 _spikesEndScale{1.0f};
    float _upSpeed = 10.0f;  // scale units per second
    float _downSpeed = 10.0f;
    float _delayActivate = 2.0f;

    // At the piece's activation: no players, the timer full, the spikes down, the trap ready.
    void Init();
    // The spikes stand up at once and the damage-then-rise-and-fall sequence starts.
    void Activate();
    void ResetScale();
    void ResetTimer() override { _innerTimer = _delayActivate; }
    void CanActivate(bool can) { _canActivate = can; }
    bool IsReady() const { return _canActivate; }

    // An entry per entry into the zone.
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Update() override;

private:
    float _innerTimer = 0.0f;
    bool _canActivate = false;
};

// The press head's endless fall and rise.
class PressTrapDamageTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _press;
    engine::Vector3 _pressStartPosition{0.0f, 2.0f, 0.0f};
    engine::Vector3 _pressEndPosition{0.0f, 0.5f, 0.0f};
    float _upDuration = 10.0f;
    float _downDuration = 5.0f;
    engine::Tween _sequence;

    // Starts a new loop and puts the head at the top.
    void Init();
    void ResetResetPosition();
    void OnTravelIsland();
};

// The press's hit zone: each entry of a player hurts once.
class TrapDamageTrigger : public engine::Behaviour {
public:
    float _flatDamage = 0.25f;

    void OnTriggerEnter(engine::Collider& other) override;
};

// The axe's pivot: it stands at its start angle; nothing swings it.
class PivotRotate : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _transform;
    engine::Vector3 _startRotation{0.0f};
    engine::Vector3 _endRotation{0.0f};
    float _duration = 1.0f;
    engine::Ease _ease = engine::Ease::Linear;

protected:
    void Start() override;
};

// The trap as the shooter of its arrows: it takes no damage and never dies.
class TrapDamagable : public AbstractDamagable {
public:
    void TakeDamage(DamageType, AbstractDamagable*, const engine::Vector3&, const engine::Vector3&) override {
    }
    void TakeFlatDamage(float, DamageType) override {}
    bool IsDead() const override { return false; }
    // It takes no messages.
    const engine::RpcTableBase& rpcTable() const override;
};

// One arrow launcher of a line.
class ArrowSpawner : public engine::Behaviour {
public:
    std::string _template;  // the arrow's pool template
    engine::Ref<engine::Transform> _spawnPoint;
    float _force = 20.0f;
    bool _visibleTrail = true;
    engine::Ref<TrapDamagable> _trapDamagable;

    // A pooled arrow at the spawn point, unturned and at scale 1, its trail as set, flies off along
    // the spawn point's forward.
    void Spawn();
};
