#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace Torvane::Building {

class BasePoolingBuilding;

// The health of a piece that a biting shark drains; at none left the piece and everything on it
// come down.
class BaseBuildingDamagable : public engine::Behaviour {
public:
    static constexpr float MAX_HEALTH = 100.0f;

    engine::Ref<BasePoolingBuilding> baseBuilding;
    float health = MAX_HEALTH;
    float speedDegenHp = 6.66f;  // health lost per second of biting

    bool alive() const { return alive_; }

    // One frame of biting.
    void AttackUpdate();
    // Alive while the new health is above 0.
    void SetHP(float newHealth);
    void RestoreHP();
    // Back to full health when the piece returns to its pool.
    void OnDeactivated() { RestoreHP(); }

protected:
    void OnEnable() override { RestoreHP(); }

private:
    void OnHealthRanOut();

    bool alive_ = true;
};

}  // namespace Torvane::Building
