#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "game/items/SlotModel.hpp"
#include "game/weapons/BaseWeapon.hpp"

namespace engine {
class NetworkView;
}

enum class ThrowingAxeState : int32_t { None = 0, Idle = 1, Attack = 2, Block = 3 };

// A stack of axes thrown one per press toward the point under the screen centre.
class ThrowingAxe final : public Torvane::Weapons::PlayerBaseWeapon {
public:
    ThrowingAxeState currentState = ThrowingAxeState::None;
    engine::Ref<engine::NetworkView> netView;
    float lengthThrow = 0.8f;  // the axe leaves the hand at half of it
    float forceThrow = 40.0f;
    engine::Ref<engine::Transform> spawnPoint;
    std::string throwTemplate;  // a projectile template whose arrow stands for the thrown axe
    float timeAttack = 0.0f;
    float startAttackTime = 0.0f;
    bool alreadyAttack = false;
    engine::Ref<Torvane::UI::Slots::SlotModel> mySlotModel;  // the cell the axes are taken from
    engine::Ref<engine::Transform> cameraFPS;
    engine::Vector3 cameraPosition{0.0f};
    engine::Vector3 cameraRotation{0.0f};
    bool cameraFixation = false;

    ThrowingAxe();
    void OnActivate() override;
    void OnDeactivate() override;
    void ChangeState(ThrowingAxeState newState);
    void AttackAxe();
    engine::Vector3 GetDirThrow();
    void SpendProjectile();

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
};
