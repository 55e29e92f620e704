/*
 * Runs the oven's fire and cooking from one fuel timer. Adding wood extends timerFire, from which
 * UpdateWoodsFire derives the log count, flames and steam; Update burns the timer down while raw
 * food lies inside and passes the time on to the burners. lastFrameFired carries the burning state
 * between frames, so the start and the end of a fire are each handled once.
 */
#include "game/devices/oven/Baker.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "game/devices/doors/DoorInteractionObject.hpp"
#include "game/devices/oven/BakerBaseBuilding.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace Torvane::Building {

void Baker::RefreshRecords() {
    if (std::vector<SBIBaker>* records = BakerBaseBuilding::RecordList(false))
        for (SBIBaker& record : *records) record.UpdateSavingData();
}

void Baker::UpdateCockingTimeMult() {
    // Empty door references are ignored, and an oven without doors counts as closed. With the
    // factor 2, a frame of 0.5 s cooks for 1 s but uses only 0.5 s of fuel.
    const bool open =
        std::any_of(doors.begin(), doors.end(), [](const auto& door) { return door && !door->closed; });
    multiplayerCook = open ? 1.0f : TIME_MULTIPLAYER_CLOSED_DOORS;
}

void Baker::OnChangeStateDoor(bool onInitState) {
    UpdateCockingTimeMult();
    if (!onInitState) PlaySoundDoor();
}

void Baker::PlaySoundDoor() {
    DeviceUse::PlaySoundAt(gameObject(), z_SoundConst::Event::Environment_env_oven_door);
}

void Baker::AddWood() {
    woodCapacity = std::min(woodCapacity + 1, static_cast<int32_t>(woods.size()));
    timerFire += TIME_FIRE_PER_WOOD;
    UpdateWoodsFire();
    RefreshRecords();
}

void Baker::AddFood(ItemType type, BurnerFurnaceBig& burner) {
    burner.SetCook(type);
    RefreshRecords();
}

bool Baker::HasRawFood() const {
    const auto* items = Database::DatabaseItem::Instance();
    return items && std::any_of(BurnerFurnaces.begin(), BurnerFurnaces.end(), [items](const auto& burner) {
               return burner && items->IsRawFoodType(burner->GetFoodType());
           });
}

void Baker::SetFireParticleActive(bool on) {
    for (const auto& flame : fireParticles) DeviceUse::SetShown(flame, on);
}

void Baker::UpdateWoodsFire() {
    // The timer decides the count, so whatever woodCapacity held before, from AddWood or a record,
    // is replaced here.
    woodCapacity = BurnerFire::LogsFor(timerFire);
    const bool raw = HasRawFood();
    BurnerFire::ShowLogs(woods, woodCapacity);
    BurnerFire::ShowFlames(fireParticles, woodCapacity, kFullFire, raw);
    DeviceUse::SetShown(fireplaceSteam, raw && woodCapacity > 0);
}

void Baker::UpdateAfterLoad() {
    UpdateWoodsFire();
    // Burn starts this sound only when lastFrameFired is false, so an oven loaded in mid-fire gets
    // it here. The flames must be updated first, as HasActiveFire looks at them.
    if (HasActiveFire()) BurnerFire::PlayBurning(gameObject());
}

void Baker::Reset() {
    lastFrameFired = false;
    woodCapacity = 0;
    timerFire = 0.0f;
    for (const auto& burner : BurnerFurnaces)
        if (burner) burner->Reset();
    // Comes after the burners are reset, since flames and steam depend on HasRawFood.
    UpdateWoodsFire();
}

void Baker::Load(const SBIBaker& record) {
    timerFire = record.timerFire;
    woodCapacity = record.woodCapacity;
    lastFrameFired = record.lastFrameFired;
    BurnerFire::LoadModels(BurnerFurnaces, record.BurnerFurnaceBigModels);
    UpdateAfterLoad();
}

void Baker::WriteTo(SBIBaker& record) const {
    record.timerFire = timerFire;
    record.woodCapacity = woodCapacity;
    record.lastFrameFired = lastFrameFired;
    record.BurnerFurnaceBigModels = GetBurnerModels();
}

void Baker::Update() {
    const bool playing = DeviceUse::InPlayingState();
    DeviceUse::PauseSharedFireSounds(!playing);
    if (!playing || !DeviceUse::InFillingState()) return;
    if (HasRawFood() && timerFire > 0.0f) {
        Burn(engine::CurrentTime().deltaTime());
    } else if (lastFrameFired) {
        // Runs once when the fire stops, whether the fuel ran out or no raw food is left; unused
        // fuel is kept. Burn can overshoot: 0.01 s of fuel less a 0.016 s frame leaves -0.006,
        // which is raised to 0.
        lastFrameFired = false;
        timerFire = std::max(timerFire, 0.0f);
        BurnerFire::Hiss(gameObject());
        UpdateWoodsFire();
    }
}

void Baker::Burn(float deltaTime) {
    timerFire -= deltaTime;
    if (!lastFrameFired) {
        lastFrameFired = true;
        BurnerFire::PlayBurning(gameObject());
    }
    UpdateWoodsFire();
    // OnCook is tested first, so each burner present goes on cooking; the potato check only
    // decides whether the records are refreshed.
    for (const auto& burner : BurnerFurnaces)
        if (burner && burner->OnCook(multiplayerCook * deltaTime) &&
            burner->GetFoodType() != ItemType::CookedPotato)
            RefreshRecords();
}

}  // namespace Torvane::Building
