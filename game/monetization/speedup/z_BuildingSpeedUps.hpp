/*
 * Declares one speed-up class per kind of device on top of a shared template that holds the two
 * references. The base class drives them: its frame step calls `CanCollect` and `CanSpeedUp`, and
 * the badge calls the rest. A new device needs its own pair of types and an override of each pure
 * method of the base.
 */
#pragma once

#include "engine/core/Object.hpp"
#include "game/monetization/speedup/z_BaseBuildingSpeedUp.hpp"

// Declarations are enough for the references below and keep the device headers out of this one;
// the method bodies, which call into the devices, need the full types.
class WaterMaker;
class WaterMakerInteractionObject;
class BigWatermaker;
class BigWatermakerInteractionTrigger;
class FireplaceInteractionObject;
class FurnaceBigInteractionObject;
class SmelterOutputInteraction;
class GardenBoxInteractionObject;
namespace Torvane::Building {
class FirePlace;
class FurnaceBig;
class SmelterBaseBuilding;
}  // namespace Torvane::Building

// The speed-up of one kind of device: `target` is the device, `interactionObject` the use point
// the product is taken from.
template <class Device, class Use>
class z_DeviceSpeedUp : public z_BaseBuildingSpeedUp {
public:
    // Either reference may be empty, so the methods check the one they use before calling through
    // it.
    engine::Ref<Device> target;
    engine::Ref<Use> interactionObject;
};

class z_WaterMakerSpeedUp : public z_DeviceSpeedUp<WaterMaker, WaterMakerInteractionObject> {
public:
    float GetRemainingTime() const override;
    bool CanSpeedUp() const override;
    void SpeedUp() override;
    bool CanCollect() const override;
    // A fixed item, returned whether or not water is ready; `CanCollect` tells that.
    Torvane::ItemType GetCollectItemType() const override { return Torvane::ItemType::CupFull; }
    void Collect() override;
};

class z_BigWaterMakerSpeedUp : public z_DeviceSpeedUp<BigWatermaker, BigWatermakerInteractionTrigger> {
public:
    float GetRemainingTime() const override;
    bool CanSpeedUp() const override;
    void SpeedUp() override;
    bool CanCollect() const override;
    // Fixed as well: this device yields bottles where the small one yields cups.
    Torvane::ItemType GetCollectItemType() const override { return Torvane::ItemType::WaterBottle; }
    void Collect() override;
};

class z_FirePlaceSpeedUp : public z_DeviceSpeedUp<Torvane::Building::FirePlace, FireplaceInteractionObject> {
public:
    float GetRemainingTime() const override;
    bool CanSpeedUp() const override;
    void SpeedUp() override;
    bool CanCollect() const override;
    // Not fixed, unlike the water makers: the answer follows the food on the fire and can be
    // `None`.
    Torvane::ItemType GetCollectItemType() const override;
    void Collect() override;
};

class z_FurnaceBigSpeedUp
    : public z_DeviceSpeedUp<Torvane::Building::FurnaceBig, FurnaceBigInteractionObject> {
public:
    float GetRemainingTime() const override;
    bool CanSpeedUp() const override;
    void SpeedUp() override;
    bool CanCollect() const override;
    Torvane::ItemType GetCollectItemType() const override;
    void Collect() override;
};

class z_SmelterSpeedUp
    : public z_DeviceSpeedUp<Torvane::Building::SmelterBaseBuilding, SmelterOutputInteraction> {
public:
    float GetRemainingTime() const override;
    bool CanSpeedUp() const override;
    void SpeedUp() override;
    bool CanCollect() const override;
    // Taken from the current receipt, so it can change when the smelter's receipt does.
    Torvane::ItemType GetCollectItemType() const override;
    void Collect() override;
};

// A garden box only hands out what has grown: it is never sped up.
class z_GardenBoxSpeedUp : public z_DeviceSpeedUp<engine::Behaviour, GardenBoxInteractionObject> {
public:
    float GetRemainingTime() const override { return 0.0f; }
    // With this false, the state can only be `CanCollect` or `CanNotSpeedUp`, so the badge offers
    // a garden box's collect button but no countdown.
    bool CanSpeedUp() const override { return false; }
    // Empty but required, since the base method is pure.
    void SpeedUp() override {}
    bool CanCollect() const override;
    Torvane::ItemType GetCollectItemType() const override;
    void Collect() override;
};
