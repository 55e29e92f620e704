#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "game/building/styles/StylableBuildingData.hpp"

namespace Torvane::InteractionSystem::StyleBuilding {

// The looks a template gives its piece or its placement preview.
class StylesHolder : public engine::Behaviour, public IStylableEntity {
public:
    std::vector<std::shared_ptr<StylableBuildingData>> _styles;

    const std::vector<std::shared_ptr<StylableBuildingData>>& GetStylesData() const override {
        return _styles;
    }
};

// On a piece.
class BuildingStylable : public StylesHolder {};
// On a placement preview.
class PhantomStylable : public StylesHolder {};

}  // namespace Torvane::InteractionSystem::StyleBuilding
