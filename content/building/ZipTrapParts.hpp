#pragma once

namespace engine {
class App;
class SceneObject;
}  // namespace engine
namespace Torvane::Building {
class BasePoolingBuilding;
}

namespace content {

// The hook a zip-line rider hangs on.
inline constexpr const char* kZipLineHookTemplate = "Devices/ZipLineHook";

// The zip-line post's cable point, hook template and use point; the thorn trap's and the lava's
// damage zones.
void AddZipTrapParts(engine::SceneObject& root, Torvane::Building::BasePoolingBuilding& piece);
void RegisterZipLineHook(engine::App& app);

}  // namespace content
