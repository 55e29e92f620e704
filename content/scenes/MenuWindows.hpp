#pragma once

class BaseUIManager;

namespace content {

// The main menu's title and buttons, and the windows its buttons open: the slot list and the
// problem report, each with its title and a way back to the menu.
void AddMenuWindowContent(BaseUIManager& ui);

}  // namespace content
