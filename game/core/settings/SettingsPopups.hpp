#pragma once

#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/PopupWindow.hpp"

// The settings reset confirmation; the page's description is set before it opens.
class ResetSettingsWindow : public PopupWindow {
public:
    engine::Ref<engine::ui::Text> description;
};
