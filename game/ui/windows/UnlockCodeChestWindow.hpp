#pragma once

#include "game/ui/WindowPopup.hpp"

// The code lock of a chest.
class UnlockCodeChestWindow : public WindowPopup {};
