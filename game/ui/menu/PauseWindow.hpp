#pragma once

#include "game/ui/WindowPopup.hpp"

// The pause window.
class PauseWindow : public WindowPopup {};
