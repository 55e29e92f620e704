/*
 * Scales a sprite's pixel measures to object units and carries the resulting flat rectangle into
 * the world as a box.
 */
#include "engine/render/SpriteRenderer.hpp"

#include "engine/core/SceneObject.hpp"

namespace engine {

Rect SpriteRenderer::localRect() const {
    if (!sprite_) return {};
    const float unit = 1.0f / sprite_->pixelsPerUnit();
    // A sprite 200 pixels wide at 100 pixels per unit, with pivot x 50, spans -0.5 to 1.5.
    return Rect{-sprite_->pivot().x * unit, -sprite_->pivot().y * unit, sprite_->rect().width * unit,
                sprite_->rect().height * unit};
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite_) return Renderer::bounds();
    const Rect r = localRect();
    return TransformBounds(Bounds{Vector3(r.center(), 0.0f), Vector3(r.size() * 0.5f, 0.0f)},
                           transform().localToWorldMatrix());
}

}  // namespace engine
