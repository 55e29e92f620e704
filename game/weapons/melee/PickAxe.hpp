#pragma once

#include <cstdint>

#include "game/weapons/melee/MeleeSwing.hpp"

enum class PickAxeState : int32_t { None = 0, Idle = 1, Attack = 2 };

// The tool for mineral deposits: swings without a block; a tap hits at its release.
class PickAxe final : public Torvane::Weapons::MeleeSwing {
public:
    PickAxeState currentState = PickAxeState::None;

    PickAxe();
    void OnActivate() override;
    void OnDeactivate() override;
    void ChangeState(PickAxeState newState);
    void AttackRaycast() override;

protected:
    void Update() override;
};
