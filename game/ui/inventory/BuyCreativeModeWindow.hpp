#pragma once

#include "game/ui/popups/WindowPopupForOffer.hpp"

// The offer to unlock creative mode with pearls.
class BuyCreativeModeWindow : public WindowPopupForOffer {};
