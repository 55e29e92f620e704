#pragma once

#include "engine/core/Component.hpp"
#include "engine/net/NetInstantiateListener.hpp"
#include "game/world/EnemyType.hpp"

// A creature: registered with the enemy registry from its enabling until its destruction, or
// until the network hands its copy back to the pool.
class BaseEnemy : public engine::Behaviour, public engine::NetInstantiateListener {
public:
    enemy_detail::EnemyType EnemyType = enemy_detail::EnemyType::None;
    bool isQuiting = false;

    // The creature's object is switched on.
    bool IsActive() const;
    // Switches the creature's object on or off.
    virtual void SetEnable(bool enable);

    void OnNetDestroy() override;

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { isQuiting = true; }
};
