/*
 * Stateless helpers for creature damage: the effects of an arrow hit, flat amounts as whole
 * points, and a sound that may be absent.
 */
#include "game/player/damage/CreatureDamage.hpp"

#include <algorithm>

#include "game/core/sound/AudioManager.hpp"
#include "game/player/buffs/BuffableEntity.hpp"
#include "game/player/damage/DamageTables.hpp"
#include "game/utils/extensions/z_NumberExtensions.hpp"
#include "game/weapons/arrows/BowArrowContainer.hpp"

namespace creature_damage {

void ApplyArrowEffects(AbstractDamagable::DamageType cause, BuffableEntity* buffs,
                       BowArrowContainer* arrows) {
    // The two effects are independent: a null component drops its own effect and leaves the other.
    if (damage_tables::IsPoisoned(cause) && buffs) buffs->AddBuff(BuffType::Poison);
    if (const auto arrow = damage_tables::StuckArrowOf(cause); arrow && arrows) arrows->AddBowArrow(*arrow);
}

int32_t FlatHitPoints(float damage, bool rounded) {
    constexpr float kLimit = 2.0e9f;
    // Converting a float outside the int32_t range is undefined, so the amount is bounded first:
    // 3e9 becomes 2000000000.
    const float bounded = std::clamp(damage, -kLimit, kLimit);
    return rounded ? z_NumberExtensions::Round(bounded) : static_cast<int32_t>(bounded);
}

void PlayAt(engine::SceneObject& object, const std::optional<engine::Guid>& sound) {
    if (!sound) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(object, *sound);
}

}  // namespace creature_damage
