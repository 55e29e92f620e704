/*
 * Fills a popup with one entry per look, rebuilding the list on each opening.
 */
#include "game/building/styles/BuildingStyleWindow.hpp"

#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "game/building/styles/StyleBuildingPreview.hpp"

namespace Torvane::InteractionSystem::StyleBuilding {

void BuildingStyleWindow::Open(const IStylableEntity& stylableEntity) {
    OpenWindow();
    if (!_container) return;
    // A copy of the child list, so destroying entries cannot disturb the loop.
    const std::vector<engine::Transform*> earlier = _container->transform().children();
    for (engine::Transform* entry : earlier) engine::DestroyImmediate(entry->gameObject());
    for (const auto& style : stylableEntity.GetStylesData()) {
        if (!style) continue;
        engine::SceneObject* entry =
            engine::App::Current().templates().Instantiate(_styleBuildingTemplate, &_container->transform());
        StyleBuildingPreview* preview = entry ? entry->GetComponent<StyleBuildingPreview>() : nullptr;
        // The action holds a plain pointer to this window, so the window must outlive the entries'
        // buttons.
        if (preview) preview->Init(*style, [this] { OnClickStyle(); });
    }
}

}  // namespace Torvane::InteractionSystem::StyleBuilding
