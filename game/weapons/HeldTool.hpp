#pragma once

#include "game/weapons/BaseWeapon.hpp"

// The older name of a player's tool base, still taken by the tools that have not moved to it.
using HeldTool = Torvane::Weapons::PlayerBaseWeapon;
