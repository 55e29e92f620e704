#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/ui/WindowPopup.hpp"

// An offer window whose close button shows only after a delay.
class WindowPopupForOffer : public WindowPopup {
public:
    engine::Ref<engine::SceneObject> closeButton;

    // Nothing when open; else hides the close button, shows it after `delay` seconds and opens.
    void OpenWindowWithHidingCloseButton(float delay);
    void ShowCloseButton();
};
