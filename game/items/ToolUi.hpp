#pragma once

#include <string_view>

#include "game/items/ItemType.hpp"

namespace Torvane {

// The HUD's build plan, rotate buttons, can-build and cannot-build indicators and every tool
// action button hidden.
void HideToolUi();
// The action button of a tool just put in the hand, chosen by the tool and its cell data text.
void ShowToolButton(ItemType tool, std::string_view cellData);

}  // namespace Torvane
