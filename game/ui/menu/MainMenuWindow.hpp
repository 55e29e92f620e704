#pragma once

#include "game/ui/WindowPopup.hpp"

// The main menu over the loaded raft.
class MainMenuWindow : public WindowPopup {};
