/*
 * Runs a small state machine over wood, food, fat and a countdown. Each playing frame either
 * burns, when wood, food and time are all present, or handles the first frame after burning
 * stopped. A finished countdown turns the raw food into its cooked kind, while rain without a roof
 * forces the countdown below zero so that the next playing frame puts the fire out. The models
 * shown are derived from the same fields that are saved and loaded.
 */
#include "game/devices/fireplace/FirePlace.hpp"

#include "engine/core/App.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/assets/GameplayConst.hpp"
#include "game/utils/assets/z_AssetRegistry.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace Torvane::Building {
namespace {

void UpdateFireplaces() {
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->UpdateFireplaces();
}

}  // namespace

float FirePlace::FoodTime() {
    z_AssetRegistry* registry = z_AssetRegistry::Instance();
    // Without a registry or loaded constants, a default-built set supplies the time.
    if (const GameplayConst* loaded = registry ? registry->GetSync<GameplayConst>("") : nullptr)
        return loaded->fireplaceTimeForFood;
    return GameplayConst{}.fireplaceTimeForFood;
}

void FirePlace::AddWood() {
    gotWood = true;
    DeviceUse::SetShown(wood, true);
}

void FirePlace::AddFood(ItemType type) {
    gotFood = true;
    foodType = type;
    if (FoodWorldView* view = GetView(type)) {
        view->SetCockedView(false);
        view->SetRandomRotation();
    }
}

void FirePlace::FoodTaken() {
    for (FoodWorldView& view : _views) view.DisableAll();
    // Wood and fat are left as they are, so fat can still be scooped once the food is gone.
    foodType = ItemType::None;
    gotFood = false;
    UpdateFireplaces();
}

bool FirePlace::HasRoof() const {
    return DeviceUse::RoofAbove(transform().position(), kRoofRayLength);
}

void FirePlace::CookedDone() {
    Hiss();
    DeviceUse::SetShown(fire, false);
    // Clearing both flags makes CanFired false, so the refilled timer below does not keep the fire
    // burning.
    gotFood = gotWood = false;
    DeviceUse::SetShown(wood, false);
    ResetTimer();
    // The view must be found before foodType changes, since views are looked up by the raw kind.
    if (FoodWorldView* view = GetView(foodType)) view->SetCockedView(true);
    foodType = Database::DatabaseItem::GetCockedType(foodType);
    // Tested after the change above, because the fat list holds cooked kinds.
    gotFat = _fireplaceFood && _fireplaceFood->IsCookedFoodWithFat(foodType);
    UpdateFireplaces();
}

void FirePlace::Reset() {
    foodType = ItemType::None;
    gotFat = gotFood = gotWood = false;
    for (FoodWorldView& view : _views) view.DisableAll();
    DeviceUse::SetShown(fire, false);
    DeviceUse::SetShown(wood, false);
}

void FirePlace::Load(const SBIFurnace& record) {
    timer = record.timer;
    gotWood = record.wood;
    gotFood = record.food;
    gotFat = record.fat;
    foodType = static_cast<ItemType>(record.type);
    // This recomputes gotFood from the food kind, so the loaded flag does not survive on its own.
    UpdateView();
    if (foodType == ItemType::None) return;
    if (FoodWorldView* view = GetView(ViewKind())) view->SetRandomRotation();
}

void FirePlace::WriteTo(SBIFurnace& record) const {
    record.wood = gotWood;
    record.food = gotFood;
    record.type = static_cast<int32_t>(foodType);
    record.timer = timer;
    record.fat = gotFat;
}

void FirePlace::UpdateView() {
    for (FoodWorldView& view : _views) view.DisableAll();
    if (foodType != ItemType::None) {
        const bool cooked = IsCookedFood(foodType);
        // The flag means food still to be cooked; cooked food stays in foodType with the flag off,
        // which stops it from burning again.
        gotFood = !cooked;
        if (FoodWorldView* view = GetView(ViewKind())) view->SetCockedView(cooked);
    } else {
        gotFood = false;
    }
    DeviceUse::SetShown(wood, gotWood);
    DeviceUse::SetShown(fire, CanFired());
}

FoodWorldView* FirePlace::GetView(ItemType type) {
    for (FoodWorldView& view : _views)
        if (view.itemType == type) return &view;
    return nullptr;
}

ItemType FirePlace::ViewKind() const {
    // Cooked food is mapped back to its raw kind, as one view holds both models.
    return IsRawFood(foodType) ? foodType : Database::DatabaseItem::GetRawFoodType(foodType);
}

void FirePlace::Hiss() {
    DeviceUse::Hiss(gameObject(), z_SoundConst::Event::Environment_env_burn_fireplace);
}

void FirePlace::Update() {
    if (!GameManager::Instance()) return;
    const bool playing = DeviceUse::InPlayingState();
    if (AudioManager* audio = AudioManager::Instance()) audio->SetPausedAll(gameObject(), !playing);
    if (!playing) return;
    const float dt = engine::CurrentTime().deltaTime();
    const bool raining = DeviceUse::Raining();
    if (raining) {
        // The roof ray is cast at most once per 1.5 seconds of rain, so hasRoof can lag behind a
        // roof just built or lost.
        roofCheckTimer -= dt;
        if (roofCheckTimer <= 0.0f) {
            roofCheckTimer = kRoofCheckSeconds;
            hasRoof = HasRoof();
        }
    }
    if (CanFired())
        Burn(dt, raining);
    else if (lastFrameFired)
        FireWentOut();
}

void FirePlace::Burn(float deltaTime, bool raining) {
    // Light, sound and tutorial step belong to the first burning frame only.
    if (!lastFrameFired) {
        lastFrameFired = true;
        DeviceUse::SetShown(fire, true);
        TutorialManager::StepDone(&TutorialManager::waitWhileFirePlaceStartWork);
        DeviceUse::PlaySoundAt(gameObject(), z_SoundConst::Event::Environment_env_burn_fireplace);
    }
    if (raining && !hasRoof) {
        if (timer > 0.0f)
            if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
                toasts->OnRainExtinguishedFire();
        // With a frame of 0.02 s the timer becomes -0.02, so CanFired fails and the next playing
        // frame calls FireWentOut.
        timer = 0.0f - deltaTime;
        return;
    }
    timer -= deltaTime;
    if (timer <= 0.0f) CookedDone();
}

void FirePlace::FireWentOut() {
    lastFrameFired = false;
    gotWood = false;
    // A timer at or below zero would block any later fire. Raw food left on the place therefore
    // cooks for the full time once a new plank is laid.
    ResetTimer();
    Hiss();
    UpdateView();
}

}  // namespace Torvane::Building
