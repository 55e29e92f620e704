#pragma once

#include "game/ui/PopupWindow.hpp"

// Yes/no popups that differ from the plain one only by their layout and by who opens them.
class DamagableSavedGameWindow : public PopupWindow {};
class DestroyBuildingConfirmWindow : public PopupWindow {};
class NewGameAcceptWindow : public PopupWindow {};
class NotEnoughShellWindow : public PopupWindow {};
