#pragma once

#include "game/ui/WindowPopup.hpp"

// The dark backdrop under the item windows.
class BlackScreenWindow : public WindowPopup {};
