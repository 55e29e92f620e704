/*
 * Declares a held weapon built around one state field, with the draw force, the selected arrow
 * kind and its count kept beside it. The short queries answer from those fields alone, so whatever
 * writes the state or the kind changes their answers at once. The two events are reached through
 * static functions, so listeners need no particular bow to subscribe.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "game/weapons/BaseWeapon.hpp"
#include "game/weapons/arrows/ProjectileType.hpp"

namespace engine {
// A forward declaration is enough for the Ref member below; code that calls into the view has to
// include its header.
class NetworkView;
}

// The bow: drawn while the action is held, it shoots one arrow of the selected kind on release.
class Bow final : public Torvane::Weapons::PlayerBaseWeapon {
public:
    enum class BowState { None = 0, Idle = 1, AttackingStart = 2, AttackLoop = 3, AttackEnd = 4, Block = 5 };

    static constexpr float minForceNeed = 10.0f;

    std::string arrowTemplate_Level1;
    std::string arrowTemplate_Poison;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SceneObject> arrow1;  // the normal arrow on the string
    engine::Ref<engine::SceneObject> arrow2;  // the poison one
    float maxForce = 20.0f;
    float speedForceIncreased = 20.0f;
    float force = 0.0f;
    engine::Ref<engine::Transform> spawnArrowPoint;
    engine::RaycastHit hit;
    engine::Vector3 dir{0.0f};
    BowState currentState = BowState::None;
    engine::Ref<engine::NetworkView> netView;
    // Starts as None, so IsPoisonedArrowShoot answers false until a kind is set.
    ProjectileType _currentProjectileType = ProjectileType::None;
    int32_t countCurrentTypeArrows = 0;
    BowState prevBowState = BowState::None;

    // The arrow kind and its count the HUD shows.
    static engine::Event<ProjectileType, int32_t>& ArrowTypeSwitched();
    static engine::Event<int32_t>& CountArrowChanged();

    Bow();
    void OnActivate() override;
    void OnDeactivate() override;
    void OnWelcomeBeginAnim() override;
    void OnWelcomeEndAnim() override;

    void DefineBowArrowTypeShoot();
    void SwitchArrowTypeBow(ProjectileType type);
    void ChangeState(BowState state);
    bool CanStartAttack() const;
    // True in AttackingStart and AttackLoop only; once the state reaches AttackEnd the shot can no
    // longer be called off, and Idle or Block have nothing to cancel.
    bool CanCancelAttack() const {
        return currentState == BowState::AttackingStart || currentState == BowState::AttackLoop;
    }
    // None counts as not poisoned, the same as a normal arrow.
    bool IsPoisonedArrowShoot() const { return _currentProjectileType == ProjectileType::Poison; }
    void Shoot(const engine::Vector3& forceTotal);
    void IdleState();
    void HideProgressBar();

protected:
    void Awake() override;
    void Update() override;

private:
    int32_t CountOf(Torvane::ItemType item) const;
    void RefreshCount();
    void SwitchOnRequest();
    void Draw();
    void Release();
    void ShowStringArrow();
};
