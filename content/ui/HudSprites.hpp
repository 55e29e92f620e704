#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.hpp"

namespace engine {
class Sprite;
}

namespace content {

// Plain round pictures for the HUD until drawn art exists: "stick_base" (a ring), "stick_knob" and
// "button_pressed" (discs), registered with the current app's named images
// once.
void RegisterHudSprites();
// A ring of the colour filling a square picture, opaque from `inner` (relative to the radius) to the
// edge; `sectors` above 0 shade every other sector darker, so a turn of the ring shows.
std::shared_ptr<engine::Sprite> PaintRing(float inner, int sectors, const engine::Color& color);
// Makes the named sprite the plain disc when nothing else is registered under that name.
void DefaultToDisc(const std::string& spriteName);

}  // namespace content
