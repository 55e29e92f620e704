/*
 * Applies the chosen fit to its own rectangle, one axis per SetLayout call, and asks for a layout
 * rebuild whenever a fit mode or the enabled state changes.
 */
#include "engine/ui/ContentSizeFitter.hpp"

#include "engine/ui/LayoutRebuilder.hpp"

namespace engine::ui {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    fit_[0] = mode;
    MarkLayoutForRebuild(RectOf(*this));
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    fit_[1] = mode;
    MarkLayoutForRebuild(RectOf(*this));
}

void ContentSizeFitter::SetLayout(Axis axis) {
    // The axis's numeric value is the index, matching the setters: 0 horizontal, 1 vertical.
    const FitMode mode = fit_[static_cast<size_t>(axis)];
    // Leaves the size on this axis as it was set elsewhere.
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = RectOf(*this);
    const LayoutSizes sizes = GetLayoutSizes(rect, axis);
    rect.SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred);
}

void ContentSizeFitter::OnEnable() {
    MarkLayoutForRebuild(RectOf(*this));
}
void ContentSizeFitter::OnDisable() {
    MarkLayoutForRebuild(RectOf(*this));
}

}  // namespace engine::ui
