#pragma once

#include <vector>

#include "game/core/settings/SettingsDropdownUI.hpp"
#include "game/items/ItemType.hpp"

namespace Torvane::UI::Windows {

// A dropdown of item types listed by their enumeration names (not localized); the choice is kept
// in `SelectedItem`.
class ItemTypeDropdown : public SettingsDropdownUI {
public:
    std::vector<ItemType> Items;
    ItemType SelectedItem = ItemType::None;

    void FillingTranslationList() override;
    void SetValue(int index) override;
};

}  // namespace Torvane::UI::Windows
