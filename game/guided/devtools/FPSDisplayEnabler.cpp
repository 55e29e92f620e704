/*
 * Applies the overlay switch once, at creation, then notifies the meter.
 */
#include "game/guided/devtools/FPSDisplayEnabler.hpp"

#include "game/ui/BaseUIManager.hpp"
#include "game/ui/hud/InGameWindow.hpp"
#include "game/utils/debug/FPSDisplay.hpp"
#include "game/utils/debug/FPSMeterContoller.hpp"

namespace Scripts::Utils::FPS {

void FPSDisplayEnabler::Awake() {
    // An assigned overlay wins over the HUD's. With neither there is nothing to toggle, yet the
    // meter is still told.
    if (!display)
        if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->InGameWindow)
            display = ui->InGameWindow->FpsDisplay;
    if (display) display->ToggleActive(active);
    if (FPSMeterContoller* meter = FPSMeterContoller::Instance()) meter->OnGameManagerAwake();
}

}  // namespace Scripts::Utils::FPS
