#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"

struct SBIWaterCollector;

// The rain collector's water: it fills in rain while nothing covers it, in the states `InGame`
// and `CheatPanel` only, and gives one cup (`waterPerLevel` units) per scoop.
class WaterCollector : public engine::Behaviour {
public:
    static constexpr float kRoofCheckSeconds = 1.5f;
    static constexpr float kRoofRayLength = 5.0f;

    engine::Ref<engine::Transform> buildBlockerTrigger;
    float maxWaterLevel = 500.0f;
    float waterPerLevel = 100.0f;
    std::vector<engine::Ref<engine::SceneObject>> WaterLevelObjects;
    float speedWaterFill = 0.0f;  // units per second of uncovered rain
    float timerWater = 0.0f;
    float roofCheckTimer = 0.0f;
    bool hasRoof = false;

    bool CanTakeWater() const { return timerWater >= waterPerLevel; }
    void TakeWater();
    void CheckHasRoof();
    void Load(const SBIWaterCollector& record);
    // Back to the pool's state: empty, no roof, no level shown.
    void OnDeactivatedCallback();
    // Every level up to the water held shows.
    void UpdateViewWaterLevel();

protected:
    void Update() override;
};
