#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/ui/slots/BaseSlotInfoUI.hpp"

namespace Torvane::UI::Slots {

// The body of a flyer's panel: the items its trader wants and those it refuses, one board row each.
class FlyerSlotInfoUI : public BaseSlotInfoUI {
public:
    engine::Ref<engine::SceneObject> positiveContainer;
    engine::Ref<engine::SceneObject> negativeContainer;
    std::string rowTemplate;  // an object template with a TradeAdsBoardItemShortUI

    using BaseSlotInfoUI::UpdateView;
    // Both lists made again from the flyer's data text; a text that does not read leaves them
    // empty, with a warning.
    void UpdateView(const std::string& data);
};

}  // namespace Torvane::UI::Slots
