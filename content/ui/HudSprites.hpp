#pragma once

#include <string>

namespace content {

// Plain round pictures for the HUD until drawn art exists: "stick_base" (a ring), "stick_knob" and
// "button_pressed" (discs), registered with the current app's named images
// once.
void RegisterHudSprites();
// Makes the named sprite the plain disc when nothing else is registered under that name.
void DefaultToDisc(const std::string& spriteName);

}  // namespace content
