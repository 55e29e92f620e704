#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "engine/ui/RectTransform.hpp"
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

// The tutorial ring around a control: it follows its target and eases to a size that fits it.
class ui_TutorialFocusWindow : public WindowPopup {
public:
    engine::Ref<engine::ui::RectTransform> focus;
    float radius = 200.0f;
    bool autoDetectRadius = true;
    float autoDetectRadiusOffset = 0.0f;
    float smooth = 0.3f;
    engine::Ref<engine::ui::RectTransform> target;

    // Opens on a target, closes on none.
    void SetTarget(engine::ui::RectTransform* element);

protected:
    void Update() override;
};
