#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"

namespace Torvane::InteractionSystem::StyleBuilding {

// One look of a piece: its picture and the material each of the piece's renderers takes in it.
struct StylableBuildingData {
    struct StyleData {
        engine::Ref<engine::Renderer> renderer;
        std::shared_ptr<engine::Material> material;
    };

    std::string previewSprite;  // the picture's sprite name
    std::vector<StyleData> data;
};

// Something with looks to choose from.
class IStylableEntity {
public:
    virtual ~IStylableEntity() = default;
    virtual const std::vector<std::shared_ptr<StylableBuildingData>>& GetStylesData() const = 0;
};

}  // namespace Torvane::InteractionSystem::StyleBuilding
