#pragma once

namespace engine {
class SceneObject;
}

class ArmsAnimator;

namespace content {

inline constexpr const char* kPlayerArmsController = "PlayerArms";
inline constexpr const char* kPlayerBodyController = "PlayerBody";

// The arms' animator on `arms`, driven by `driver`; the controllers are registered with the app on
// first use.
void AddPlayerArmsAnimator(ArmsAnimator& driver, engine::SceneObject& arms);
// A body model's animator on `body`.
void AddPlayerBodyAnimator(engine::SceneObject& body);

}  // namespace content
