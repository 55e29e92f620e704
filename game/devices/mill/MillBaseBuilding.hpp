#pragma once

#include <memory>

#include "engine/core/Object.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/saveload/MillModel.hpp"
#include "game/utils/components/RotateTransform.hpp"

namespace Torvane::Building {

// The mill: one wheat in, `totalTimer` seconds of grinding with the wheel turning and the work
// sound, then one meal to take. At building and loading the record holds the live model; a save's
// refresh gives the record a copy of it.
class MillBaseBuilding : public PoolingPiece<Enums::BuildItemId::Mill, SBIMill, &SavingDataLists::mills> {
public:
    float totalTimer = 30.0f;
    engine::Ref<RotateTransform> rotationPart;
    std::shared_ptr<MillModel> _millModel = std::make_shared<MillModel>();

    bool HasWheat() const { return _millModel->hasWheat; }
    bool HasMeal() const { return _millModel->hasMeal; }
    void StartProcess();
    bool CanTakeProduct() const { return !_millModel->isProgress && _millModel->hasMeal; }
    // The meal was taken: the mill is empty again and every mill record is refreshed.
    void TakeProduct();
    void CreateMeal();
    MillModel GetModel() const { return *_millModel; }
    void PlaySoundWork();
    void StopSoundWork();
    void DisableMusic();

    void OnBuildHammer() override;
    void Load(const SavingBuildableItem& record) override;
    void WriteSavingData(SavingBuildableItem& record) const override;
    void OnDeactivated() override;
    void OnTravelIsland() override;

protected:
    void FillOwnFields(SBIMill& record) override { record.model = _millModel; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnGamePauseChanged(bool paused);
};

}  // namespace Torvane::Building
