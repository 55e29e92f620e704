#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/devices/InteractionObject.hpp"

namespace Torvane::Building {

// The battery lamp: switched on it drains its battery in every game state, unless the world's
// starting resources are unlimited, and goes off when the charge runs out.
class LampBaseBuilding : public PoolingPiece<Enums::BuildItemId::Lamp, SBILamp, &SavingDataLists::lamps> {
public:
    engine::Ref<engine::SceneObject> lightObj;
    float maxBatteryCharage = 100.0f;
    bool isOn = false;
    float batteryCharge = 0.0f;
    float speedBattery = 0.2f;

    void ToggleSwitch();
    // A fresh battery fills the charge; the lamp stays as it was.
    void AddBattery() { batteryCharge = maxBatteryCharage; }
    bool NeedAddBattery() const;
    void OnDeactivated() override;
    void Load(const SavingBuildableItem& record) override;
    void WriteSavingData(SavingBuildableItem& record) const override;

protected:
    void FillOwnFields(SBILamp& record) override { WriteSavingData(record); }
    void Update() override;
};

}  // namespace Torvane::Building

// The battery lamp's use point: switches a charged lamp, takes a battery into an empty one, or
// tells the local user a battery is needed.
class LampInteractionObject : public InteractionObject {
public:
    static constexpr const char* batteryNeed = "Lamp/Interaction/BatteryNeed";

    engine::Ref<Torvane::Building::LampBaseBuilding> lamp;

    void Interact(Player& player, bool forceAction) override;
    void AddBattery(Player& player);
    void ToggleSwitchLight(Player& player);
};
