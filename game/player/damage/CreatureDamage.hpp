#pragma once

#include <cstdint>
#include <optional>

#include "engine/audio/Guid.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/player/damage/AbstractDamagable.hpp"

class BowArrowContainer;
class BuffableEntity;

namespace creature_damage {

// What a typed hit leaves in a creature on its owner: the poison for the poisoned arrow and bolt,
// and the arrow or bolt item stuck in it.
void ApplyArrowEffects(AbstractDamagable::DamageType cause, BuffableEntity* buffs, BowArrowContainer* arrows);
// A flat amount as whole hit points, truncated toward zero (rounded, halves to even, with
// `rounded`), kept within the 32-bit range.
int32_t FlatHitPoints(float damage, bool rounded);
// A sound at the creature's object, when there is one.
void PlayAt(engine::SceneObject& object, const std::optional<engine::Guid>& sound);

}  // namespace creature_damage
