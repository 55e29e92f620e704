/*
 * Recolours a built piece on a left click. The mouse ray must hit a collider with the right layer
 * and tag that also carries a BuildRepainter, whose list says which renderers to paint.
 */
#include "game/guided/devtools/Repainter.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "game/guided/devtools/BuildRepainter.hpp"

void Repainter::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector2 mouse = engine::Input::mousePosition();
    PaintAlong(camera->ScreenPointToRay({mouse.x, mouse.y, 0.0f}));
}

bool Repainter::PaintAlong(const engine::Ray& ray) {
    // Checked before the raycast, and it makes the cast to size_t below valid. Three colours allow
    // 0 to 2; an empty list rejects every index.
    if (indexColor < 0 || indexColor >= static_cast<int32_t>(colors.size())) return false;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, kReach, engine::LayerMask::GetMask({"Interactions"})))
        return false;
    if (!hit.collider || !hit.collider->gameObject().CompareTag("Interactable")) return false;
    const BuildRepainter* piece = hit.collider->GetComponent<BuildRepainter>();
    if (!piece) return false;
    for (const engine::Ref<engine::Renderer>& renderer : piece->Renderers) {
        if (!renderer) continue;
        engine::MaterialPropertyBlock block;
        // The current block is read first, because setting a fresh one would drop the renderer's
        // other overrides. The colour lives in the block, so a material shared with other pieces
        // keeps its own.
        renderer->GetPropertyBlock(block);
        block.SetColor("_Color", colors[static_cast<size_t>(indexColor)]);
        renderer->SetPropertyBlock(block);
    }
    return true;
}
