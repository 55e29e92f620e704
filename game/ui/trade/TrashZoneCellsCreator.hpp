#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/ToggleGroup.hpp"

class TrasherSlotUI;

// Builds the sell cells of the trader's bin window.
class TrashZoneCellsCreator : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> containerForItems;
    std::string TrasherSlotUiTemplate;  // an object template with a TrasherSlotUI and its one-cell model
    int32_t lengthCells = 20;

    // Clears the container, then makes `lengthCells` cells under this object in the group: a click
    // plays the slot sound, a double click calls `doubleClick` with the cell and the selection frame
    // follows the toggle.
    void CreateSlots(engine::ui::ToggleGroup* group, std::vector<TrasherSlotUI*>& created,
                     const std::function<void(TrasherSlotUI&)>& doubleClick);
};
