#pragma once

class GameplayConst;
namespace engine {
class App;
class SceneObject;
}  // namespace engine
namespace Torvane::Building {
class BasePoolingBuilding;
}

namespace content {

// The parts of the farming and decoration devices (garden boxes, palm box, aquarium, resource and
// fish nets, mill, pot, vase and globe): their models, views and use points. Whether the piece
// was one of them.
bool AddFarmingParts(engine::SceneObject& root, Torvane::Building::BasePoolingBuilding& piece);
// The ripe coconut and the aquarium fish templates.
void RegisterFarmingTemplates(engine::App& app);
// The ground colours and the aquarium's fish table.
void FillFarmingConstants(GameplayConst& constants);

}  // namespace content
