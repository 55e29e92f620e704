/*
 * Keeps one countdown of burn time and derives the log count, the visible logs and the flame from
 * it. AddWood raises the countdown, Update lowers it by the frame time while the game is in its
 * playing and filling states, and both redraw through UpdateWoodsFire. LoadModel and WriteTo carry
 * the same values from and to the save record.
 */
#include "game/devices/kamin/Kamin.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/App.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"

namespace Torvane::Building {

void Kamin::AddWood() {
    // With 120 per log and eight logs the cap is 960: at 900 another plank gives 960, not 1020.
    timerFire = std::min(timerFire + additionWoodEachTimer,
                         additionWoodEachTimer * static_cast<float>(MAX_WOOD_CAPACITY));
    UpdateWoodsFire();
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->KaminsUpdate();
}

void Kamin::UpdateWoodsFire() {
    // Rounding up keeps a partly burnt log in the count: 130 / 120 gives 2 logs, 120 / 120 gives
    // 1.
    woodCapacity = static_cast<int32_t>(std::ceil(timerFire / additionWoodEachTimer));
    const int32_t shown = std::clamp(woodCapacity, 0, MAX_WOOD_CAPACITY);
    BurnerFire::ShowLogs(woods, shown);
    DeviceUse::SetShown(fireParticle, BurnerFire::AnyShown(woods));
}

void Kamin::ResetWood() {
    woodCapacity = 0;
    timerFire = 0.0f;
    UpdateWoodsFire();
}

void Kamin::Reset() {
    timerFire = 0.0f;
    woodCapacity = 0;
    BurnerFire::ShowLogs(woods, 0);
    DeviceUse::SetShown(fireParticle, false);
}

void Kamin::LoadModel(const SBIKamin& record) {
    timerFire = record.timerFire;
    woodCapacity = record.woodCapacity;
    lastFrameFired = record.lastFrameFired;
    UpdateWoodsFire();
    // HasActiveFire reads whether the flame object is active, so the redraw has to come first.
    if (HasActiveFire()) BurnerFire::PlayBurning(gameObject());
}

void Kamin::WriteTo(SBIKamin& record) const {
    record.woodCapacity = woodCapacity;
    record.timerFire = timerFire;
    record.lastFrameFired = lastFrameFired;
}

void Kamin::Update() {
    const bool playing = DeviceUse::InPlayingState();
    DeviceUse::PauseSharedFireSounds(!playing);
    if (!playing || !DeviceUse::InFillingState()) return;
    if (timerFire > 0.0f) {
        timerFire -= engine::CurrentTime().deltaTime();
        // The flag limits PlayBurning to the first burning frame. A stove loaded with the flag set
        // is started by LoadModel instead.
        if (!lastFrameFired) {
            lastFrameFired = true;
            BurnerFire::PlayBurning(gameObject());
        }
        UpdateWoodsFire();
    } else if (lastFrameFired) {
        lastFrameFired = false;
        // The last subtraction can leave the countdown below zero, so it is put back to 0 before
        // the redraw.
        timerFire = 0.0f;
        BurnerFire::Hiss(gameObject());
        UpdateWoodsFire();
    }
}

}  // namespace Torvane::Building
