#pragma once

#include <memory>
#include <vector>

#include "game/devices/fireplace/FireplaceFood.hpp"
#include "game/devices/fireplace/FoodWorldView.hpp"

namespace engine {
class SceneObject;
}
namespace Torvane::Building {
class BasePoolingBuilding;
}

namespace content {

// The food lists of the fire place and the big furnace: the raw kinds of the cooking table but
// the dough (the oven bakes it); the cooked meats leave fat.
std::shared_ptr<const Torvane::FireplaceFood> MakeFireplaceFood();

// One raw and one cooked model per food the lists take, under the parent.
std::vector<Torvane::Building::FoodWorldView> FoodViews(engine::SceneObject& parent,
                                                        const Torvane::FireplaceFood& food);

// The parts of the water devices and the fire place (rain collector, water barrel, big water
// maker, sink, bath, toilet, fire place): their models, shown parts and use points. Whether the
// piece was one of them.
bool AddWaterDeviceParts(engine::SceneObject& root, Torvane::Building::BasePoolingBuilding& piece);

}  // namespace content
