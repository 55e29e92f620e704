/*
 * Hands one colour to each graphic the child search returns; the list is fetched anew on every
 * call.
 */
#include "game/monetization/speedup/ui_GraphicsGroup.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"

void ui_GraphicsGroup::SetColor(const engine::Color& color) {
    for (engine::ui::Graphic* graphic : GetComponentsInChildren<engine::ui::Graphic>(true))
        graphic->SetColor(color);
}
