/*
 * Drives a torch from Update by comparing what should burn with what burned last frame. While
 * gotFat, isFireNow and a positive timer hold together, Burn runs; once one of them fails,
 * lastFrameFired sends a single call to WentOut. Other methods can therefore change the fields and
 * leave fire, sound and saving to the next update. Rain does not put this torch out but changes
 * how fast its time is spent.
 */
#include "game/devices/lights/TorchBaseBuilding.hpp"

#include "engine/core/App.hpp"
#include "game/devices/lights/LightsUse.hpp"
#include "game/devices/lights/TorchLook.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace Torvane::Building {
namespace {

void UpdateTorches() {
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->UpdateTorches();
}

}  // namespace

void TorchBaseBuilding::OnActivated() {
    FireDevicePiece::OnActivated();
    if (!LightsUse::CreativeMode()) return;
    // Gives fat and a full timer but leaves isFireNow alone, so the torch is not lit by this.
    gotFat = true;
    timer = BURN_TIME;
}

void TorchBaseBuilding::Load(const SavingBuildableItem& record) {
    FireDevicePiece::Load(record);
    const auto* own = dynamic_cast<const SBITorch*>(&record);
    if (!own) return;
    timer = own->timer;
    // Only the flag is restored; with fat and time left, Burn shows the fire and starts its sound
    // at the first update where lastFrameFired is false.
    isFireNow = own->isFiredNow;
    gotFat = own->gotFat;
}

void TorchBaseBuilding::WriteSavingData(SavingBuildableItem& record) const {
    auto* own = dynamic_cast<SBITorch*>(&record);
    if (!own) return;
    own->isFiredNow = isFireNow;
    own->timer = timer;
    own->gotFat = gotFat;
}

void TorchBaseBuilding::ResetDevice() {
    DeviceUse::SetShown(fireObj, false);
    timer = 0.0f;
    gotFat = false;
    isFireNow = false;
    // If this stayed set, the next update would take the reset for a fire going out and call
    // WentOut, with its hiss and save update.
    lastFrameFired = false;
    roofCheckTimer = 0.0f;
    TorchLook::Paint(torchLeftMeshRenderer, &GameplayConst::torchNormalColor, false);
}

void TorchBaseBuilding::StopSounds() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    audio->Stop(gameObject(), z_SoundConst::Event::Environment_env_burn_torch,
                engine::StopMode::AllowFadeout);
    audio->Stop(gameObject(), z_SoundConst::Event::Environment_env_pshhh, engine::StopMode::AllowFadeout);
}

void TorchBaseBuilding::AddFat() {
    // Adds to the time that is left: a torch with 40 seconds remaining gets BURN_TIME plus 40. It
    // also lights the torch.
    timer += BURN_TIME;
    gotFat = true;
    isFireNow = true;
    // Makes the next Burn start the fire and sound afresh; the zero below makes it look for a roof
    // on the first rainy frame.
    lastFrameFired = false;
    roofCheckTimer = 0.0f;
}

void TorchBaseBuilding::ToggleTorch() {
    if (isFireNow) {
        isFireNow = false;
        DeviceUse::SetShown(fireObj, false);
        OnPshhFireSound();
    } else if (timer > 0.0f) {
        isFireNow = true;
        DeviceUse::SetShown(fireObj, true);
        OnWorkSound();
    } else {
        // With no time left nothing has changed, so the save update is skipped.
        return;
    }
    UpdateTorches();
}

bool TorchBaseBuilding::HasRoof(const engine::Vector3& from) const {
    return DeviceUse::RoofAbove(from, kRoofRayLength);
}

void TorchBaseBuilding::OnWorkSound() {
    DeviceUse::PlaySoundAt(gameObject(), z_SoundConst::Event::Environment_env_burn_torch);
}

void TorchBaseBuilding::OnPshhFireSound() {
    DeviceUse::Hiss(gameObject(), z_SoundConst::Event::Environment_env_burn_torch);
}

void TorchBaseBuilding::Update() {
    const bool playing = DeviceUse::InPlayingState();
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->SetPaused(z_SoundConst::Event::Environment_env_pshhh, !playing);
        audio->SetPaused(z_SoundConst::Event::Environment_env_burn_torch, !playing);
        audio->SetPausedAll(gameObject(), false);
    }
    // Outside the playing state the timer stands still and no fire starts or goes out.
    if (!playing) return;
    if (gotFat && isFireNow && timer > 0.0f)
        Burn(engine::CurrentTime().deltaTime());
    else if (lastFrameFired)
        WentOut();
}

void TorchBaseBuilding::Burn(float deltaTime) {
    // Runs on the first burning frame only; repeating it would restart the sound every frame.
    if (!lastFrameFired) {
        lastFrameFired = true;
        DeviceUse::SetShown(fireObj, true);
        OnWorkSound();
    }
    const bool raining = DeviceUse::Raining();
    if (raining) {
        // The roof ray is cast once per kRoofCheckSeconds, and hasRoof keeps its answer in
        // between. The countdown runs only in rain, so a roof built or removed is noticed at the
        // next check.
        roofCheckTimer -= deltaTime;
        if (roofCheckTimer <= 0.0f) {
            roofCheckTimer = kRoofCheckSeconds;
            hasRoof = HasRoof(transform().position() + transform().forward() * offsetRaycastX);
        }
    }
    underRain = raining && !hasRoof;
    // In the open the rain factor scales the cost: with a factor of 2, a frame of 0.02 seconds
    // would take 0.04 from the timer. Creative mode spends nothing.
    if (!LightsUse::CreativeMode()) timer -= deltaTime * (underRain ? fatSpendSpeedWhenUnderRain : 1.0f);
}

void TorchBaseBuilding::WentOut() {
    OnPshhFireSound();
    // Cleared so that the next update does not come here again.
    lastFrameFired = false;
    // A torch with time left keeps its fat and can be lit again. A spent one loses it, and an
    // overshoot such as -0.01 is set back to 0.
    if (!LightsUse::CreativeMode() && timer <= 0.0f) {
        timer = 0.0f;
        gotFat = false;
    }
    isFireNow = false;
    DeviceUse::SetShown(fireObj, false);
    // The burnt colour is used whether or not time is left; ResetDevice restores the normal one.
    TorchLook::Paint(torchLeftMeshRenderer, &GameplayConst::torchFiredColor, false);
    UpdateTorches();
}

}  // namespace Torvane::Building
