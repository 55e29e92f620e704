#pragma once

#include "game/ui/WindowPopup.hpp"

// The death window outside PvP rooms.
class DeadWindow : public WindowPopup {};
