#pragma once

#include "engine/anim/Animator.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/weapons/melee/BladeWeapon.hpp"

// The club: a swing starts only after the last one ended and outside an arms transition.
class Mace final : public Torvane::Weapons::BladeWeapon {
public:
    Mace();

protected:
    Rules MemberRules() const override;
};

// The blade: a swing may start at once; putting it away ends a block.
class Katana final : public Torvane::Weapons::BladeWeapon {
public:
    Katana();

protected:
    Rules MemberRules() const override;
    void PutAway() override;
};

// A pair of knuckles with a short reach, one on each hand.
class Knukle final : public Torvane::Weapons::BladeWeapon {
public:
    float rangeAttack = 1.5f;
    engine::Ref<engine::SceneObject> leftHandKnukle;

    Knukle();
    void OnActivate() override;
    void ChangeState(Torvane::Weapons::MeleeState newState) override;
    // The state `Attack` with a new swing.
    void SetAttackState();

protected:
    Rules MemberRules() const override;
    void StartSwing() override;
    void PutAway() override;
};

// The whip: one swing kind, its own animator with "Blocked" and "Attack", a longer reach.
class Whip final : public Torvane::Weapons::BladeWeapon {
public:
    engine::Ref<engine::Animator> animator;

    Whip();
    void ChangeState(Torvane::Weapons::MeleeState newState) override;

protected:
    Rules MemberRules() const override;
    void StartSwing() override;
    void ChainSwing() override;
    void EndBlock() override;
    void PutAway() override;

private:
    void RestartSwing();
    void SetWhipFlags(bool blocked, bool attack);
};
