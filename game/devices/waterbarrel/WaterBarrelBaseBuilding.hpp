#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/building/PoolingPiece.hpp"

namespace Torvane::Building {

// The water barrel piece and its water: rain fills it while nothing covers it, full cups pour
// into it and an empty cup on it fills in 2 s, all in the states `InGame` and `CheatPanel` only.
class WaterBarrelBaseBuilding
    : public PoolingPiece<Enums::BuildItemId::WaterBarrel, SBIWaterBarrel, &SavingDataLists::waterBarrels> {
public:
    static constexpr float kRoofCheckSeconds = 1.5f;
    static constexpr float kRoofRayLength = 5.0f;
    static constexpr float kCupFillSeconds = 2.0f;

    engine::Ref<engine::Transform> buildBlockerTrigger;
    std::vector<engine::Ref<engine::SceneObject>> WaterLevelObjects;
    engine::Ref<engine::SceneObject> cup;
    engine::Ref<engine::SceneObject> cupWater;
    engine::Ref<engine::SceneObject> waterBranch;    // the tap's water
    engine::Ref<engine::SceneObject> waterParticle;  // the stream while a cup fills
    float speedWaterFill = 0.0f;                     // units per second of uncovered rain
    float maxWaterLevel = 500.0f;
    float waterPerLevel = 100.0f;
    float timerWater = 0.0f;
    bool hasRoof = false;
    bool hasCup = false;
    int32_t cupCond = 0;
    bool cupFull = false;
    float timerFillCup = 0.0f;
    float roofCheckTimer = 0.0f;

    bool CanAddCup() const { return !hasCup && timerWater >= waterPerLevel; }
    // The cup fills from the barrel's water, which is taken when the cup is full.
    void AddEmptyCup(int32_t cond);
    bool CanTakeCup() const { return hasCup && cupFull; }
    void TakeFullCup();
    bool CanAddWater() const { return timerWater < maxWaterLevel; }
    void AddWater();
    bool CanTakeWater() const { return timerWater >= waterPerLevel; }
    // Only the top level shows; the cup, its water, the tap water and the stream by the state.
    void UpdateView();

    void OnDeactivated() override;
    void OnBuildHammer() override;
    void PlaceFromRecord(const SavingBuildableItem& record) override;
    void Load(const SavingBuildableItem& record) override;
    void WriteSavingData(SavingBuildableItem& record) const override;

protected:
    void Update() override;
    void FillOwnFields(SBIWaterBarrel& record) override;
};

}  // namespace Torvane::Building
