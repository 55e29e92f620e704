#pragma once

#include <string>
#include <vector>

#include "game/items/WaterPickableType.hpp"

class WaterFloating;

namespace engine {
class App;
class SceneObject;
}  // namespace engine

namespace Torvane::UI::Slots {
class SlotModel;
}

namespace content {

inline constexpr const char* kSharkCarcassTemplate = "SharkCarcass";

// The template name of a debris kind: "Debris/Barrel" and so on.
std::string DebrisTemplateName(WaterPickableType kind);
// The debris kinds that have a template.
const std::vector<WaterPickableType>& DebrisKinds();

// A floating pickable's body, view and contents: a trigger sphere the take ray finds, a body moved
// by the floating batch, a network view streaming the smoothed position.
Torvane::UI::Slots::SlotModel& AddFloatingBody(engine::SceneObject& root, float radius);
// The hook point and the trigger the thrown hook catches.
WaterFloating& AddFloating(engine::SceneObject& root, float radius, float targetDepth, bool activeOnStart);

// Registers the debris and carcass templates.
void RegisterPickables(engine::App& app);
// A dropped item: the pickable, its body, its floating behaviour and its hookable trigger.
void BuildDroppedItemPickable(engine::SceneObject& root);
// The raft scene's debris spawner and the floating batch.
void AddDebrisServices(engine::App& app);

}  // namespace content
