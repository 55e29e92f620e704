/*
 * Scales rectangles and texts from recorded base sizes, where each step reads what the one before
 * it stored. Filling makes the records, SetInitSize captures the present sizes, SetNewSize
 * multiplies them by scaleFactor and ScalingProgress writes the results to the layout. The results
 * come from the recorded sizes and not from the live ones, so repeating the last two steps does
 * not compound the factor.
 */
#include "game/ui/layout/CanvasResizer.hpp"

#include "engine/math/Rounding.hpp"

void CanvasResizer::Filling() {
    // New records start with zero sizes, so SetInitSize has to run again before SetNewSize, or the
    // scaled sizes come out as zero.
    RectTransformResizers.clear();
    for (const auto& rect : allRects) RectTransformResizers.emplace_back().RectTransform = rect;
    TextResizers.clear();
    for (const auto& text : allTexts) TextResizers.emplace_back().text = text;
}

// Run after ScalingProgress, this takes the scaled sizes as the new base: a width of 100 at factor
// 2 becomes 200, and 400 the next time round.
void CanvasResizer::SetInitSize() {
    for (RectTransformResizer& resizer : RectTransformResizers)
        if (resizer.RectTransform) resizer.initSizeRect = resizer.RectTransform->sizeDelta();
    for (TextResizer& resizer : TextResizers) {
        if (!resizer.text) continue;
        resizer.initFontSize = resizer.text->fontSize();
        resizer.initSizeRect = resizer.text->rectTransform().sizeDelta();
    }
}

void CanvasResizer::SetNewSize() {
    for (RectTransformResizer& resizer : RectTransformResizers)
        resizer.newSizeRect = resizer.initSizeRect * scaleFactor;
    for (TextResizer& resizer : TextResizers) {
        resizer.newSizeRect = resizer.initSizeRect * scaleFactor;
        // Size 15 at factor 1.5 gives 22.5, which rounds to the even 22.
        resizer.newFontSize = engine::RoundToInt(static_cast<float>(resizer.initFontSize) * scaleFactor);
    }
}

void CanvasResizer::ScalingProgress() {
    for (const RectTransformResizer& resizer : RectTransformResizers)
        if (resizer.RectTransform) resizer.RectTransform->SetSizeDelta(resizer.newSizeRect);
    for (const TextResizer& resizer : TextResizers) {
        if (!resizer.text) continue;
        resizer.text->SetFontSize(resizer.newFontSize);
        resizer.text->rectTransform().SetSizeDelta(resizer.newSizeRect);
    }
}
