#pragma once

#include "game/ui/WindowPopup.hpp"

// The creative world's settings.
class CreativeSettingsWindow : public WindowPopup {};
