/*
 * Runs a small state machine that boils sea water into a cup of fresh water. The Add methods set
 * one flag per ingredient, and once CanFired holds, Update hands each frame to Burn, which counts
 * fireTimer down to CookedDone. When CanFired stops holding after a burning frame, FireWentOut
 * cleans up, with lastFrameFired as the memory between frames. Methods that change the flags
 * finish with UpdateView, so the shown objects follow the state.
 */
#include "game/devices/watermaker/WaterMaker.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Physics.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/devices/watermaker/WaterMakerSave.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/components/LayerManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/WeatherManager.hpp"

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void WaterMaker::Start() {
    watermaker_save::UpdateWatermakers();
}

void WaterMaker::AddCup(int32_t cond) {
    cupCond = cond;
    gotCup = true;
    TutorialManager::StepDone(&TutorialManager::watermakerWaitCup);
    UpdateView();
}

void WaterMaker::AddWood() {
    gotWood = true;
    TutorialManager::StepDone(&TutorialManager::watermakerWaitWood);
    // New wood means a full burn: whatever was left on the timer is replaced by timeForCup.
    fireTimer = timeForCup;
    UpdateView();
}

void WaterMaker::AddWater() {
    gotWater = true;
    TutorialManager::StepDone(&TutorialManager::watermakerWaitWater);
    UpdateView();
}

void WaterMaker::TakeFullCup() {
    // Only ready is cleared, since CookedDone has already taken the cup, water and wood flags
    // down.
    ready = false;
    UpdateView();
}

void WaterMaker::CookedDone() {
    OnPshhFireSound();
    // lastFrameFired stays set here, so the next Update finds CanFired false and goes through
    // FireWentOut, which clears it.
    gotWater = gotWood = gotCup = false;
    ready = true;
    TutorialManager::StepDone(&TutorialManager::watermakerWaitWaterDone);
    fireTimer = timeForCup;
    UpdateView();
    watermaker_save::UpdateWatermakers();
}

void WaterMaker::Reset() {
    gotCup = gotWater = gotWood = ready = false;
    cupCond = 0;
    fireTimer = timeForCup;
    UpdateView();
}

void WaterMaker::Load(const SBIWatermaker& record) {
    // Reads the same six fields that WriteTo stores, so a new saved field has to go into both. The
    // roof result and lastFrameFired are not saved; a fire loaded while burning therefore starts
    // its sound again on the first Burn.
    fireTimer = record.timer;
    gotWood = record.gotWood;
    gotWater = record.gotWater;
    gotCup = record.gotCup;
    cupCond = record.cupCond;
    ready = record.ready;
    UpdateView();
}

void WaterMaker::WriteTo(SBIWatermaker& record) const {
    record.ready = ready;
    record.timer = fireTimer;
    record.cupCond = cupCond;
    record.gotCup = gotCup;
    record.gotWater = gotWater;
    record.gotWood = gotWood;
}

bool WaterMaker::HasRoof() const {
    const LayerManager* layers = LayerManager::Instance();
    // Without a layer manager the mask is 0, which selects no layer, so the maker counts as
    // uncovered.
    return engine::Physics::Raycast(transform().position(), directionRoofCheck, heightRay,
                                    layers ? layers->dovoLayerMask : 0);
}

void WaterMaker::UpdateView() {
    Show(fire, CanFired());
    // CookedDone clears gotCup, so ready has to keep the cup visible until it is taken.
    Show(cup, ready || gotCup);
    Show(waterInCup, ready);
    Show(seaWater, gotWater);
    Show(planks, gotWood);
}

void WaterMaker::OnPshhFireSound() {
    DeviceUse::Hiss(gameObject(), z_SoundConst::Event::Character_Items_pl_furnace);
}

void WaterMaker::OnWorkSound() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play(gameObject(), z_SoundConst::Event::Character_Items_pl_furnace);
}

void WaterMaker::Update() {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    if (!game) return;
    // Must come before the return below, or the shared fire sounds would not be paused when play
    // stops.
    DeviceUse::PauseSharedFireSounds(!game->InGame());
    if (!game->InGame()) return;
    const float dt = engine::CurrentTime().deltaTime();
    const WeatherManager* weather = WeatherManager::Instance();
    const bool raining = weather && weather->HasRain();
    // The ray is cast only in rain, at most once per kRoofCheckSeconds. It comes before Burn
    // because Burn decides by hasRoof in the same frame; with the timer at its initial 0, the
    // first rainy frame checks at once.
    if (raining) {
        roofCheckTimer -= dt;
        if (roofCheckTimer <= 0.0f) {
            roofCheckTimer = kRoofCheckSeconds;
            hasRoof = HasRoof();
        }
    }
    if (CanFired()) {
        Burn(dt, raining);
    } else if (lastFrameFired) {
        FireWentOut();
    }
}

void WaterMaker::Burn(float dt, bool raining) {
    if (!lastFrameFired) {
        lastFrameFired = true;
        Show(fire, true);
        OnWorkSound();
    }
    if (raining && !hasRoof) {
        if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
            toasts->OnRainExtinguishedFire();
        // A timer below zero makes CanFired false, so the next Update calls FireWentOut. With dt
        // 0.02 the timer becomes -0.02, and FireWentOut then sets it back to timeForCup. Returning
        // here keeps the drowned fire from reaching CookedDone.
        fireTimer = 0.0f - dt;
        return;
    }
    fireTimer -= dt;
    if (fireTimer <= 0.0f) CookedDone();
}

void WaterMaker::FireWentOut() {
    lastFrameFired = false;
    // Cup and water flags are left alone, so after rain the player needs only new planks to light
    // the fire again.
    gotWood = false;
    Show(fire, false);
    fireTimer = timeForCup;
    OnPshhFireSound();
    UpdateView();
}
