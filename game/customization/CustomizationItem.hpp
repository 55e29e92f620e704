#pragma once

#include <string>

// One item of character customization, as the player's models read it.
struct CustomizationItem {
    std::string id;
    bool canChangeHandView = false;  // the item changes the first-person arms or hook
};
