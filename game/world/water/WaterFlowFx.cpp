/*
 * Moves the texture offset along y by _speed per second, on the shared material, so other
 * renderers that use the same material scroll with it.
 */
#include "game/world/water/WaterFlowFx.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"

void WaterFlowFx::Update() {
    auto* renderer = GetComponent<engine::Renderer>();
    const auto material = renderer ? renderer->sharedMaterial() : nullptr;
    if (!material) return;
    engine::Vector2 offset = material->mainTextureOffset();
    offset.y += engine::App::Current().time().deltaTime() * _speed;
    // Starting over above 100 keeps the offset from growing until float steps become coarse.
    if (offset.y > 100.0f) offset.y = 0.0f;
    material->SetMainTextureOffset(offset);
}
