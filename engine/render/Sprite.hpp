#pragma once

#include <memory>
#include <string>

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
    // Pixels at the left, bottom, right and top edges that a sliced image keeps unstretched.
    Vector4 border() const { return border_; }
    // Negative sides count as 0.
    void SetBorder(const Vector4& border) { border_ = glm::max(border, Vector4(0.0f)); }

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
    Vector4 border_{0.0f};
};

// The current app's pictures by name, as interface images and raw images name them.
class NamedImages {
public:
    // A later registration under the same name replaces the earlier one; null removes it.
    static void RegisterSprite(const std::string& name, std::shared_ptr<Sprite> sprite);
    static std::shared_ptr<Sprite> FindSprite(const std::string& name);
    static void RegisterTexture(const std::string& name, std::shared_ptr<Texture> texture);
    static std::shared_ptr<Texture> FindTexture(const std::string& name);
};

}  // namespace engine
