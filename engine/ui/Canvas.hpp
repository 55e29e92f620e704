#pragma once

#include "engine/core/Component.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

// The root of an interface drawn over the screen. A root canvas covers the screen: its rectangle
// is the screen divided by the scale factor, and its children are laid out in those units. A
// canvas inside another draws with its parent's order unless it overrides the sorting.
class Canvas : public Behaviour {
public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    // Canvases with a higher render order draw over (and are hit before) lower ones.
    int renderOrder() const;

    float scaleFactor() const;
    // For root canvases; usually set by a canvas scaler. Values not above 0 are refused.
    void SetScaleFactor(float factor);

    bool isRootCanvas() const;
    Canvas& rootCanvas();
    RectTransform& rectTransform() { return RectOf(*this); }

    // Fits every root canvas to the screen and rebuilds the layouts marked for it; also done once
    // per frame before rendering.
    static void ForceUpdateCanvases();
    // Enabled canvases on active objects, in creation order.
    static std::vector<Canvas*> AllCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasUpdates;
    void FitToScreen();

    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
};

// The canvas an interface object belongs to: the nearest enabled canvas at or above it.
Canvas* CanvasOf(const SceneObject& object);

}  // namespace engine::ui
