#pragma once

#include "engine/anim/Animator.hpp"
#include "engine/audio/EventInstance.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/ViewStream.hpp"
#include "game/weapons/BaseWeapon.hpp"
#include "game/weapons/ToolDataSaves.hpp"

namespace Torvane::Building {
class FireDovo;
}

// The fire extinguisher: while the action is held it sprays, draining one unit of fuel a second
// from its cell's record and damaging a raft fire in the camera's line of sight; its spray reaches
// the other players by stream.
class Extinguisher final : public Torvane::Weapons::PlayerBaseWeapon, public engine::StreamObserver {
public:
    static constexpr float kSprayReach = 10.0f;

    ExtinguisherData extinguisherData;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::SceneObject> fxExtinguisher;
    engine::Ref<Torvane::Building::FireDovo> lastFire;
    engine::EventInstance extinguisherEvent;
    bool LastEnableVisual = false;
    bool LastEnableSound = false;

    float CurrentFuel() const { return extinguisherData.fuel; }
    // Stores the fuel and writes the record into the held cell while it holds an extinguisher.
    void SetCurrentFuel(float fuel);

    void Initialize() override;
    void OnActivate() override;
    void OnDeactivate() override;
    // Reads the held cell's record; an empty text is a new extinguisher.
    void LoadingDataFrom();
    // One frame of the dispatcher's use step.
    void OnUsing();
    bool CanExtinguish() const { return extinguisherData.fuel > 0.0f; }
    void SetEnableVisual(bool value);
    void SetEnableSound(bool value);

    void OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& info) override;

private:
    void Shoot();
    void StopSpray();
};
