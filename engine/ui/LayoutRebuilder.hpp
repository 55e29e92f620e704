#pragma once

#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

// Marks the layout that contains `rect` (the highest of the unbroken chain of layout controllers
// at or above it) for the next canvas update. Marks made while layouts are being rebuilt are
// ignored: the rebuild itself moves rectangles.
void MarkLayoutForRebuild(RectTransform& rect);
// Rebuilds every marked layout; canvas updates call it.
void RebuildMarkedLayouts();
// Lays out `root` and everything below it now: sizes are gathered from the children up, then
// applied from the root down, the horizontal axis before the vertical one.
void ForceRebuildLayoutImmediate(RectTransform& root);

}  // namespace engine::ui
