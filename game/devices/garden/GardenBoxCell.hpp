#pragma once

#include <memory>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Renderer.hpp"
#include "game/devices/GardenBoxCellModel.hpp"
#include "game/devices/garden/GardenBoxCellView.hpp"

// One planting cell of a garden box: its seeds mound, a look per crop, its saved model and the
// stage lengths the growing speed sets.
struct GardenBoxCell {
    engine::Ref<engine::SceneObject> gotSeeds;
    engine::Ref<engine::Renderer> gotSeedsMeshRenderer;
    GardenBoxCellView carrotView;
    GardenBoxCellView cabbageView;
    GardenBoxCellView potatoView;
    GardenBoxCellView pumpkinView;
    GardenBoxCellView wheatView;
    std::shared_ptr<GardenBoxCellModel> model = std::make_shared<GardenBoxCellModel>();
    float stage0Timer = 2.0f;
    float stage1Timer = 4.0f;
    float stage2Timer = 4.0f;

    // Wet time passes for the cell: its stage counts up and moves on.
    void OnGrowFoodUpdate(float deltaTime);
    void NextStage();
    void OnAddSeeds(GardenCellType type);
    void OnTakeGrowFood();
    void LoadView();
    // Back to a fresh empty model with every look off.
    void Reset();

private:
    const GardenBoxCellView* ViewOf(GardenCellType type) const;
    // Every crop's look but the one of `type` goes off.
    void HideOthers(GardenCellType type) const;
};
