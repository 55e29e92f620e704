/*
 * Keeps an image's fill amount within 0..1 when set.
 */
#include "engine/ui/Image.hpp"

#include <algorithm>

namespace engine::ui {

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace engine::ui
