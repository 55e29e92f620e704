#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Vector.hpp"
#include "engine/render/Renderer.hpp"
#include "game/devices/furnace/FireDevicePiece.hpp"

namespace Torvane::Building {

// The wall torch: each portion of fat adds burn time and lights it; it burns in playing states,
// faster under rain without a roof, and its head shows whether it has burnt.
class TorchBaseBuilding
    : public FireDevicePiece<Enums::BuildItemId::TorchWall, SBITorch, &SavingDataLists::torches> {
public:
    static constexpr float BURN_TIME = 500.0f;
    static constexpr float kRoofCheckSeconds = 5.0f;
    static constexpr float kRoofRayLength = 5.0f;

    engine::Ref<engine::Renderer> torchLeftMeshRenderer;
    engine::Ref<engine::SceneObject> fireObj;
    float timer = 0.0f;
    bool gotFat = false;
    bool isFireNow = false;
    float offsetRaycastX = 0.3f;
    bool lastFrameFired = false;
    float roofCheckTimer = 0.0f;
    bool hasRoof = false;
    bool underRain = false;
    float fatSpendSpeedWhenUnderRain = 2.5f;

    void OnActivated() override;
    void Load(const SavingBuildableItem& record) override;
    void WriteSavingData(SavingBuildableItem& record) const override;
    void AddFat();
    void ToggleTorch();
    bool HasRoof(const engine::Vector3& from) const;
    void OnWorkSound();
    void OnPshhFireSound();

protected:
    engine::SceneObject* SoundObject() override { return &gameObject(); }
    void ResetDevice() override;
    // Both torch sounds stop with fade-out.
    void StopSounds() override;
    void FillOwnFields(SBITorch& record) override { WriteSavingData(record); }
    void Update() override;

private:
    void Burn(float deltaTime);
    void WentOut();
};

}  // namespace Torvane::Building
