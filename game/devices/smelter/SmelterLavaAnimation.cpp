/*
 * Turns one progress value into the scale and height of two layers by linear blending, and shows
 * or hides both together.
 */
#include "game/devices/smelter/SmelterLavaAnimation.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"

namespace {

// The layer grown from its start by t: its uniform scale towards 1 and its height towards the end.
void Grow(engine::Transform& layer, float startScale, float yStart, float yEnd, float t) {
    const float scale = startScale + t * (1.0f - startScale);
    layer.SetLocalScale(engine::Vector3{scale});
    // The position is read first so that x and z stay as placed.
    engine::Vector3 at = layer.localPosition();
    at.y = yStart + t * (yEnd - yStart);
    layer.SetLocalPosition(at);
}

}  // namespace

void SmelterLavaAnimation::UpdateProgress(float progress) {
    // Progress 0.25 gives first 0.5 and second 0; progress 0.75 gives first 1, clamped from 1.5,
    // and second 0.5.
    const float first = std::clamp(progress * 2.0f, 0.0f, 1.0f);
    const float second = std::clamp((progress - 0.5f) * 2.0f, 0.0f, 1.0f);
    if (_lava1) Grow(*_lava1, _lava1StartScale, _lava1YStart, _lava1YEnd, first);
    if (_lava2) Grow(*_lava2, _lava2StartScale, _lava2YStart, _lava2YEnd, second);
}

void SmelterLavaAnimation::SetShown(bool shown) {
    for (const auto& layer : {_lava1, _lava2})
        if (layer) layer->gameObject().SetActive(shown);
}
