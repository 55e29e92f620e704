/*
 * Burns wood time and cooks the burners' food, frame by frame, while raw food lies on the furnace.
 * Update chooses between Burn and FireWentOut, and lastFrameFired marks the change between them so
 * that the loop and the hiss start once each. The fire timer is the source for the wood:
 * UpdateWoodsFire recomputes woodCount from it and then sets the logs and flames. Flame visibility
 * in turn answers HasActiveFire, so a redraw must come before that question.
 */
#include "game/devices/furnace/FurnaceBig.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "game/ui/TopMessagingInfoController.hpp"

namespace Torvane::Building {
namespace {

void UpdateFurnaces() {
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->FurnacesBigUpdate();
}

}  // namespace

void FurnaceBig::AddWood() {
    woodCount = std::min(woodCount + 1, maxWoodCount);
    // A log adds its full 120 seconds to what is left: 130 seconds (2 logs) become 250 (3 logs).
    // The timer has no cap here, so CanAddWood must hold beforehand.
    timerFire += BurnerFire::kSecondsPerLog;
    UpdateWoodsFire();
    CheckHasRoof();
    UpdateFurnaces();
}

void FurnaceBig::AddFood(ItemType type, BurnerFurnaceBig& burner) {
    burner.SetCook(type);
    CheckHasRoof();
    UpdateFurnaces();
}

bool FurnaceBig::HasRawFood() const {
    return std::any_of(BurnerFurnaces.begin(), BurnerFurnaces.end(),
                       [this](const auto& burner) { return burner && IsRawFood(burner->GetFoodType()); });
}

void FurnaceBig::ClaimFat() {
    fatCount = std::max(fatCount - 1, 0);
}

float FurnaceBig::GetRemainingTime() const {
    float longest = 0.0f;
    for (const auto& burner : BurnerFurnaces)
        if (burner) longest = std::max(longest, burner->GetRemainingTime());
    return longest;
}

std::vector<std::pair<ItemType, int32_t>> FurnaceBig::GetWhatWillBeCookedAndCount() const {
    std::vector<std::pair<ItemType, int32_t>> result;
    for (const auto& burner : BurnerFurnaces) {
        if (!burner || burner->IsEmpty()) continue;
        const ItemType food = burner->GetFoodType();
        // Raw food counts as what it will become, so two burners with the same raw kind and one
        // with its cooked result give a single entry of 3.
        const ItemType given = IsRawFood(food) ? Database::DatabaseItem::GetCockedType(food) : food;
        auto entry =
            std::find_if(result.begin(), result.end(), [given](const auto& e) { return e.first == given; });
        if (entry == result.end())
            result.emplace_back(given, 1);
        else
            ++entry->second;
    }
    return result;
}

void FurnaceBig::UpdateViewAfterLoad() {
    UpdateWoodsFire();
    if (HasActiveFire()) BurnerFire::PlayBurning(gameObject());
}

void FurnaceBig::Reset() {
    lastFrameFired = false;
    timerFire = 0.0f;
    fatCount = 0;
    woodCount = 0;
    // The burners are emptied before the redraw, because the flames depend on raw food.
    for (const auto& burner : BurnerFurnaces)
        if (burner) burner->Reset();
    UpdateWoodsFire();
}

void FurnaceBig::UpdateWoodsFire() {
    woodCount = BurnerFire::LogsFor(timerFire);
    BurnerFire::ShowLogs(woods, woodCount);
    BurnerFire::ShowFlames(fireParticles, woodCount, maxWoodCount, HasRawFood());
}

void FurnaceBig::CheckHasRoof() {
    const engine::Vector3 side = transform().right() * kRoofRaySide;
    const engine::Vector3 at = transform().position();
    hasRoof =
        DeviceUse::RoofAbove(at + side, kRoofRayLength) && DeviceUse::RoofAbove(at - side, kRoofRayLength);
    roofCheckTimer = 0.0f;
}

void FurnaceBig::Load(const SBIFurnaceBig& record) {
    timerFire = record.timerFire;
    woodCount = record.woodCapacity;
    fatCount = record.fatCapacity;
    lastFrameFired = record.lastFrameFired;
    // The burners come before the view update, which needs their food to decide on flames and the
    // burning loop.
    BurnerFire::LoadModels(BurnerFurnaces, record.BurnerFurnaceBigModels);
    UpdateViewAfterLoad();
}

void FurnaceBig::WriteTo(SBIFurnaceBig& record) const {
    record.fatCapacity = fatCount;
    record.woodCapacity = woodCount;
    record.BurnerFurnaceBigModels = GetBurnerModels();
    record.timerFire = timerFire;
    record.lastFrameFired = lastFrameFired;
}

void FurnaceBig::Update() {
    const bool playing = DeviceUse::InPlayingState();
    // Runs before the early return, so the shared fire sounds are also paused on frames outside
    // play.
    DeviceUse::PauseSharedFireSounds(!playing);
    if (!playing) return;
    const float dt = engine::CurrentTime().deltaTime();
    const bool raining = DeviceUse::Raining();
    if (raining) {
        roofCheckTimer -= dt;
        if (roofCheckTimer <= 0.0f) {
            CheckHasRoof();
            // Set after the call because CheckHasRoof zeroes the timer; the other way round, the
            // rays would be cast on every rainy frame.
            roofCheckTimer = kRoofCheckSeconds;
        }
    }
    if (!DeviceUse::InFillingState()) return;
    // Without raw food the timer stands still, so unused wood time is kept for the next food.
    if (HasRawFood() && timerFire > 0.0f)
        Burn(dt, raining);
    else if (lastFrameFired)
        FireWentOut();
}

void FurnaceBig::Burn(float deltaTime, bool raining) {
    if (raining && !hasRoof) {
        if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
            toasts->OnRainExtinguishedFire();
        // With the timer at zero, the subtraction below takes it under zero and the redraw hides
        // all logs and flames. The food still gets this step's cooking, and the next burning check
        // goes to FireWentOut.
        timerFire = 0.0f;
    }
    timerFire -= deltaTime;
    if (!lastFrameFired) {
        lastFrameFired = true;
        BurnerFire::PlayBurning(gameObject());
    }
    UpdateWoodsFire();
    Cooking(deltaTime);
}

void FurnaceBig::FireWentOut() {
    lastFrameFired = false;
    // The last step usually overshoots, for example to -0.01; left there, the next log would last
    // less than its 120 seconds.
    timerFire = std::max(timerFire, 0.0f);
    BurnerFire::Hiss(gameObject());
    UpdateWoodsFire();
}

void FurnaceBig::Cooking(float deltaTime) {
    for (const auto& burner : BurnerFurnaces) {
        // OnCook returns true only in the step that finishes a food, so each food adds at most one
        // unit of fat, and none once the store is full.
        if (!burner || !burner->OnCook(deltaTime)) continue;
        if (!_firePlaceFood || !_firePlaceFood->IsCookedFoodWithFat(burner->GetFoodType())) continue;
        fatCount = std::min(fatCount + 1, maxFatCount);
        UpdateFurnaces();
    }
}

}  // namespace Torvane::Building
