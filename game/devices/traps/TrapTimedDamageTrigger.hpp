#pragma once

#include "game/building/course/TrapParts.hpp"

// A zone that hurts every player standing in it once per cooldown: the first entrant of a fresh
// zone at once, later entrants a full cooldown after the zone last emptied.
class TrapTimedDamageTrigger : public PlayerTrapZone {
public:
    float _cooldownDamage = 1.0f;  // seconds between hits
    float _innerTimer = 0.0f;      // seconds left to the next hit

    // While active, players whose object is disabled leave the zone.
    void Init() { SubscribePlayerDisabled(); }
    void ResetTimer() override { _innerTimer = _cooldownDamage; }

    // Each receiver is listed once.
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Update() override;
};
