/*
 * Implements three pieces that are switched by hand: the pumpkin torch, the garland and the
 * ceiling fan. Each keeps one state field, changes it on use, shows it through a fire, an animator
 * or a rotor, and shows it again after Load. They save differently: the fan writes its own record,
 * the garland calls the save manager, and the pumpkin torch leaves that to its use point.
 */
#include "game/devices/lights/SwitchPieces.hpp"

#include "game/devices/furnace/BurnerFire.hpp"
#include "game/devices/lights/LightsUse.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"

namespace Torvane::Building {
namespace {

// Hashed once, so ShowPattern does not look the parameter up by its text on each call.
const int32_t kLightParameter = engine::Animator::StringToHash("Light");

}  // namespace

void PumpkinTorchFloorBaseBuilding::OnActivated() {
    FireDevicePiece::OnActivated();
    if (LightsUse::CreativeMode()) Init();
}

void PumpkinTorchFloorBaseBuilding::Init() {
    // A fire that already shows is left alone, so its burning sound is not started a second time.
    if (!isActive || (fire && fire->activeSelf())) return;
    DeviceUse::SetShown(fire, true);
    BurnerFire::PlayBurning(gameObject());
}

void PumpkinTorchFloorBaseBuilding::Load(const SavingBuildableItem& record) {
    FireDevicePiece::Load(record);
    // A record of another type leaves isActive as it was, and Init then works from that value.
    if (const auto* own = dynamic_cast<const SBIPumpkinTorch*>(&record)) isActive = own->active;
    Init();
}

void PumpkinTorchFloorBaseBuilding::WriteSavingData(SavingBuildableItem& record) const {
    if (auto* own = dynamic_cast<SBIPumpkinTorch*>(&record)) own->active = isActive;
}

void PumpkinTorchFloorBaseBuilding::ResetDevice() {
    // Puts the fire out silently; the hiss belongs to UseTorch, where a player does it.
    isActive = false;
    DeviceUse::SetShown(fire, false);
}

void PumpkinTorchFloorBaseBuilding::UseTorch() {
    isActive = !isActive;
    DeviceUse::SetShown(fire, isActive);
    if (isActive)
        BurnerFire::PlayBurning(gameObject());
    else
        BurnerFire::Hiss(gameObject());
}

void PumpkinTorchFloorBaseBuilding::Update() {
    // Checked every update, so fire sounds pause when play stops and resume with it.
    DeviceUse::PauseSharedFireSounds(!DeviceUse::InPlayingState());
}

void ChristmasGarlandBaseBuilding::OnDeactivated() {
    PoolingPiece::OnDeactivated();
    lightType = GarlandLightType::None;
}

void ChristmasGarlandBaseBuilding::Load(const SavingBuildableItem& record) {
    PoolingPiece::Load(record);
    if (const auto* own = dynamic_cast<const SBIChristmasGarland*>(&record)) lightType = own->lightType;
    ShowPattern();
}

void ChristmasGarlandBaseBuilding::WriteSavingData(SavingBuildableItem& record) const {
    if (auto* own = dynamic_cast<SBIChristmasGarland*>(&record)) own->lightType = lightType;
}

void ChristmasGarlandBaseBuilding::ToggleLight() {
    switch (lightType) {
        case GarlandLightType::None:
            lightType = GarlandLightType::On;
            break;
        case GarlandLightType::On:
            lightType = GarlandLightType::Two;
            break;
        // Covers Two and any value not listed above, so an unexpected one from a record returns to
        // None at the next use.
        default:
            lightType = GarlandLightType::None;
            break;
    }
    // The new pattern is set on the animator before the save manager is told, and it shows even
    // without a save manager.
    ShowPattern();
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->UpdateGarlands();
}

void ChristmasGarlandBaseBuilding::ShowPattern() {
    // The enum's number goes straight to the animator, so renumbering GarlandLightType would
    // change which pattern plays and how saved values read.
    if (animator) animator->SetInteger(kLightParameter, static_cast<int32_t>(lightType));
}

void CeilingFanBaseBuilding::Use() {
    active = !active;
    UpdateRotator(active);
    // FillOwnFields puts false into a record, so this write is what records a running fan. If the
    // piece has no record yet, only the rotor changes.
    if (SBICeilingFan* own = FindOwnRecord(*this)) own->active = active;
}

void CeilingFanBaseBuilding::UpdateRotator(bool on) {
    if (!rotateTransform) return;
    if (on)
        rotateTransform->StartRotate();
    else
        rotateTransform->StopRotate();
}

void CeilingFanBaseBuilding::OnDeactivated() {
    PoolingPiece::OnDeactivated();
    // Clears the flag along with the rotor, so a reused fan starts at rest and its first use turns
    // it on.
    active = false;
    if (rotateTransform) rotateTransform->StopRotateImidiately();
}

void CeilingFanBaseBuilding::Load(const SavingBuildableItem& record) {
    PoolingPiece::Load(record);
    if (const auto* own = dynamic_cast<const SBICeilingFan*>(&record)) active = own->active;
    UpdateRotator(active);
}

}  // namespace Torvane::Building
