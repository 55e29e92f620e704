/*
 * Cuts a whole texture into a centred sprite and puts sprites on images through the app's table of
 * named images.
 */
#include "game/guided/photo/PictureSprite.hpp"

#include <utility>

std::shared_ptr<engine::Sprite> PictureSprite(std::shared_ptr<engine::Texture> picture) {
    if (!picture || picture->width() <= 0 || picture->height() <= 0) return nullptr;
    const engine::Rect whole{0.0f, 0.0f, static_cast<float>(picture->width()),
                             static_cast<float>(picture->height())};
    return engine::Sprite::Create(std::move(picture), whole, engine::Vector2(0.5f, 0.5f));
}

void ShowSprite(engine::ui::Image& image, const std::string& name, std::shared_ptr<engine::Sprite> sprite) {
    // Read before the move below, which leaves `sprite` null.
    const bool shown = sprite != nullptr;
    engine::NamedImages::RegisterSprite(name, std::move(sprite));
    image.SetSpriteName(shown ? name : std::string());
}
