#pragma once

#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"

class Player;

namespace content {

inline constexpr const char* kBowArrowTemplate = "BowArrow_Level1";
inline constexpr const char* kBowArrowPoisonTemplate = "BowArrow_Poison";
inline constexpr const char* kCrossbowBoltTemplate = "CrossbowBolt";
inline constexpr const char* kCrossbowBoltPoisonTemplate = "CrossbowBoltPoison";
inline constexpr const char* kThrownAxeTemplate = "ThrowingAxeProjectile";
inline constexpr const char* kBaitWaterTemplate = "BaitWater";
inline constexpr const char* kBaitWaterPoisonTemplate = "BaitWaterPoison";
inline constexpr const char* kSignalFlareTemplate = "SignalPistolBullet";

// The scene values of the melee weapons, the thrown axe, the bow, the crossbow, both baits and the
// flare pistol in the arms, with a PvP trigger per blade; online (the root carries a network view)
// the shooting tools get views of their own.
void AddWeapons(Player& player, engine::Transform& arms);

// The projectiles, floating baits and the flare, by template name.
void RegisterWeaponTemplates(engine::App& app);

}  // namespace content
