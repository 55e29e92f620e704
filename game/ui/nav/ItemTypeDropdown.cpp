/*
 * Lists the names of `Items` as dropdown choices and turns a chosen index back into an item, which
 * works because both follow the same order.
 */
#include "game/ui/nav/ItemTypeDropdown.hpp"

#include "engine/core/Enum.hpp"
#include "engine/core/Log.hpp"
#include "game/core/sound/AudioManager.hpp"

namespace Torvane::UI::Windows {

void ItemTypeDropdown::FillingTranslationList() {
    SettingsDropdownUI::FillingTranslationList();
    translation.clear();
    for (const ItemType item : Items) translation.push_back(engine::EnumName(item));
}

void ItemTypeDropdown::SetValue(int index) {
    SettingsDropdownUI::SetValue(index);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIClick();
    // With three items, 0 to 2 pass; 3 is logged and `SelectedItem` keeps its earlier value.
    if (index < 0 || index >= static_cast<int>(Items.size())) {
        engine::LogWarning("Item type dropdown: no item at choice " + std::to_string(index));
        return;
    }
    SelectedItem = Items[static_cast<size_t>(index)];
}

}  // namespace Torvane::UI::Windows
