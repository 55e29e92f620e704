#include "engine/render/Sprite.hpp"

#include "engine/core/Log.hpp"

namespace engine {

Sprite::Sprite(Key, std::shared_ptr<Texture> texture, const Rect& rect, const Vector2& pivotPixels,
               float pixelsPerUnit)
    : Object(texture->name()),
      texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivotPixels),
      pixelsPerUnit_(pixelsPerUnit) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const Rect& rect,
                                       const Vector2& pivot, float pixelsPerUnit) {
    const auto refuse = [](const std::string& reason) {
        LogError("Sprite not created: " + reason);
        return nullptr;
    };
    if (!texture) return refuse("no texture");
    if (!(rect.width > 0.0f && rect.height > 0.0f)) return refuse("the rectangle is empty");
    if (rect.xMin() < 0.0f || rect.yMin() < 0.0f || rect.xMax() > static_cast<float>(texture->width()) ||
        rect.yMax() > static_cast<float>(texture->height()))
        return refuse("the rectangle lies outside the texture '" + texture->name() + "'");
    if (!(pixelsPerUnit > 0.0f)) return refuse("pixels per unit must be above 0");
    return std::make_shared<Sprite>(Key{}, std::move(texture), rect, pivot * rect.size(), pixelsPerUnit);
}

}  // namespace engine
