#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace Torvane::UI::Windows::Puzzle::BarelyBreak {

// One numbered tile of the sliding grid: a button labelled with its number from 1.
class BarelyBlock : public engine::Behaviour {
public:
    engine::Ref<engine::ui::RectTransform> rect;
    engine::Ref<engine::ui::Text> numberText;
    engine::Ref<engine::ui::Button> Button;
    int32_t number = 0;

    // The button's handlers become one running `clickAction` with this tile.
    void Init(int32_t value, std::function<void(BarelyBlock&)> clickAction);
    void SetNumber(int32_t value);
};

}  // namespace Torvane::UI::Windows::Puzzle::BarelyBreak
