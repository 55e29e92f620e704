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
// One kind of fish a rod can catch: the fish shown on the float and the one held up in the hand.
struct FishData {
    Torvane::ItemType fishType = Torvane::ItemType::None;
    engine::Ref<engine::SceneObject> fishInHand;
    engine::Ref<engine::SceneObject> fishInCork;
};

class FishingRod : public Torvane::Weapons::ShownWeapon {
public:
    std::vector<FishData> FishDatas;
    Torvane::ItemType currentFishTaken = Torvane::ItemType::None;
    bool fishing = false;
    // The rod's line and models; shown unless a caught fish is held up.
    engine::Ref<engine::SceneObject> rodView;
    // The float; without a parent it lies out on the water.
    engine::Ref<engine::Transform> cork;

    void ToggleMeshRenderer(bool shown) {
        if (rodView) rodView->SetActive(shown);
    }
    // The rod's wear for a catch comes with item wear.
    void SetAnimationTakenFish(bool /*taken*/) {}
};
class MetalFishingRod final : public FishingRod {};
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
class Extinguisher final : public Torvane::Weapons::ShownWeapon {
public:
    // One frame of spraying; the spray comes with the tool.
    void OnUsing() {}
};
class Compas final : public Torvane::Weapons::ShownWeapon {
public:
    engine::Ref<engine::Animator> animator;

    // Plays the put-away gesture.
    void OnPreDeactivate() {
        if (animator) animator->SetTrigger("CompasOut");
    }
};
// The flashlight, as far as the hand's buttons read it; the battery comes with the tool.
class Flashlight final : public Torvane::Weapons::ShownWeapon {
public:
    float batteryCharge = 0.0f;
    bool lightOn = false;

    bool NeedReloading() const { return batteryCharge <= 0.0f; }
    bool CanSwitchOn() const { return batteryCharge > 0.0f; }
    void ToggleSwitch() { lightOn = !lightOn; }
    // Loading a battery comes with the tool.
    void Reload() {}
};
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
