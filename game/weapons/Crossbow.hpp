/*
 * Declares a weapon whose load state lives in a small record, mirrored between a member and the
 * inventory cell it came from. Update drives the state: Idle takes input, Shoot waits out the
 * clip, Block holds until released, and None is the put-away state. Shots and reloads both change
 * the record through SetReloaded, so the member and the cell stay in step.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/render/Renderer.hpp"
#include "game/items/SlotModel.hpp"
#include "game/weapons/BaseWeapon.hpp"
#include "game/weapons/ToolDataSaves.hpp"
#include "game/weapons/arrows/ProjectileType.hpp"

namespace engine {
class NetworkView;
}

// Reloading has no state of its own: it runs during Idle and is marked by isReloadingNow.
enum class CrossbowState : int32_t { None = 0, Idle = 1, Shoot = 2, Block = 3 };

// The crossbow: one loaded shot kept in its cell, fired at full force, reloaded after each shot.
class Crossbow final : public Torvane::Weapons::PlayerBaseWeapon {
public:
    // Names the reload tween so that it can be found and killed; the id is the same for all
    // instances.
    static constexpr const char* SIGNAL_RELOAD_SEQ_ID = "SIGNAL_RELOAD_SEQ_ID";

    engine::AnimationClip shootAnimationClip;  // its length is the time a shot takes
    float reloadTime = 1.5f;
    std::string arrowTemplate;
    std::string arrowPoisonTemplate;
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::Renderer>> normalArrows;
    std::vector<engine::Ref<engine::Renderer>> poisonArrows;
    float maxForce = 20.0f;
    std::vector<engine::Ref<engine::Transform>> spawnArrowPoints;  // one bolt from each per shot
    engine::RaycastHit hit;
    engine::Vector3 dir{0.0f};
    CrossbowState currentState = CrossbowState::None;
    engine::Ref<engine::NetworkView> netView;
    // The selected kind, used for the next reload. UpdateView overwrites it with the loaded bolt's
    // kind when a shot is loaded.
    ProjectileType currentProjectileType = ProjectileType::None;
    float shootStartTime = 0.0f;
    Torvane::Weapons::CrossbowDataSave crossBowDataSave;
    // The cell the record was read from at activation and is written back to; null when there was
    // no active slot.
    engine::Ref<Torvane::UI::Slots::SlotModel> slotRef;
    // True from the sequence's first callback until FinishReload or deactivation.
    bool isReloadingNow = false;

    // The bolt kind and its count the HUD shows.
    static engine::Event<ProjectileType, int32_t>& ArrowTypeSwitched();
    static engine::Event<int32_t>& CountArrowChanged();

    Crossbow();
    void OnActivate() override;
    void OnDeactivate() override;

    // Accepts null, which counts as an empty cell.
    void LoadingDataFrom(Torvane::UI::Slots::SlotModel* cell);
    void UpdateView();
    void SwitchBoltType(ProjectileType type);
    void ChangeState(CrossbowState state);
    void TryReload();
    void TrySwitchArrowType();
    ProjectileType GetReloadArrowType();
    void Reload();
    void Shoot();
    void SetReloaded(bool loaded, Torvane::ItemType bolt);
    void RemoveFromInventory(Torvane::ItemType bolt);
    void SetBlock(bool block);
    void SetAttackAnim(bool attack);
    void SetEnabledNormalArrow(bool enabled);
    void SetEnabledPoisonArrow(bool enabled);
    bool IsReloaded() const { return crossBowDataSave.isReloaded; }

protected:
    void Awake() override;
    void Update() override;

private:
    int32_t CountOf(Torvane::ItemType item);
    void RefreshCount();
    // Runs only as the last step of the reload sequence, so a killed reload costs no bolts.
    void FinishReload(Torvane::ItemType bolt);
};
