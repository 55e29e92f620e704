/*
 * Keeps a list of the players inside and hits them all together from one shared countdown.
 */
#include "game/devices/traps/TrapTimedDamageTrigger.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "game/player/damage/PlayerDamagable.hpp"

void TrapTimedDamageTrigger::OnTriggerEnter(engine::Collider& other) {
    PlayerDamagable* player = PlayerIn(other);
    if (!player) return;
    const engine::Ref<PlayerDamagable> entry(player);
    // A second entry of a listed player adds nothing, so one player takes one hit per round.
    if (std::find(_players.begin(), _players.end(), entry) == _players.end()) _players.push_back(entry);
}

// The countdown stands still while nobody is listed; from its initial 0 the first frame with a
// player already hits.
void TrapTimedDamageTrigger::Update() {
    if (_players.empty()) return;
    _innerTimer -= engine::App::Current().time().deltaTime();
    if (_innerTimer > 0.0f) return;
    ResetTimer();
    DamagePlayers();
}
