#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/weapons/fishing/FishData.hpp"

namespace engine {
class Transform;
}

namespace Torvane::UI {

// The circle of the catching game around the landed float: it shrinks while the float stays inside
// its sliding centre and then offers the pull-out; outside it grows back.
class FishCatchZone : public engine::Behaviour {
public:
    engine::Color colorBlue = engine::color::blue;
    engine::Color colorGreen{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color colorRed{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::Transform> movingZone;
    engine::Vector3 startSize{3.0f};
    engine::Vector3 endSize{1.5f};
    engine::Vector3 decreaseSizeSpeed{0.3f};
    engine::Vector3 increaseSizeSpeed{0.225f};
    float movementSpeed = 0.0f;
    float timeMoveAtSide = 4.0f;
    bool isLeftSide = false;
    float timerMoveSide = 0.0f;
    engine::Vector3 dirMoving{-1.0f, 0.0f, 0.0f};
    engine::Vector3 startPos{0.0f};

    void SetupDifficulty(const Torvane::DifficultyFishingConfig& config);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetColor(const engine::Color& color);
    void Slide(float dt);
};

}  // namespace Torvane::UI
