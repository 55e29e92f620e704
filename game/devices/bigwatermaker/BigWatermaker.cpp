/*
 * Runs the water maker as a small state machine: bottles, water and coal are gathered in any
 * order, the fire burns down a timer, and CookedDone turns the batch into full bottles. CanFired
 * is the single test for burning, used by both Update and UpdateView. Methods that change the
 * contents end in UpdateView, which redraws the model from the fields.
 */
#include "game/devices/bigwatermaker/BigWatermaker.hpp"

#include "engine/core/App.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace {

void UpdateBigWatermakers() {
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->UpdateBigWatermakers();
}

}  // namespace

void BigWatermaker::Start() {
    UpdateBigWatermakers();
}

void BigWatermaker::AddBottle() {
    if (CanAddBottle()) ++_bottleCount;
    // The whole time starts over with the new count: a third bottle added with 30 s left of two
    // bottles' 120 s sets the timer to 180 s. It also lifts the timer from zero when the coal was
    // placed before the first bottle.
    ResetFireTimer();
    UpdateView();
}

void BigWatermaker::AddCoil() {
    _gotCoil = true;
    TutorialManager::StepDone(&TutorialManager::watermakerWaitWood);
    ResetFireTimer();
    UpdateView();
}

void BigWatermaker::AddWater() {
    _gotWater = true;
    TutorialManager::StepDone(&TutorialManager::watermakerWaitWater);
    UpdateView();
}

void BigWatermaker::CookedDone() {
    DeviceUse::Hiss(gameObject(), z_SoundConst::Event::Character_Items_pl_furnace);
    _gotWater = _gotCoil = false;
    // From here CanFired is false whatever the timer says, until the last bottle is taken.
    ready = true;
    TutorialManager::StepDone(&TutorialManager::watermakerWaitWaterDone);
    ResetFireTimer();
    UpdateView();
    UpdateBigWatermakers();
}

void BigWatermaker::TakeFullBottle() {
    --_bottleCount;
    // With three full bottles, the first two uses leave the maker ready; the third clears the
    // flag, and empty bottles can be placed again.
    if (_bottleCount <= 0) {
        _bottleCount = 0;
        ready = false;
    }
    UpdateView();
}

void BigWatermaker::Reset() {
    // The timer can stay as it is: nothing burns without bottles, and the next AddBottle sets it
    // anew.
    _bottleCount = 0;
    _gotWater = _gotCoil = ready = false;
    UpdateView();
}

void BigWatermaker::ResetFireTimer() {
    fireTimer = timeForOneBottle * static_cast<float>(_bottleCount);
}

void BigWatermaker::Load(const SBIBigWatermaker& record) {
    // The remaining time is restored, so a fire saved halfway goes on from there.
    fireTimer = record.timer;
    _gotCoil = record.gotCoil;
    _gotWater = record.gotWater;
    _bottleCount = record.bottleCount;
    ready = record.ready;
    UpdateView();
}

void BigWatermaker::WriteTo(SBIBigWatermaker& record) const {
    record.gotCoil = _gotCoil;
    record.gotWater = _gotWater;
    record.timer = fireTimer;
    record.ready = ready;
    record.bottleCount = _bottleCount;
}

void BigWatermaker::UpdateView() {
    DeviceUse::SetShown(water, _gotWater);
    DeviceUse::SetShown(_coil, _gotCoil);
    for (size_t i = 0; i < _bottles.size(); ++i)
        DeviceUse::SetShown(_bottles[i], static_cast<int32_t>(i) < _bottleCount);
    DeviceUse::SetShown(fire, CanFired());
}

void BigWatermaker::Update() {
    const bool playing = DeviceUse::InPlayingState();
    DeviceUse::PauseSharedFireSounds(!playing);
    // Outside the playing state the timer stands still.
    if (!playing) return;
    if (CanFired()) {
        // Marks the first burning frame, so the sound is started once and not every frame.
        if (!lastFrameFired) {
            lastFrameFired = true;
            DeviceUse::SetShown(fire, true);
            DeviceUse::PlaySoundAt(gameObject(), z_SoundConst::Event::Character_Items_pl_furnace);
        }
        fireTimer -= engine::CurrentTime().deltaTime();
        if (fireTimer <= 0.0f) CookedDone();
    } else if (lastFrameFired) {
        // Runs once after burning ends, which includes the frame after CookedDone. The coal counts
        // as used up even if the fire ended before the batch was done.
        lastFrameFired = false;
        _gotCoil = false;
        DeviceUse::SetShown(fire, false);
        ResetFireTimer();
        DeviceUse::Hiss(gameObject(), z_SoundConst::Event::Character_Items_pl_furnace);
        UpdateView();
    }
}
