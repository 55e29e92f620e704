#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Renderer.hpp"

// The sun sprite: far out along the sun light against the local player's camera while it is seen,
// its flares shown only while nothing stands between the camera and the sprite.
class Sun : public engine::Behaviour, public engine::RendererVisibilityCallbacks {
public:
    static constexpr float kDistance = 2500.0f;

    engine::Ref<engine::Light> directionalLight;
    std::vector<engine::Ref<engine::SceneObject>> flares;
    int32_t obstacleMask = 0;
    engine::Vector3 offset{0.0f};

    void OnBecameVisible() override { _isVisible = true; }
    void OnBecameInvisible() override { _isVisible = false; }
    bool IsVisible() const { return _isVisible; }

protected:
    void Update() override;

private:
    // Shows the flares while the ray from the camera to the sprite is clear.
    void UpdateFlares(const engine::Vector3& from);

    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::Transform> light_;
    bool _isVisible = false;
};
