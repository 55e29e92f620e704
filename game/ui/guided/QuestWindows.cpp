/*
 * Opens or closes the tutorial ring with its target and, while open, moves and resizes it a step
 * per frame.
 */
#include "game/ui/guided/QuestWindows.hpp"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/Transform.hpp"

void ui_TutorialFocusWindow::SetTarget(engine::ui::RectTransform* element) {
    target =
        element ? engine::Ref<engine::ui::RectTransform>(*element) : engine::Ref<engine::ui::RectTransform>();
    if (element)
        OpenWindow();
    else
        CloseWindow();
}

void ui_TutorialFocusWindow::Update() {
    WindowPopup::Update();
    if (!IsOpenWindow() || !target || !focus) return;
    // The share of the remaining gap covered per frame: at 0.3 a gap of 100 becomes 70, then 49.
    // Clamping prevents overshoot.
    const float step = std::clamp(smooth, 0.0f, 1.0f);
    engine::Transform& ring = focus->transform();
    ring.SetPosition(glm::mix(ring.position(), target->transform().position(), step));
    const engine::Vector2 targetSize = target->rect().size();
    // With no offset, a 200 by 100 target gives 200 / 1.414, about 141.
    if (autoDetectRadius) radius = autoDetectRadiusOffset + std::max(targetSize.x, targetSize.y) / 1.4142135f;
    const engine::Vector2 focusSize = focus->rect().size();
    float size = std::max(focusSize.x, focusSize.y);
    size += (radius - size) * step;
    radius = size;
    focus->SetSizeDelta({size, size});
}
