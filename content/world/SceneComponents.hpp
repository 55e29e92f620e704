#pragma once

namespace engine {
class Camera;
}
class WeatherManager;

namespace content {

// The main camera's parts: the widened culling volume, its post-processing and start-up marker.
void AddMainCameraComponents(engine::Camera& camera);
// The world scene's own components on the weather's object: the shadow distance, the rain
// occlusion camera over the sky dome, the reflection fix and the scene's inert holders.
void AddWorldSceneComponents(WeatherManager& weather);

}  // namespace content
