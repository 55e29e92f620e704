#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/devices/SmelterModel.hpp"
#include "game/devices/smelter/SmelterLavaAnimation.hpp"
#include "game/devices/smelter/SmelterReceiptStore.hpp"

namespace Torvane::Building {

// The smelter: a portion of fuel and a batch of material smelt for the smelting time into one
// plate that waits to be taken. Its state is its record's own model once built or loaded. Every
// start of burning, also the first frame after a load, starts the full smelting time.
class SmelterBaseBuilding
    : public PoolingPiece<Enums::BuildItemId::Smelter, SBISmelter, &SavingDataLists::smelters> {
public:
    std::shared_ptr<const SmelterReceiptStore> _receiptStore;
    engine::Ref<engine::SceneObject> _scraps;
    engine::Ref<engine::SceneObject> _ore;
    engine::Ref<engine::SceneObject> _copper;
    engine::Ref<engine::SceneObject> _fuel;
    engine::Ref<engine::SceneObject> _fireSteam;
    engine::Ref<engine::SceneObject> _ironPlate;
    float _totalTimer = 0.0f;
    engine::Ref<SmelterLavaAnimation> _lavaAnimation;
    std::shared_ptr<SmelterModel> smelterModel = std::make_shared<SmelterModel>();

    void Load(const SavingBuildableItem& record) override;
    void OnBuildHammer() override;
    void WriteSavingData(SavingBuildableItem& record) const override;
    void DropResources() override {}

    void UpdateView();
    bool IsReady() const { return smelterModel->isReady; }
    void SetIsReady(bool ready);
    bool CanAddFuel() const { return !smelterModel->hasFuel; }
    void AddFuel();
    void AddInputType(ItemType type, int32_t count);
    bool CanFired() const { return smelterModel->inputType != ItemType::None && smelterModel->hasFuel; }
    void ResetFireTimer() { smelterModel->timerCooked = _totalTimer; }
    // The recipe for what the user holds: none while material is loaded.
    const SmelterReceipt* GetSmelterReceipt(ItemType held, int32_t unitsHeld) const;
    // The first recipe for the kind whose count the units reach.
    const SmelterReceipt* GetCookedReceipt(ItemType type, int32_t units) const;
    // The first recipe for the kind with exactly that count.
    const SmelterReceipt* GetReceipt(ItemType type, int32_t count) const;
    const SmelterReceipt* GetCurrentReceipt() const {
        return GetReceipt(smelterModel->inputType, smelterModel->inputCount);
    }
    float GetRemainingTime() const { return smelterModel->timerCooked; }
    // The batch ends at once: the fuel spent, the plate of its recipe waiting. A batch no recipe
    // matches any more gives no plate and clears its input, so the smelter never blocks.
    void CookedDone();

protected:
    void FillOwnFields(SBISmelter& record) override { WriteSavingData(record); }
    void Update() override;

private:
    void SetLava(bool on);
    void PlayFireSound();
    void StopFireSound();
    void FireWentOut();

    bool _lastFrameFired = false;
};

}  // namespace Torvane::Building
