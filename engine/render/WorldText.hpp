#pragma once

#include <string>

#include "engine/math/Color.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

// Plain text shown in the world: one or more lines centred on the object's origin in its XY plane,
// read from the side its forward axis points away from (as a sprite), `characterSize` world units
// to the em. Without a window nothing draws it; it only holds what it shows.
class WorldText : public Renderer {
public:
    // Width of an average character against the em, for the box around the text.
    static constexpr float kCharacterWidth = 0.6f;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float characterSize() const { return characterSize_; }
    // Sizes below zero count as zero.
    void SetCharacterSize(float size);
    Color color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

    // Bytes per line is the measure of width; empty text has an empty box at the origin.
    Bounds bounds() const override;

private:
    std::string text_;
    float characterSize_ = 1.0f;
    Color color_ = color::white;
};

}  // namespace engine
