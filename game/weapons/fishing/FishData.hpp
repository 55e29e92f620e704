#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Vector.hpp"
#include "game/items/ItemType.hpp"

namespace Torvane {

// How hard the catching game of one kind of fish is: the catch circle's slide and sizes and the
// fish's pull on the float.
struct DifficultyFishingConfig {
    std::string info;  // a designer's note
    float movementSpeed = 0.0f;
    float timeMoveAtSide = 4.0f;
    engine::Vector3 startSizeFishingZone{3.0f};
    engine::Vector3 endSizeFishingZone{1.5f};
    engine::Vector3 decreaseSizeSpeedFishingCatchZone{0.3f};
    engine::Vector3 increaseSizeSpeedFishingCatchZone{0.225f};
    float fishDirectionChangeSpeed = 1.0f;
    float fishSpeed = 1.0f;
};

}  // namespace Torvane

// One entry of a rod's catch table: the item, its models in the hand and on the hook, its weight in
// the draw of a cast and its catching game.
struct FishData {
    Torvane::ItemType fishType = Torvane::ItemType::None;
    engine::Ref<engine::SceneObject> fishInHand;
    engine::Ref<engine::SceneObject> fishInCork;
    int32_t pValueTaken = 1;
    std::shared_ptr<const Torvane::DifficultyFishingConfig> difficultyConfig;

    void DeactiveAll() const {
        if (fishInCork) fishInCork->SetActive(false);
        if (fishInHand) fishInHand->SetActive(false);
    }
};
