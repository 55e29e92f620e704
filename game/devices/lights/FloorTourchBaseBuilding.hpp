#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/devices/furnace/FireDevicePiece.hpp"

namespace Torvane::Building {

// The floor torch: a filling of fat burns for `burnTime` of game time while lit; heavy rain
// without a roof puts it out, keeping its fat and time. One burn routine runs per lit torch.
class FloorTourchBaseBuilding
    : public FireDevicePiece<Enums::BuildItemId::TorchFloor, SBIFloorTorch, &SavingDataLists::floorTorches> {
public:
    static constexpr float kBurnTime = 600.0f;
    static constexpr float kHeavyRain = 0.72f;
    static constexpr float kRoofRayLength = 5.0f;

    // The reasons of `UseTorch`.
    enum class Use { FillFat = 1, Toggle = 2 };

    float burnTime = kBurnTime;
    bool doOnce = false;
    engine::Ref<engine::Renderer> fatMeshRenderer;
    engine::Ref<engine::SceneObject> fire;
    bool gotFat = false;
    bool isActive = false;
    float timer = 0.0f;

    void OnActivated() override;
    void Init();
    void Load(const SavingBuildableItem& record) override;
    void WriteSavingData(SavingBuildableItem& record) const override;
    void SetWetFat(bool fat);
    void UseTorch(Use reason);
    bool FireShown() const { return fire && fire->activeSelf(); }

protected:
    engine::SceneObject* SoundObject() override { return &gameObject(); }
    void ResetDevice() override;
    void FillOwnFields(SBIFloorTorch& record) override { WriteSavingData(record); }
    void Update() override;

private:
    void ShowFire();
    void StartBurning();
    engine::Routine Burn();
    engine::Routine RoofCheck();

    engine::RoutineHandle burning_;
};

}  // namespace Torvane::Building
