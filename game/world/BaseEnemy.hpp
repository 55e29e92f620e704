#pragma once

#include "engine/core/Component.hpp"
#include "game/world/EnemyType.hpp"

// A creature: registered with the enemy registry from its enabling until its destruction.
class BaseEnemy : public engine::Behaviour {
public:
    enemy_detail::EnemyType EnemyType = enemy_detail::EnemyType::None;
    bool isQuiting = false;

    // The creature's object is switched on.
    bool IsActive() const;
    // Switches the creature's object on or off.
    virtual void SetEnable(bool enable);

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { isQuiting = true; }
};
