#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace Torvane::AI::Traders {

// The trader's raft in its Christmas or its everyday look.
class TraderChristmas : public engine::Behaviour {
public:
    static constexpr int32_t kGarlandLight = 2;

    std::vector<engine::Ref<engine::SceneObject>> christmasObjects;
    std::vector<engine::Ref<engine::SceneObject>> normalObjects;
    std::vector<engine::Ref<engine::Animator>> garlands;
    engine::Ref<engine::SceneObject> christmasTrader;
    engine::Ref<engine::SceneObject> normalTrader;

    // The look of the running event.
    void Init();
    void ToggleChristmasObjects(bool christmas) const;
};

}  // namespace Torvane::AI::Traders

using Torvane::AI::Traders::TraderChristmas;
