#pragma once

#include "engine/core/Component.hpp"

// The in-game banner that offers creative mode; hidden while photo mode runs.
class z_UnlockCreativeInGameBanner : public engine::Behaviour {
public:
    // Opens the creative-mode purchase window.
    void ShowPopup();

protected:
    void Awake() override;
    void OnDestroy() override;
};
