/*
 * Two visual effects driven by game time: one adds to a material's texture offset, the other
 * computes local Euler angles afresh each frame. Awake picks up what they work from, the
 * renderer's material and the starting rotation.
 */
#include "game/utils/behaviours/z_MovingLooks.hpp"

#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/render/Renderer.hpp"

void z_ScrollMaterialOffset::Awake() {
    auto* renderer = GetComponent<engine::Renderer>();
    // Without a renderer, a material assigned beforehand stays in use.
    if (!renderer) return;
    material = useSharedMaterial ? renderer->sharedMaterial() : renderer->material();
}

void z_ScrollMaterialOffset::Update() {
    if (!material) return;
    const engine::Time& time = engine::App::Current().time();
    const float factor = useGlobalTime ? time.time() : time.deltaTime();
    material->SetMainTextureOffset(material->mainTextureOffset() + speed * factor);
}

void z_SmoothShaker::Awake() {
    startRotation = transform().localEulerAngles();
}

void z_SmoothShaker::LateUpdate() {
    const float t = engine::App::Current().time().time();
    // With offset.x 0, speed 1 and amplitude.x 2, `a` is 1 at t = 1, 2 at t = 2 and 1 again at t =
    // 3.
    const float a = offset.x + engine::PingPong(t * speed, amplitude.x);
    const float p = scale.x * a;
    const float q = scale.y * (offset.y + amplitude.y * std::sin(a));
    // Each mask mixes the linear swing p and the sine swing q for one axis; a zero mask leaves
    // that axis unswung.
    engine::Vector3 angles{xMask.x * p + xMask.y * q, yMask.x * p + yMask.y * q, zMask.x * p + zMask.y * q};
    if (useStartRotation) angles += startRotation;
    transform().SetLocalEulerAngles(angles);
}
