/*
 * Estimates the box around a text from its line count and longest line, without measuring glyphs.
 */
#include "engine/render/WorldText.hpp"

#include <algorithm>
#include <cstddef>

#include "engine/core/SceneObject.hpp"

namespace engine {

void WorldText::SetCharacterSize(float size) {
    characterSize_ = std::max(size, 0.0f);
}

Bounds WorldText::bounds() const {
    size_t lines = 1;
    size_t longest = 0;
    size_t current = 0;
    for (const char c : text_) {
        if (c == '\n') {
            ++lines;
            current = 0;
            continue;
        }
        longest = std::max(longest, ++current);
    }
    // The count starts at 1 for the line without a closing newline, which would give empty text a
    // height.
    if (text_.empty()) lines = 0;
    // "ab\ncde" at size 1 has longest 3 and 2 lines, so the half size is 0.9 by 1.
    const Vector3 half{0.5f * kCharacterWidth * characterSize_ * static_cast<float>(longest),
                       0.5f * characterSize_ * static_cast<float>(lines), 0.0f};
    return TransformBounds(Bounds{Vector3{0.0f}, half}, transform().localToWorldMatrix());
}

}  // namespace engine
