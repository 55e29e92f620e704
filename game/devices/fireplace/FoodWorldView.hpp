#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/items/ItemType.hpp"

namespace Torvane::Building {

// The raw and cooked models a fire shows for one raw food kind.
struct FoodWorldView {
    ItemType itemType = ItemType::None;
    engine::Ref<engine::SceneObject> raw;
    engine::Ref<engine::SceneObject> cooked;
    bool randomizeRotation = true;

    void DisableAll();
    void SetCockedView(bool isCooked);
    // Both models turn to one random whole-degree yaw when the view randomizes.
    void SetRandomRotation();
};

}  // namespace Torvane::Building
