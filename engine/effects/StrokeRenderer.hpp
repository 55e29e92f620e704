#pragma once

#include "engine/math/Color.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

// A renderer that draws a band whose width and colour run from its start to its end: lines and
// trails.
class StrokeRenderer : public Renderer {
public:
    float startWidth() const { return startWidth_; }
    void SetStartWidth(float width) { startWidth_ = width; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float width) { endWidth_ = width; }
    float widthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float multiplier) { widthMultiplier_ = multiplier; }
    Color startColor() const { return startColor_; }
    void SetStartColor(const Color& color) { startColor_ = color; }
    Color endColor() const { return endColor_; }
    void SetEndColor(const Color& color) { endColor_ = color; }

protected:
    // The largest width the band reaches.
    float MaxWidth() const;

private:
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    float widthMultiplier_ = 1.0f;
    Color startColor_ = color::white;
    Color endColor_ = color::white;
};

}  // namespace engine
