#pragma once

#include <cstdint>
#include <optional>

#include "engine/audio/Guid.hpp"
#include "game/items/ItemType.hpp"
#include "game/player/damage/AbstractDamagable.hpp"

namespace damage_tables {

using DamageType = AbstractDamagable::DamageType;

// A player's loss of health from a typed hit, as a fraction of full health.
struct PlayerHit {
    float loss = 0.0f;
    float pvpLoss = 0.0f;       // in a PvP room
    bool recordsCause = false;  // becomes the statistics' `LastDamageType`
};
PlayerHit PlayerHitOf(DamageType cause);

// Hit points a creature loses from a typed hit.
int32_t AnimalHitOf(DamageType cause);
// `Lightning` takes every remaining hit point, given as the second argument.
int32_t SharkHitOf(DamageType cause, int32_t remainingHitPoints);

// The arrow or bolt item a hit leaves stuck in a creature, if any.
std::optional<Torvane::ItemType> StuckArrowOf(DamageType cause);
bool IsPoisoned(DamageType cause);

// The sound a hit plays on a player: by the blocker's held item when blocked, else by the cause.
std::optional<engine::Guid> PlayerImpactSound(bool blocked, Torvane::ItemType heldItem, DamageType cause);
// The sound a hit plays on an animal.
std::optional<engine::Guid> AnimalImpactSound(DamageType cause);
// The sound a hit plays on a shark.
std::optional<engine::Guid> SharkImpactSound(DamageType cause);

}  // namespace damage_tables
