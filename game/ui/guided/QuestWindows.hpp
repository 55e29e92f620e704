#pragma once

#include "engine/core/Component.hpp"
#include "game/ui/WindowPopup.hpp"

// The quest text panel of the HUD.
class QuestInfoWindow : public WindowPopup {};

// The tutorial window that points at a control.
class ui_TutorialFocusWindow : public WindowPopup {};

// The HUD panel of resources still missing to restore a quest object.
class QuestRestoreTaskWindow : public engine::Behaviour {};
