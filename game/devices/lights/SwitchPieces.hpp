#pragma once

#include <algorithm>

#include "engine/anim/Animator.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/building/GarlandLightType.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/devices/furnace/FireDevicePiece.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/utils/components/RotateTransform.hpp"

namespace Torvane::Building {

// The first record of the piece's list with its id; none when it is missing.
template <class Piece>
typename Piece::RecordType* FindOwnRecord(const Piece& piece) {
    auto* list = Piece::RecordList(false);
    if (!list) return nullptr;
    auto own = std::find_if(list->begin(), list->end(), [&piece](const auto& r) { return r.id == piece.id; });
    return own == list->end() ? nullptr : &*own;
}

// A piece that switches a light on and off and writes the state into its own record at once.
template <Enums::BuildItemId T, class Record, auto List>
class SwitchLightPiece : public PoolingPiece<T, Record, List> {
public:
    engine::Ref<engine::SceneObject> _light;

    bool IsOn() const { return on_; }
    void ToggleLight() {
        on_ = !on_;
        if (Record* own = FindOwnRecord(*this)) own->isOn = on_;
        UpdateLightState();
    }
    void UpdateLightState() { DeviceUse::SetShown(_light, on_); }
    void DisableLight() {
        on_ = false;
        DeviceUse::SetShown(_light, false);
    }
    void OnDeactivated() override {
        PoolingPiece<T, Record, List>::OnDeactivated();
        DisableLight();
    }
    void Load(const SavingBuildableItem& record) override {
        PoolingPiece<T, Record, List>::Load(record);
        if (const auto* own = dynamic_cast<const Record*>(&record)) on_ = own->isOn;
        UpdateLightState();
    }

protected:
    void FillOwnFields(Record& record) override { record.isOn = on_; }

private:
    bool on_ = false;
};

class KeroseneLampBaseBuilding : public SwitchLightPiece<Enums::BuildItemId::KeroseneLamp, SBIKeroseneLamp,
                                                         &SavingDataLists::keroseneLamps> {};
class CandleBaseBuilding
    : public SwitchLightPiece<Enums::BuildItemId::Candle, SBICandle, &SavingDataLists::candles> {};

// The pumpkin torch: a fire lit and put out by its use, without fuel or rain rule.
class PumpkinTorchFloorBaseBuilding
    : public FireDevicePiece<Enums::BuildItemId::PumpkinTorchFloor, SBIPumpkinTorch,
                             &SavingDataLists::pumpkinTorches> {
public:
    bool isActive = false;
    engine::Ref<engine::SceneObject> fire;

    void OnActivated() override;
    void Init();
    void Load(const SavingBuildableItem& record) override;
    void WriteSavingData(SavingBuildableItem& record) const override;
    void UseTorch();

protected:
    engine::SceneObject* SoundObject() override { return &gameObject(); }
    void ResetDevice() override;
    void FillOwnFields(SBIPumpkinTorch& record) override { WriteSavingData(record); }
    void Update() override;
};

// The Christmas garland: its use steps the light pattern None, On, Two and back to None.
class ChristmasGarlandBaseBuilding
    : public PoolingPiece<Enums::BuildItemId::ChristmasGarland, SBIChristmasGarland,
                          &SavingDataLists::christmasGarlands> {
public:
    GarlandLightType lightType = GarlandLightType::None;
    engine::Ref<engine::Animator> animator;

    void OnDeactivated() override;
    void Load(const SavingBuildableItem& record) override;
    void WriteSavingData(SavingBuildableItem& record) const override;
    void ToggleLight();

protected:
    void FillOwnFields(SBIChristmasGarland& record) override { record.lightType = GarlandLightType::None; }

private:
    void ShowPattern();
};

// The ceiling fan: its use starts and stops the rotor and writes the state into its own record.
class CeilingFanBaseBuilding
    : public PoolingPiece<Enums::BuildItemId::CeilingFan, SBICeilingFan, &SavingDataLists::ceilingFans> {
public:
    bool active = false;
    engine::Ref<RotateTransform> rotateTransform;

    void Use();
    void UpdateRotator(bool on);
    void OnDeactivated() override;
    void Load(const SavingBuildableItem& record) override;

protected:
    void FillOwnFields(SBICeilingFan& record) override { record.active = false; }
};

}  // namespace Torvane::Building
