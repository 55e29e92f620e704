#pragma once

#include "game/ui/PopupWindow.hpp"

// The one-line text entry popup.
class TextInputWindow : public PopupWindow {};
