#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Vector.hpp"
#include "game/devices/GardenBoxCellModel.hpp"

// One crop's look in a garden cell: the young plant grows in Stage1, the grown one in Stage2.
struct GardenBoxCellView {
    engine::Ref<engine::SceneObject> parent;
    engine::Ref<engine::SceneObject> growingStage;
    engine::Ref<engine::SceneObject> finalStage;
    engine::Vector3 growingScaleStart{0.3f};
    engine::Vector3 growingScaleEnd{1.0f};
    engine::Vector3 finalScaleStart{0.8f};
    engine::Vector3 finalScaleEnd{1.0f};

    void UpdateView(GardenCellStageGrowing stage) const;
    // The stage's model scaled for the stage's progress t (clamped to 0..1).
    void SimulateGrowing(GardenCellStageGrowing stage, float t) const;
    void DeactivateAll() const;
    // The crop shows, its parent turned about the vertical axis by a random whole angle.
    void ShowTurned() const;
};
