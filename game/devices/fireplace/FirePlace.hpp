#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/devices/fireplace/FireplaceFood.hpp"
#include "game/devices/fireplace/FoodWorldView.hpp"

struct SBIFurnace;

namespace Torvane::Building {

// The fire place's state: a plank and a raw food make a fire that cooks the food in the food
// time of play. Rain without a roof puts the fire out and spends the plank; some cooked kinds
// leave fat. Each peer runs the timer itself.
class FirePlace : public engine::Behaviour {
public:
    static constexpr float kRoofCheckSeconds = 1.5f;
    static constexpr float kRoofRayLength = 5.0f;

    engine::Ref<engine::Transform> buildBlockerTrigger;
    engine::Ref<engine::SceneObject> fire;
    std::vector<FoodWorldView> _views;
    std::shared_ptr<const FireplaceFood> _fireplaceFood;
    ItemType foodType = ItemType::None;
    bool gotFat = false;
    bool gotFood = false;
    bool gotWood = false;
    float timer = 0.0f;
    engine::Ref<engine::SceneObject> wood;
    bool lastFrameFired = false;
    float roofCheckTimer = 0.0f;
    bool hasRoof = false;

    // The food time of every food (the gameplay constants' or 90 s).
    static float FoodTime();

    void AddWood();
    void AddFood(ItemType type);
    void FoodTaken();
    void ClaimFat() { gotFat = false; }
    bool HasWood() const { return gotWood; }
    bool HasFat() const { return gotFat; }
    bool HasFood() const { return foodType != ItemType::None; }
    bool HasCookedFood() const { return IsCookedFood(foodType); }
    bool IsRawFood(ItemType type) const { return _fireplaceFood && _fireplaceFood->IsRawFood(type); }
    bool IsCookedFood(ItemType type) const { return _fireplaceFood && _fireplaceFood->IsCookedFood(type); }
    bool HasFire() const { return fire && fire->activeSelf(); }
    bool CanFired() const { return gotFood && gotWood && timer > 0.0f; }
    // A raft piece within 5 units straight above.
    bool HasRoof() const;
    // The food is done at once.
    void CookedDone();
    void ResetTimer() { timer = FoodTime(); }
    void Reset();
    void Load(const SBIFurnace& record);
    void WriteTo(SBIFurnace& record) const;
    void UpdateView();
    FoodWorldView* GetView(ItemType type);

protected:
    void Update() override;

private:
    void Hiss();
    void Burn(float deltaTime, bool raining);
    void FireWentOut();
    // The raw kind whose view shows the food, raw or cooked.
    ItemType ViewKind() const;
};

}  // namespace Torvane::Building
