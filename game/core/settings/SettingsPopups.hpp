#pragma once

#include "game/ui/PopupWindow.hpp"
#include "game/ui/WindowPopup.hpp"

// The settings reset confirmation.
class ResetSettingsWindow : public PopupWindow {};

// The rate-us prompt and its thanks.
class RateUsPopup : public WindowPopup {};
class RateUsSuccessful : public WindowPopup {};
