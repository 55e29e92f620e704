#pragma once

namespace engine {
class App;
class SceneObject;
}  // namespace engine
namespace Torvane::Building {
class BasePoolingBuilding;
}

namespace content {

// The trap arrow the course's arrow lines shoot.
inline constexpr const char* kTrapArrowTemplate = "Course/TrapArrow";

// The obstacle course's parts: the start's spawn point, the platform's scaled part, the tracks'
// moving parts and stop points, the trampoline's zone, the traps' zones, press head, axe pivot and
// arrow launchers.
void AddCourseParts(engine::SceneObject& root, Torvane::Building::BasePoolingBuilding& piece);
void RegisterTrapArrow(engine::App& app);

}  // namespace content
