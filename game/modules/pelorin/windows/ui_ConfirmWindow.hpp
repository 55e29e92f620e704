#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/windowkit/ui_ButtonRef.hpp"
#include "game/ui/windowkit/ui_WindowWithResult.hpp"

// A question with a yes and a no button, awaited for the answer. Both buttons turn on only
// activateDelay seconds after the window is enabled, so a stray click cannot answer it.
class ui_ConfirmWindow : public ui_WindowWithResult<bool> {
public:
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Text> messageText;
    ui_ButtonRef noButton;
    ui_ButtonRef yesButton;
    // Sprite names of the two buttons' pictures.
    std::string positiveButtonSprite;
    std::string negativeButtonSprite;
    float activateDelay = 0.5f;

    // The texts, and the positive picture on yes when `isYesPositive`, else on no.
    void SetUi(bool isYesPositive, const std::string& title, const std::string& message,
               const std::string& noButtonText, const std::string& yesButtonText);

protected:
    void Awake() override;
    void OnEnable() override;
};
