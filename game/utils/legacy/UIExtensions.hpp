#pragma once

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Bounds.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"

// Scroll views, panels of controls and toggle groups.
namespace Torvane::Utils::Extension::UIExtensions {

// Scrolls vertically so that the target's centre lies at the viewport's centre, within [0, 1].
void ScrollToCeneter(engine::ui::ScrollRect& scroll, const engine::ui::RectTransform& target);
// Every selectable control on the object and its active descendants.
void ToggleInnerSelectable(engine::SceneObject& object, bool enabled);
// The last toggle of the group that is on; null when none is.
engine::ui::Toggle* LastToggleInGroup(const engine::ui::ToggleGroup& group);
// The box around the source's world corners in the target's local space; all zero without a source.
engine::Bounds TransformBoundsTo(const engine::ui::RectTransform* source, const engine::Transform& target);
// The distance as a share of how far the content can scroll along the axis (0, 1 or 2; another
// throws std::out_of_range); 0 when it cannot scroll at all.
float NormalizeScrollDistance(const engine::ui::ScrollRect& scroll, int axis, float distance);

}  // namespace Torvane::Utils::Extension::UIExtensions
