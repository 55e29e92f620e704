/*
 * Multiplies the size delta by the world scale, so scaling by parents counts too: 100 by 50 at
 * scale 1.5 gives 150 by 75.
 */
#include "game/utils/extensions/z_RectTransformExtension.hpp"

#include "engine/core/Transform.hpp"
#include "engine/math/Rounding.hpp"

namespace z_RectTransformExtension {

engine::Vector2Int GetSizeOnScreenInPixels(const engine::ui::RectTransform& rect) {
    const engine::Vector2 size = rect.sizeDelta();
    const engine::Vector3 scale = rect.transform().lossyScale();
    return {engine::RoundToInt(size.x * scale.x), engine::RoundToInt(size.y * scale.y)};
}

}  // namespace z_RectTransformExtension
