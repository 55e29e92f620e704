#pragma once

#include <string>
#include <vector>

#include "game/items/WaterPickableType.hpp"

namespace engine {
class App;
class SceneObject;
}  // namespace engine

namespace content {

inline constexpr const char* kSharkCarcassTemplate = "SharkCarcass";

// The template name of a debris kind: "Debris/Barrel" and so on.
std::string DebrisTemplateName(WaterPickableType kind);
// The debris kinds that have a template.
const std::vector<WaterPickableType>& DebrisKinds();

// Registers the debris and carcass templates.
void RegisterPickables(engine::App& app);
// A dropped item: the pickable, its body, its floating behaviour and its hookable trigger.
void BuildDroppedItemPickable(engine::SceneObject& root);
// The raft scene's debris spawner and the floating batch.
void AddDebrisServices(engine::App& app);

}  // namespace content
