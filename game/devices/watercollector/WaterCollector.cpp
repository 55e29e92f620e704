/*
 * Fills a water store in uncovered rain and shows its level. `Update` adds water up to the
 * maximum, and every change to the amount is followed by a view refresh.
 */
#include "game/devices/watercollector/WaterCollector.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"

// There is no lower limit here, so `CanTakeWater` must hold before the call; 100 units then go
// down to 0 and not below.
void WaterCollector::TakeWater() {
    timerWater -= waterPerLevel;
    UpdateViewWaterLevel();
}

void WaterCollector::CheckHasRoof() {
    hasRoof = DeviceUse::RoofAbove(transform().position(), kRoofRayLength);
}

void WaterCollector::Load(const SBIWaterCollector& record) {
    timerWater = record.timerWater;
    UpdateViewWaterLevel();
}

void WaterCollector::OnDeactivatedCallback() {
    hasRoof = false;
    timerWater = 0.0f;
    roofCheckTimer = 0.0f;
    for (const auto& level : WaterLevelObjects) DeviceUse::SetShown(level, false);
}

void WaterCollector::UpdateViewWaterLevel() {
    // With 100 units per level the thresholds are 100, 200, 300 and so on, so 250 units show the
    // first two objects.
    for (size_t i = 0; i < WaterLevelObjects.size(); ++i)
        DeviceUse::SetShown(WaterLevelObjects[i], timerWater >= waterPerLevel * static_cast<float>(i + 1));
}

void WaterCollector::Update() {
    if (!DeviceUse::InFillingState() || !DeviceUse::Raining()) return;
    roofCheckTimer -= engine::CurrentTime().deltaTime();
    // The roof result is reused for 1.5 s of rain; after a reset the timer is 0, so the first
    // rainy frame checks at once.
    if (roofCheckTimer <= 0.0f) {
        roofCheckTimer = kRoofCheckSeconds;
        CheckHasRoof();
    }
    if (hasRoof) return;
    timerWater = std::min(timerWater + engine::CurrentTime().deltaTime() * speedWaterFill, maxWaterLevel);
    UpdateViewWaterLevel();
}
