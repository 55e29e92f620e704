#pragma once

namespace engine {
class SceneObject;
}
namespace Torvane::Building {
class BasePoolingBuilding;
}

namespace content {

// The parts of the lights and switchable decorations (floor and wall torch, kerosene lamp, candle,
// battery lamp, pumpkin torch, garland, ceiling fan): fires, lights, heads, animator, rotor and use
// points. Whether the piece was one of them.
bool AddLightParts(engine::SceneObject& root, Torvane::Building::BasePoolingBuilding& piece);

}  // namespace content
