#pragma once

#include <functional>

#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "engine/render/Renderer.hpp"
#include "game/saveload/GameConfig.hpp"

class GameplayConst;
class Player;

// What the planters (garden boxes, palm boxes) share: the ground tints, the world's growing speed
// and the pour of a full bucket.
namespace FarmGround {

// The loaded gameplay constants; none before the asset registry.
const GameplayConst* Constants();
// Seconds a watering or the end of a rain keeps a garden box wet.
float WetSeconds();
// The renderer takes the wet or the dry ground colour.
void Tint(const engine::Ref<engine::Renderer>& renderer, bool wet);
// The world's growing-speed option; `whenNoSave` without a save manager.
::SpeedGrowing WorldSpeed(::SpeedGrowing whenNoSave);
// The user pours the held full bucket over a planter; `watered` runs at the sequence's end, before
// the bucket cell turns empty. Nothing starts while another pour runs.
void Pour(Player& instigator, const engine::Vector3& target, std::function<void()> watered);

}  // namespace FarmGround
