#pragma once

#include <cstdint>

#include "game/weapons/melee/MeleeSwing.hpp"
#include "game/weapons/melee/PvPTargets.hpp"

namespace Torvane::InputSystem {
struct InputControllerModel;
}

namespace Torvane::Weapons {

enum class MeleeState : int32_t { None = 0, Idle = 1, Attack = 2, Block = 3 };
using MaceState = MeleeState;
using KatanaState = MeleeState;
using KnukleState = MeleeState;
using WhipState = MeleeState;

// A blade or club that swings, blocks and, in PvP rooms, hits through its trigger.
class BladeWeapon : public MeleeSwing {
public:
    MeleeState currentState = MeleeState::None;
    bool preventAttack = false;     // released before the swing's hit, which is still due
    float timeAttakedReset = 0.0f;  // end of the window in which a PvP target counts as hit
    PvPTargetList attackedObjects;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnPvPTriggerEnter(engine::Collider& other) override;
    virtual void ChangeState(MeleeState newState);
    void AttackRaycast() override;

protected:
    enum class SwingStart { AfterSwingNoTransition, AfterSwing, AtOnce };
    struct Rules {
        AbstractDamagable::DamageType damage;
        float reach;
        SwingStart start;
    };
    virtual Rules MemberRules() const = 0;
    // From `Idle`: the state becomes `Attack` and a swing starts.
    virtual void StartSwing();
    // While the attack input is held, a swing after the last one.
    virtual void ChainSwing();
    virtual void EndBlock();
    // What deactivation undoes beyond the shared steps.
    virtual void PutAway() {}

    void Update() override;

private:
    bool CanStartFromIdle();
    void UpdateBlock(bool blockUp);
    void UpdateIdle(const InputSystem::InputControllerModel& input);
    void UpdateAttack(const InputSystem::InputControllerModel& input);
};

}  // namespace Torvane::Weapons
