#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class SceneObject;
}

enum class AirplaneViewType : int32_t { None = 0, Normal = 1, Christmas = 2 };

struct AirplaneViewData {
    AirplaneViewType viewType = AirplaneViewType::None;
    std::vector<engine::Ref<engine::SceneObject>> activateObjects;
};

// The airplane's look: the Christmas one while that event runs, the everyday one otherwise.
class AirplaneView : public engine::Behaviour {
public:
    std::vector<AirplaneViewData> AirplaneViewDatas;

    // A flight starts.
    void OnStartMovement();
    // Shows the objects of every entry of the type and hides those of the others.
    void SetView(AirplaneViewType type);
};
