/*
 * Puts a named sprite on the icon, if it has one.
 */
#include "game/ui/fx/UIFlyingItem.hpp"

namespace Torvane::UI::FX {

void UIFlyingItem::Init(const std::string& sprite) {
    if (Image) Image->SetSpriteName(sprite);
}

}  // namespace Torvane::UI::FX
