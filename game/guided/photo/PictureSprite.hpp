#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Image.hpp"

// A picture as a sprite over its whole texture with the pivot in the centre; null without one.
std::shared_ptr<engine::Sprite> PictureSprite(std::shared_ptr<engine::Texture> picture);
// Shows the sprite on the image under the app-wide name `name`; null shows no picture.
void ShowSprite(engine::ui::Image& image, const std::string& name, std::shared_ptr<engine::Sprite> sprite);
