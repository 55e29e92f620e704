/*
 * Burns the floor torch with two routines that share isActive, timer and doOnce. Burn counts the
 * timer down once a second and does the shutdown when the fire ends; RoofCheck, which Burn starts
 * in heavy rain, only clears isActive and leaves the rest to Burn. UseTorch and Init start burning
 * through StartBurning, which replaces the running routine. Load restores the saved fields first
 * and then lets Init bring the fire and colour in line with them.
 */
#include "game/devices/lights/FloorTourchBaseBuilding.hpp"

#include "engine/core/App.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/devices/furnace/BurnerFire.hpp"
#include "game/devices/lights/LightsUse.hpp"
#include "game/devices/lights/TorchLook.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/world/WeatherManager.hpp"

namespace Torvane::Building {
namespace {

bool WeatherPaused() {
    const WeatherManager* weather = WeatherManager::Instance();
    return weather && weather->Pause();
}

// The limit itself does not count: rainess must be above 0.72. Without a weather manager there is
// no heavy rain.
bool HeavyRain() {
    const WeatherManager* weather = WeatherManager::Instance();
    return weather && weather->rainy && weather->rainess > FloorTourchBaseBuilding::kHeavyRain;
}

}  // namespace

void FloorTourchBaseBuilding::OnActivated() {
    FireDevicePiece::OnActivated();
    if (!LightsUse::CreativeMode()) return;
    // Creative mode gives a full filling but does not light the torch; Init shows a fire only if
    // isActive is already set.
    gotFat = true;
    timer = burnTime;
    Init();
}

void FloorTourchBaseBuilding::Init() {
    if (gotFat) SetWetFat(true);
    // A record saved as active with a timer of 120 goes on burning with 120 left; one with no time
    // left stays dark.
    if (!isActive || timer <= 0.0f) return;
    if (!FireShown()) ShowFire();
    StartBurning();
}

void FloorTourchBaseBuilding::Load(const SavingBuildableItem& record) {
    FireDevicePiece::Load(record);
    const auto* own = dynamic_cast<const SBIFloorTorch*>(&record);
    if (!own) return;
    gotFat = own->fat;
    isActive = own->active;
    timer = own->timer;
    Init();
}

void FloorTourchBaseBuilding::WriteSavingData(SavingBuildableItem& record) const {
    auto* own = dynamic_cast<SBIFloorTorch*>(&record);
    if (!own) return;
    own->active = isActive;
    own->timer = timer;
    own->fat = gotFat;
}

void FloorTourchBaseBuilding::ResetDevice() {
    // The burn routine is stopped before its state is cleared, so its closing steps do not run and
    // no hiss is played. RoofCheck has no stored handle; its loop depends on doOnce, cleared
    // below.
    StopRoutine(burning_);
    gotFat = false;
    isActive = false;
    doOnce = false;
    burnTime = kBurnTime;
    timer = 0.0f;
    SetWetFat(false);
    DeviceUse::SetShown(fire, false);
}

void FloorTourchBaseBuilding::SetWetFat(bool fat) {
    TorchLook::Paint(fatMeshRenderer, fat ? &GameplayConst::torchFatColor : &GameplayConst::torchNormalColor,
                     false);
}

void FloorTourchBaseBuilding::UseTorch(Use reason) {
    if (reason == Use::FillFat) {
        gotFat = true;
        SetWetFat(true);
        // Sets the time instead of adding to it, and does not light the torch; that takes a
        // separate Toggle.
        timer = burnTime;
        return;
    }
    if (reason != Use::Toggle) return;
    if (isActive) {
        // The timer and gotFat stay as they are, so a torch put out at 250 has 250 left when it is
        // lit again.
        isActive = false;
        DeviceUse::SetShown(fire, false);
        BurnerFire::Hiss(gameObject());
        StopRoutine(burning_);
        return;
    }
    isActive = true;
    ShowFire();
    StartBurning();
}

void FloorTourchBaseBuilding::ShowFire() {
    DeviceUse::SetShown(fire, true);
    BurnerFire::PlayBurning(gameObject());
}

void FloorTourchBaseBuilding::StartBurning() {
    // Two Burn routines at once would each take a second from the same timer, so the old one is
    // stopped first.
    StopRoutine(burning_);
    burning_ = StartRoutine(Burn());
}

// Each pass takes its second before waiting for it: a timer of 1 drops to 0, the fire still shows
// for that second, and then the loop ends. In creative mode the timer does not fall, so only a
// cleared isActive ends the loop.
engine::Routine FloorTourchBaseBuilding::Burn() {
    while (isActive && timer > 0.0f) {
        while (WeatherPaused()) co_await engine::WaitForNextFrame();
        if (!LightsUse::CreativeMode()) timer -= 1.0f;
        // doOnce keeps later passes from starting another RoofCheck while one is pending.
        if (!doOnce && HeavyRain()) {
            doOnce = true;
            StartRoutine(RoofCheck());
        }
        co_await engine::WaitForSeconds(1.0f);
    }
    // Only a spent timer costs the fat. When rain ended the loop with time left, this is skipped
    // and the torch can be lit again.
    if (timer <= 0.0f) {
        SetWetFat(false);
        gotFat = false;
        isActive = false;
    }
    if (FireShown()) {
        DeviceUse::SetShown(fire, false);
        BurnerFire::Hiss(gameObject());
    }
    doOnce = false;
}

engine::Routine FloorTourchBaseBuilding::RoofCheck() {
    while (doOnce) {
        if (DeviceUse::RoofAbove(transform().position(), kRoofRayLength)) {
            co_await engine::WaitForSecondsRealtime(1.0f);
            continue;
        }
        // Under open sky the fire lasts another 1 to 2.5 real seconds, so exposed torches need not
        // go out together.
        co_await engine::WaitForSecondsRealtime(engine::SharedRandom().Range(1.0f, 2.5f));
        doOnce = false;
        if (FireShown()) {
            // The fire object is left alone here: Burn sees the cleared flag after its current
            // wait, then hides the fire and plays the hiss.
            isActive = false;
            if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
                toasts->OnRainExtinguishedFire();
        }
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
}

void FloorTourchBaseBuilding::Update() {
    DeviceUse::PauseSharedFireSounds(!DeviceUse::InPlayingState());
}

}  // namespace Torvane::Building
