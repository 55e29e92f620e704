#include "engine/ui/Graphic.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/Mask.hpp"

namespace engine::ui {

Canvas* Graphic::canvas() const {
    return CanvasOf(gameObject());
}

bool Graphic::IsHitBy(const Vector2& screenPoint) const {
    return isActiveAndEnabled() && raycastTarget_ && canvas() && rectTransform().Contains(screenPoint) &&
           InsideMasks(gameObject(), screenPoint) && GroupsBlockRaycasts(gameObject());
}

void Graphic::OnEnable() {
    MarkLayoutForRebuild(rectTransform());
}
void Graphic::OnDisable() {
    MarkLayoutForRebuild(rectTransform());
}

}  // namespace engine::ui
