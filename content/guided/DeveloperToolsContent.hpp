#pragma once

namespace engine {
class SceneObject;
}

namespace content {

// In development builds only: the time-scale keys, the frame-rate overlay and the large screenshot.
void AddDeveloperTools(engine::SceneObject& managers);

}  // namespace content
