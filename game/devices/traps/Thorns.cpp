/*
 * Turns a player's entry into the trigger zone into a single thorn hit, passing zero vectors and a
 * null pointer along with it.
 */
#include "game/devices/traps/Thorns.hpp"

#include "engine/math/Vector.hpp"
#include "game/building/course/TrapParts.hpp"
#include "game/player/damage/PlayerDamagable.hpp"

void Thorns::OnTriggerEnter(engine::Collider& other) {
    if (PlayerDamagable* player = PlayerTrapZone::PlayerIn(other))
        player->TakeDamage(AbstractDamagable::DamageType::Thorns, nullptr, engine::Vector3{0.0f},
                           engine::Vector3{0.0f});
}
