#pragma once

#include "game/ui/WindowPopup.hpp"
#include "game/ui/guided/QuestRestoreTaskWindow.hpp"

// The quest text panel of the HUD.
class QuestInfoWindow : public WindowPopup {};

// The tutorial window that points at a control.
class ui_TutorialFocusWindow : public WindowPopup {};
