#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/ui/guided/QuestRestoreTaskWindow.hpp"

// The quest text panel of the HUD.
class QuestInfoWindow : public WindowPopup {
public:
    engine::Ref<engine::ui::Text> textQuest;

    using WindowPopup::OpenWindow;
    void OpenWindow(const std::string& text) {
        SetText(text);
        WindowPopup::OpenWindow();
    }
    // The panel's open state stays as it is.
    void SetText(const std::string& text) {
        if (textQuest) textQuest->SetText(text);
    }
};

// The tutorial window that points at a control.
class ui_TutorialFocusWindow : public WindowPopup {};
