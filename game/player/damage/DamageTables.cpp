/*
 * Maps a damage type to what a hit costs, leaves behind and sounds like, using plain switches
 * without state. Players lose a fraction of health, with a separate figure for PvP rooms, while
 * animals and sharks lose whole points. A type without a case yields no loss, no item or no sound,
 * so a new enum value has no effect here until it is added. The shark functions build on the
 * animal table and the shared helpers, so a change there reaches sharks as well.
 */
#include "game/player/damage/DamageTables.hpp"

#include "game/utils/generated/z_SoundConst.hpp"

namespace damage_tables {

using Torvane::ItemType;
using Sound = z_SoundConst::Event;

// A row holds the loss, the PvP loss and whether the cause is recorded. A spear empties full
// health in nine hits outside PvP (9 x 0.12 = 1.08) and in five in PvP (5 x 0.21 = 1.05).
PlayerHit PlayerHitOf(DamageType cause) {
    switch (cause) {
        case DamageType::Spear:
            return {0.12f, 0.21f, true};
        case DamageType::MetalSpear:
            return {0.20f, 0.22f, true};
        case DamageType::Shark:
            return {0.20f, 0.20f, true};
        case DamageType::BowArrow:
            return {0.05f, 0.20f, true};
        case DamageType::BowArrowPoison:
            return {0.03f, 0.16f, true};
        case DamageType::Thorns:
            return {0.10f, 0.10f, true};
        case DamageType::CabanAttack:
            return {0.05f, 0.05f, true};
        case DamageType::CabanSecondaryAttack:
            return {0.25f, 0.25f, true};
        case DamageType::Katana:
            // From this row down the last value is false, so these hits leave LastDamageType as it
            // was.
            return {0.23f, 0.23f, false};
        case DamageType::Whip:
            return {0.22f, 0.22f, false};
        case DamageType::Mace:
            return {0.35f, 0.35f, false};
        case DamageType::Knukle:
            return {0.10f, 0.10f, false};
        case DamageType::ThrowingAxe:
            return {0.22f, 0.22f, false};
        case DamageType::CrossbowBolt:
            return {0.22f, 0.22f, false};
        case DamageType::CrossbowBoltPoison:
            return {0.18f, 0.18f, false};
        default:
            // The member defaults apply: no loss and no recorded cause. With both losses zero,
            // PlayerDamagable::ApplyHit stops before the hurt sound.
            return {};
    }
}

// Poisoned ammunition costs less at once than the plain kind, 3 against 5 for arrows and 8 against
// 10 for bolts; the poison itself is added by ApplyArrowEffects.
int32_t AnimalHitOf(DamageType cause) {
    switch (cause) {
        case DamageType::Spear:
            return 5;
        case DamageType::MetalSpear:
            return 10;
        case DamageType::BowArrow:
            return 5;
        case DamageType::BowArrowPoison:
            return 3;
        case DamageType::CabanAttack:
            return 5;
        case DamageType::CabanSecondaryAttack:
            return 25;
        case DamageType::Katana:
            return 12;
        case DamageType::Whip:
            return 5;
        case DamageType::Mace:
            return 30;
        case DamageType::Knukle:
            return 3;
        case DamageType::ThrowingAxe:
            return 4;
        case DamageType::CrossbowBolt:
            return 10;
        case DamageType::CrossbowBoltPoison:
            return 8;
        default:
            // Zero is no early exit for the caller: AnimalDamagable still plays its effects and
            // reports the hit to the animal.
            return 0;
    }
}

// Lists just the differences from the animal table and leaves the rest to it: Knukle takes 5 here
// against 3 there, while Katana takes 12 from both.
int32_t SharkHitOf(DamageType cause, int32_t remainingHitPoints) {
    switch (cause) {
        case DamageType::CabanAttack:
        case DamageType::CabanSecondaryAttack:
            return 0;
        case DamageType::Lightning:
            // Subtracting what is left brings the hit points to exactly zero, however many there
            // were.
            return remainingHitPoints;
        case DamageType::Knukle:
            return 5;
        default:
            return AnimalHitOf(cause);
    }
}

// Also serves the two creature sound functions below as the test for an arrow or bolt, so a type
// added here gets the arrow sound too.
std::optional<ItemType> StuckArrowOf(DamageType cause) {
    switch (cause) {
        case DamageType::BowArrow:
            return ItemType::BowArrow_Level1;
        case DamageType::BowArrowPoison:
            return ItemType::BowArrow_Poison;
        case DamageType::CrossbowBolt:
            return ItemType::CrossbowBolt;
        case DamageType::CrossbowBoltPoison:
            return ItemType::CrossbowBoltPoison;
        default:
            return std::nullopt;
    }
}

bool IsPoisoned(DamageType cause) {
    return cause == DamageType::BowArrowPoison || cause == DamageType::CrossbowBoltPoison;
}

namespace {

// ThrowingAxe is left out because the callers differ on it: an animal gives the sharp melee sound,
// a shark the arrow sound.
bool IsMelee(DamageType cause) {
    switch (cause) {
        case DamageType::Spear:
        case DamageType::MetalSpear:
        case DamageType::Katana:
        case DamageType::Whip:
        case DamageType::Mace:
        case DamageType::Knukle:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::optional<engine::Guid> PlayerImpactSound(bool blocked, ItemType heldItem, DamageType cause) {
    if (blocked) {
        switch (heldItem) {
            case ItemType::Spear:
            case ItemType::MetalSpear:
            case ItemType::Bow:
            case ItemType::Crossbow:
            case ItemType::ThrowingAxe:
                return Sound::PVP_Weapons_Impacts_wp_impact_wood;
            case ItemType::Katana:
            case ItemType::Mace:
                return Sound::PVP_Weapons_Impacts_wp_impact_metal;
            case ItemType::Knukle:
            case ItemType::Whip:
                return Sound::PVP_Weapons_Knuckles_wp_knuckles_impact;
            default:
                // A blocked hit ends here without a sound and does not go on to the table of
                // causes.
                return std::nullopt;
        }
    }
    switch (cause) {
        case DamageType::Spear:
        case DamageType::MetalSpear:
            return Sound::PVP_Weapons_NEW_npc_impact_meleeSharp_3d;
        case DamageType::BowArrow:
        case DamageType::BowArrowPoison:
        case DamageType::CrossbowBolt:
        case DamageType::CrossbowBoltPoison:
            return Sound::Weapons_Impact_arrow_impact_enemy;
        case DamageType::Katana:
            return Sound::PVP_Weapons_Katana_wp_katana_impact;
        case DamageType::Whip:
            return Sound::PVP_Weapons_Whip_wp_whip_impact;
        case DamageType::Mace:
            return Sound::PVP_Weapons_Mace_wp_mace_impact;
        case DamageType::Knukle:
            return Sound::PVP_Weapons_Knuckles_wp_knuckles_impact;
        case DamageType::ThrowingAxe:
            return Sound::PVP_Weapons_Throwing_Axe_wp_axe_impact;
        default:
            return std::nullopt;
    }
}

std::optional<engine::Guid> AnimalImpactSound(DamageType cause) {
    if (IsMelee(cause) || cause == DamageType::ThrowingAxe)
        return Sound::PVP_Weapons_NEW_npc_impact_meleeSharp_3d;
    // The optional is tested for holding an item, not for the item's value.
    if (StuckArrowOf(cause)) return Sound::Weapons_Impact_arrow_impact_enemy;
    return std::nullopt;
}

std::optional<engine::Guid> SharkImpactSound(DamageType cause) {
    if (IsMelee(cause)) return Sound::PVP_Weapons_NEW_npc_impact_meleeSharp_3d;
    if (StuckArrowOf(cause) || cause == DamageType::ThrowingAxe)
        return Sound::Weapons_Impact_arrow_impact_enemy;
    return std::nullopt;
}

}  // namespace damage_tables
