#pragma once

#include "game/ui/WindowPopup.hpp"

// The playing HUD: open in play, beneath every game window; the HUD's controls hang under it.
class InGameWindow : public WindowPopup {};
