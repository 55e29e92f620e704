/*
 * Ties a tile to its number and its click action; the stored number counts from 0, so number 0 is
 * labelled 1.
 */
#include "game/guided/puzzles/BarelyBlock.hpp"

#include <string>
#include <utility>

namespace Torvane::UI::Windows::Puzzle::BarelyBreak {

void BarelyBlock::Init(int32_t value, std::function<void(BarelyBlock&)> clickAction) {
    SetNumber(value);
    if (!Button) return;
    Button->onClick().Clear();
    // The handler holds a `Ref` and tests it, so a click does nothing once the tile is gone.
    Button->onClick().Subscribe([block = engine::Ref<BarelyBlock>(*this), action = std::move(clickAction)] {
        if (block && action) action(*block);
    });
}

void BarelyBlock::SetNumber(int32_t value) {
    number = value;
    if (numberText) numberText->SetText(std::to_string(value + 1));
}

}  // namespace Torvane::UI::Windows::Puzzle::BarelyBreak
