/*
 * Takes the renderer's material once in Awake, then shifts its offset by speed times the smoothed
 * frame time; without a MeshRenderer nothing moves.
 */
#include "game/world/water/z_FxUvMover.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/MeshRenderer.hpp"

void z_FxUvMover::Awake() {
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) material_ = renderer->material();
}

void z_FxUvMover::Update() {
    if (material_)
        material_->SetMainTextureOffset(material_->mainTextureOffset() +
                                        speed * engine::App::Current().time().smoothDeltaTime());
}
