#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/items/ItemType.hpp"
#include "game/weapons/BaseWeapon.hpp"
#include "game/weapons/ShownWeapon.hpp"

// The tools a player holds, as far as the player's root drives them.
class Spear final : public Torvane::Weapons::ShownWeapon {};
class MetalSpear final : public Torvane::Weapons::ShownWeapon {};
#include "game/weapons/fishing/FishingRod.hpp"
// The flare pistol, as far as the hand's queries read it; loading and shooting come with the tool.
class SignalPistol final : public Torvane::Weapons::ShownWeapon {
public:
    int32_t loadedRounds = 0;
    bool shootingNow = false;

    bool CanShoot() const { return loadedRounds >= 1 && !shootingNow; }
    bool NeedReloading() const { return loadedRounds <= 0; }
    // The shot and the reload the hand's buttons ask for come with the tool.
    void Shoot() {}
    void Reload() {}
};
class Bow final : public Torvane::Weapons::ShownWeapon {
public:
    enum class BowState { None = 0, Idle = 1, AttackingStart = 2, AttackLoop = 3, AttackEnd = 4, Block = 5 };

    BowState currentState = BowState::None;
    void ChangeState(BowState state) { currentState = state; }
    // A drawn bow can let its attack go.
    bool CanCancelAttack() const {
        return currentState == BowState::AttackingStart || currentState == BowState::AttackLoop;
    }
};
#include "game/weapons/tools/Extinguisher.hpp"
#include "game/weapons/compass/Compas.hpp"
#include "game/weapons/tools/Flashlight.hpp"
class Bait final : public Torvane::Weapons::ShownWeapon {};
class Crossbow final : public Torvane::Weapons::ShownWeapon {};
class Katana final : public Torvane::Weapons::ShownWeapon {};
class Knukle final : public Torvane::Weapons::ShownWeapon {
public:
    engine::Ref<engine::SceneObject> leftHandKnukle;
};
class Mace final : public Torvane::Weapons::ShownWeapon {};
class ThrowingAxe final : public Torvane::Weapons::ShownWeapon {};
class Whip final : public Torvane::Weapons::ShownWeapon {};
class Brush final : public Torvane::Weapons::ShownWeapon {};
class PickAxe final : public Torvane::Weapons::ShownWeapon {};
