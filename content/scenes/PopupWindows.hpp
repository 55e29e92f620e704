#pragma once

#include "engine/ui/RectTransform.hpp"

class BaseUIManager;

namespace content {

// The dark full-screen backdrop of the item windows.
void AddBlackScreen(BaseUIManager& ui, engine::ui::RectTransform& canvas);
// The yes/no popups the interface manager holds, each a panel with its question and a yes and a no
// button bound to the popup's handlers.
void AddPopupWindows(BaseUIManager& ui, engine::ui::RectTransform& canvas);

}  // namespace content
