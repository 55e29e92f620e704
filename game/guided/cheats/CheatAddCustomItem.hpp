#pragma once

#include <cstdint>

#include "engine/core/Object.hpp"
#include "game/guided/cheats/CheatToolPanel.hpp"
#include "game/items/ItemType.hpp"

namespace engine::ui {
class InputField;
}

namespace Kestrix::Utils::Cheats {

// Adds any item by its number, with codes for island-scanner sets: 8888 three empty power supplies,
// 1234 one of each scanner part.
class CheatAddCustomItem : public CheatToolPanel {
public:
    static constexpr int32_t kEmptySuppliesCode = 8888;
    static constexpr int32_t kScannerPartsCode = 1234;

    engine::Ref<engine::ui::InputField> itemIdInput;
    engine::Ref<engine::ui::InputField> countInput;

    // A field that is not a whole number, or a number without an item, logs the tool's line and
    // adds nothing more.
    void AddItem();

private:
    void AddCounted(Torvane::ItemType item);
};

}  // namespace Kestrix::Utils::Cheats
