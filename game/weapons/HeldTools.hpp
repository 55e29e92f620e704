#pragma once

// The tools a player holds, one component per held item on the player object.
#include "game/weapons/Bait.hpp"
#include "game/weapons/BaseWeapon.hpp"
#include "game/weapons/Bow.hpp"
#include "game/weapons/Crossbow.hpp"
#include "game/weapons/ShownWeapon.hpp"
#include "game/weapons/SignalPistol.hpp"
#include "game/weapons/ThrowingAxe.hpp"
#include "game/weapons/compass/Compas.hpp"
#include "game/weapons/fishing/FishingRod.hpp"
#include "game/weapons/melee/MeleeWeapons.hpp"
#include "game/weapons/melee/PickAxe.hpp"
#include "game/weapons/melee/Spears.hpp"
#include "game/weapons/tools/Extinguisher.hpp"
#include "game/weapons/tools/Flashlight.hpp"

// The paint brush, as far as the player's root drives it.
class Brush final : public Torvane::Weapons::ShownWeapon {};
