/*
 * Runs the barrel's water store and the cup standing on it. `timerWater` holds units of water, not
 * time, while `timerFillCup` is a real countdown in seconds. Placing a cup starts that countdown,
 * `Update` ends it by taking one level of water and marking the cup full, and only then can the
 * cup be taken. Callers ask the matching `Can...` method before each change, since the changing
 * methods do not check for themselves.
 */
#include "game/devices/waterbarrel/WaterBarrelBaseBuilding.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/App.hpp"
#include "game/devices/use/DeviceUse.hpp"

namespace Torvane::Building {

// No water is taken yet. The positive timer is what makes `Update` count the filling down, and the
// condition is kept so the same cup can be handed back later.
void WaterBarrelBaseBuilding::AddEmptyCup(int32_t cond) {
    hasCup = true;
    cupCond = cond;
    cupFull = false;
    timerFillCup = kCupFillSeconds;
    DeviceUse::SetShown(cup, true);
    DeviceUse::SetShown(cupWater, false);
    DeviceUse::SetShown(waterBranch, false);
    DeviceUse::SetShown(waterParticle, true);
}

void WaterBarrelBaseBuilding::TakeFullCup() {
    DeviceUse::SetShown(cup, false);
    DeviceUse::SetShown(cupWater, false);
    DeviceUse::SetShown(waterBranch, true);
    DeviceUse::SetShown(waterParticle, false);
    hasCup = cupFull = false;
    timerFillCup = 0.0f;
}

void WaterBarrelBaseBuilding::AddWater() {
    // The cap swallows any excess: with the defaults, 450 units plus a cup of 100 give 500, not
    // 550.
    timerWater = std::min(timerWater + waterPerLevel, maxWaterLevel);
    UpdateView();
}

void WaterBarrelBaseBuilding::UpdateView() {
    // With 100 units per level, 250 units make 2 levels, so the object at index 1 shows alone.
    // Below 100 units the wanted index is -1 and no level shows.
    const int levels = static_cast<int>(std::floor(timerWater / waterPerLevel));
    for (size_t i = 0; i < WaterLevelObjects.size(); ++i)
        DeviceUse::SetShown(WaterLevelObjects[i], static_cast<int>(i) == levels - 1);
    DeviceUse::SetShown(cup, hasCup);
    DeviceUse::SetShown(cupWater, cupFull);
    DeviceUse::SetShown(waterBranch, timerFillCup < 0.0f);
    DeviceUse::SetShown(waterParticle, timerFillCup > 0.0f);
}

void WaterBarrelBaseBuilding::OnDeactivated() {
    PoolingPiece::OnDeactivated();
    // The piece goes back to a pool, so water and cup are cleared here; otherwise the next barrel
    // built from it would start with them.
    timerWater = 0.0f;
    hasCup = cupFull = false;
    cupCond = 0;
    timerFillCup = 0.0f;
    for (const auto& shown : {cup, cupWater, waterBranch, waterParticle}) DeviceUse::SetShown(shown, false);
    for (const auto& level : WaterLevelObjects) DeviceUse::SetShown(level, false);
}

void WaterBarrelBaseBuilding::OnBuildHammer() {
    PoolingPiece::OnBuildHammer();
    // The blocker is turned after the base step, so it takes the yaw the piece has by then.
    DeviceUse::TurnBlockerToYaw(buildBlockerTrigger, transform());
}

void WaterBarrelBaseBuilding::PlaceFromRecord(const SavingBuildableItem& record) {
    PoolingPiece::PlaceFromRecord(record);
    DeviceUse::TurnBlockerToYaw(buildBlockerTrigger, transform());
}

void WaterBarrelBaseBuilding::Load(const SavingBuildableItem& record) {
    PoolingPiece::Load(record);
    // A record of another type leaves the water and cup fields untouched.
    const auto* own = dynamic_cast<const SBIWaterBarrel*>(&record);
    if (!own) return;
    timerWater = own->timerWater;
    hasCup = own->hasCup;
    cupCond = own->cupCond;
    // A record with a full cup but no cup is read as having none, which keeps `cupFull` from
    // standing without `hasCup`.
    cupFull = hasCup && own->cupFull;
    timerFillCup = own->timerFillCup;
    // `UpdateView` divides by this value, so it has to be above zero before the call below.
    if (waterPerLevel <= 0.0f) waterPerLevel = 100.0f;
    UpdateView();
}

void WaterBarrelBaseBuilding::WriteSavingData(SavingBuildableItem& record) const {
    auto* own = dynamic_cast<SBIWaterBarrel*>(&record);
    if (!own) return;
    own->timerWater = timerWater;
    own->hasCup = hasCup;
    own->cupCond = cupCond;
    own->cupFull = cupFull;
    own->timerFillCup = timerFillCup;
}

void WaterBarrelBaseBuilding::FillOwnFields(SBIWaterBarrel& record) {
    WriteSavingData(record);
}

void WaterBarrelBaseBuilding::Update() {
    if (!DeviceUse::InFillingState()) return;
    const float dt = engine::CurrentTime().deltaTime();
    if (DeviceUse::Raining()) {
        roofCheckTimer -= dt;
        // The ray is cast at most once per 1.5 s of rain and `hasRoof` is reused in between, so a
        // new cover can take that long to stop the filling.
        if (roofCheckTimer <= 0.0f) {
            roofCheckTimer = kRoofCheckSeconds;
            hasRoof = DeviceUse::RoofAbove(transform().position(), kRoofRayLength);
        }
        if (!hasRoof) {
            timerWater = std::min(timerWater + dt * speedWaterFill, maxWaterLevel);
            UpdateView();
        }
    }
    // From here on rain no longer matters: a cup fills from the stored water in dry weather too. A
    // timer at 0 means that no cup is filling.
    if (timerFillCup <= 0.0f) return;
    timerFillCup -= dt;
    if (timerFillCup > 0.0f) return;
    timerFillCup = 0.0f;
    // The level is paid only now. `CanAddCup` asked for at least one level before the cup was
    // placed, which is what keeps this from going below zero.
    timerWater -= waterPerLevel;
    cupFull = true;
    DeviceUse::SetShown(waterBranch, true);
    DeviceUse::SetShown(cupWater, true);
    UpdateView();
}

}  // namespace Torvane::Building
