#pragma once

#include <memory>

#include "engine/math/Color.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

// Draws a sprite in the scene as a quad in its object's XY plane, tinted by a colour, its size the
// sprite's pixels over its pixels per unit.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    // The sprite's rectangle in the object's space, pivot at the origin; empty without a sprite.
    Rect localRect() const;
    Bounds bounds() const override;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = color::white;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
