/*
 * Marks the layout for rebuild from the graphic's rectangle on enabling and disabling, and looks
 * its canvas up anew per call.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/LayoutRebuilder.hpp"

namespace engine::ui {

Canvas* Graphic::canvas() const {
    return CanvasOf(gameObject());
}

void Graphic::OnEnable() {
    MarkLayoutForRebuild(rectTransform());
}
void Graphic::OnDisable() {
    MarkLayoutForRebuild(rectTransform());
}

}  // namespace engine::ui
