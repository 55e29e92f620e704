#pragma once

#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"

namespace Torvane::UI {

// The interface manager's bottom panel, the hotbar; null without either.
inline ::BottomPanelWindow* Hotbar() {
    ::BaseUIManager* ui = ::BaseUIManager::Instance();
    return ui && ui->BottomPanelWindow ? ui->BottomPanelWindow.get() : nullptr;
}

}  // namespace Torvane::UI
