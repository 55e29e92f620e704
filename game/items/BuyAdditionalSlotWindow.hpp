#pragma once

#include "game/ui/WindowPopup.hpp"

// The offer of one or all remaining extra inventory cells.
class BuyAdditionalSlotWindow : public WindowPopup {};
