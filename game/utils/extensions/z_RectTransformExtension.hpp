#pragma once

#include "engine/math/Vector.hpp"
#include "engine/ui/RectTransform.hpp"

// The on-screen size of an interface element.
namespace z_RectTransformExtension {

// Size delta times world scale on each axis, rounded half to even.
engine::Vector2Int GetSizeOnScreenInPixels(const engine::ui::RectTransform& rect);

}  // namespace z_RectTransformExtension
