#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

// A rectangle's size before and after scaling.
struct RectTransformResizer {
    engine::Ref<engine::ui::RectTransform> RectTransform;
    engine::Vector2 initSizeRect{0.0f};
    engine::Vector2 newSizeRect{0.0f};
};

// A text's font size and rectangle before and after scaling.
struct TextResizer {
    engine::Ref<engine::ui::Text> text;
    int initFontSize = 0;
    engine::Vector2 initSizeRect{0.0f};
    engine::Vector2 newSizeRect{0.0f};
    int newFontSize = 0;
};

// Scales a layout's rectangles and texts by one factor, in steps the layout runs: record the sizes,
// compute the scaled ones, apply them.
class CanvasResizer : public engine::Behaviour {
public:
    float scaleFactor = 1.0f;
    std::vector<engine::Ref<engine::ui::RectTransform>> allRects;
    std::vector<engine::Ref<engine::ui::Text>> allTexts;
    std::vector<RectTransformResizer> RectTransformResizers;
    std::vector<TextResizer> TextResizers;

    // Authoring: one record per listed rectangle and text, in order.
    void Filling();
    void SetInitSize();
    // Font sizes round to the nearest integer, halves to even.
    void SetNewSize();
    void ScalingProgress();
};
