#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/devices/fireplace/FireplaceFood.hpp"
#include "game/devices/furnace/BurnerFire.hpp"

struct SBIFurnaceBig;

namespace Torvane::Building {

// The big furnace's state: burners that cook one food each over a wood fire of up to three logs,
// which burns only while raw food lies on a burner; cooked kinds with fat fill a fat store.
// Uncovered rain puts the fire out and burns its logs; the food keeps its progress.
class FurnaceBig : public engine::Behaviour {
public:
    static constexpr float kRoofCheckSeconds = 1.5f;
    static constexpr float kRoofRayLength = 5.0f;
    static constexpr float kRoofRaySide = 0.5f;
    // A step long enough to finish every burner at once.
    static constexpr float kFinishStep = 999999.0f;

    std::shared_ptr<const FireplaceFood> _firePlaceFood;
    BurnerFire::Objects woods;
    BurnerFire::Objects fireParticles;
    BurnerFire::Burners BurnerFurnaces;
    int32_t fatCount = 0;
    int32_t maxFatCount = 0;
    int32_t woodCount = 0;
    int32_t maxWoodCount = 3;
    float timerFire = 0.0f;
    bool lastFrameFired = false;
    float roofCheckTimer = 0.0f;
    bool hasRoof = false;

    void AddWood();
    bool CanAddWood() const { return woodCount < maxWoodCount; }
    void AddFood(ItemType type, BurnerFurnaceBig& burner);
    BurnerFurnaceBig* GetEmptyBurner() const { return BurnerFire::FirstEmpty(BurnerFurnaces); }
    BurnerFurnaceBig* GetCookedFood() const { return BurnerFire::FirstCooked(BurnerFurnaces); }
    bool HasCockedFood() const { return GetCookedFood() != nullptr; }
    bool HasRawFood() const;
    bool IsRawFood(ItemType type) const { return _firePlaceFood && _firePlaceFood->IsRawFood(type); }
    bool HasFat() const { return fatCount > 0; }
    void ClaimFat();
    bool HasActiveFire() const { return BurnerFire::AnyShown(fireParticles); }
    std::vector<std::shared_ptr<BurnerFurnaceBigModel>> GetBurnerModels() const {
        return BurnerFire::Models(BurnerFurnaces);
    }
    float GetRemainingTime() const;
    // What the burners give once done, each kind counted per burner, in burner order.
    std::vector<std::pair<ItemType, int32_t>> GetWhatWillBeCookedAndCount() const;
    void FinishCooking() { Cooking(kFinishStep); }
    void UpdateViewAfterLoad();
    void Reset();
    void UpdateWoodsFire();
    // Both rays from either side of the model find a raft piece within 5 units straight up.
    void CheckHasRoof();
    void Load(const SBIFurnaceBig& record);
    void WriteTo(SBIFurnaceBig& record) const;

protected:
    void Update() override;

private:
    void Cooking(float deltaTime);
    void Burn(float deltaTime, bool raining);
    void FireWentOut();
};

}  // namespace Torvane::Building
