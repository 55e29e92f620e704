/*
 * Snaps a bar's width to whole steps whose size is worked out once, in Awake.
 */
#include "game/devices/scanner/ProgressBarSprite.hpp"

#include <cmath>

void ProgressBarSprite::Awake() {
    deltaScale_ = maxScale - minScale;
    onePart_ = count > 0 ? deltaScale_ / static_cast<float>(count) : deltaScale_;
}

void ProgressBarSprite::UpdateView(float progress) {
    if (!fillBar || onePart_ == 0.0f) return;
    engine::Vector3 scale = fillBar->localScale();
    // With scales 0 to 1 and count 4, progress 0.3 gives ceil(1.2) * 0.25 = 0.5.
    scale.x = std::ceil(deltaScale_ * progress / onePart_) * onePart_;
    fillBar->SetLocalScale(scale);
}
