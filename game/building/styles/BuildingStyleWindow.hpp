#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/building/styles/StylableBuildingData.hpp"
#include "game/ui/WindowPopup.hpp"

namespace Torvane::InteractionSystem::StyleBuilding {

// Lists the looks of one stylable thing as picture buttons. Nothing opens it yet, and choosing a
// look changes nothing.
class BuildingStyleWindow : public WindowPopup {
public:
    engine::Ref<engine::SceneObject> _container;
    std::string _styleBuildingTemplate;  // the template of one entry

    // Opens the window with one entry per look, in order; the entries of an earlier opening go.
    void Open(const IStylableEntity& stylableEntity);
    // The action of every entry.
    void OnClickStyle() {}
};

}  // namespace Torvane::InteractionSystem::StyleBuilding
