#pragma once

#include <memory>

#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "engine/render/Rect.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

// A rectangle of a texture shown as a picture, with its pivot and its size in world units.
class Sprite : public Object {
public:
    // `rect` in pixels of the texture, `pivot` relative to the rectangle (0..1 on each axis). Null,
    // with a logged error, without a texture, with an empty rectangle, with one that leaves the
    // texture, or with a pixels-per-unit not above 0.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const Rect& rect,
                                          const Vector2& pivot, float pixelsPerUnit = 100.0f);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    // In pixels from the rectangle's bottom left corner.
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    // Only Create makes the key, so every sprite has been checked.
    class Key {
        friend class Sprite;
        Key() = default;
    };
    Sprite(Key, std::shared_ptr<Texture> texture, const Rect& rect, const Vector2& pivotPixels,
           float pixelsPerUnit);

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
};

}  // namespace engine
