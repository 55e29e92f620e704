#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "game/items/ItemType.hpp"
#include "game/monetization/speedup/z_BuildingSpeedUpState.hpp"
#include "game/utils/variables/z_ReactiveProperty.hpp"

// A device whose product takes a while can be finished at once for an ad or pearls. Every enabled
// component is listed for the badge manager; its state follows the device every frame.
class z_BaseBuildingSpeedUp : public engine::Behaviour {
public:
    int32_t price = 1;
    z_ReactiveProperty<z_BuildingSpeedUpState> state{z_BuildingSpeedUpState::CanNotSpeedUp};

    // The enabled speed-ups of the running app.
    static std::vector<z_BaseBuildingSpeedUp*> Registered();

    virtual void UpdateState();
    virtual float GetRemainingTime() const = 0;
    virtual bool CanSpeedUp() const = 0;
    // The device's done step; run only while `CanSpeedUp` holds.
    virtual void SpeedUp() = 0;
    virtual bool CanCollect() const = 0;
    virtual Torvane::ItemType GetCollectItemType() const = 0;
    // The product for the local player.
    virtual void Collect() = 0;
    // The type name without "z_" and "SpeedUp": WaterMaker for the water maker's.
    virtual std::string GetTargetBuildingName() const;
    int32_t GetSpeedUpPrice() const { return price; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { UpdateState(); }
};
