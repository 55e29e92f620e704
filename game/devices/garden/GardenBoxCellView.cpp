/*
 * Shows one crop's models for a growth stage. UpdateView switches objects on and off for a stage,
 * SimulateGrowing scales the visible model as the stage proceeds, and ShowTurned gives the crop a
 * random heading. The methods can be const because they change the scene objects and not the
 * view's own fields; a missing object is skipped.
 */
#include "game/devices/garden/GardenBoxCellView.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/VectorMath.hpp"

namespace {

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetScale(const engine::Ref<engine::SceneObject>& object, const engine::Vector3& scale) {
    if (object) object->transform().SetLocalScale(scale);
}

}  // namespace

void GardenBoxCellView::UpdateView(GardenCellStageGrowing stage) const {
    switch (stage) {
        case GardenCellStageGrowing::Stage0:
            SetShown(parent, true);
            SetShown(growingStage, false);
            SetShown(finalStage, false);
            break;
        case GardenCellStageGrowing::Stage1:
            SetShown(parent, true);
            SetShown(growingStage, true);
            SetShown(finalStage, false);
            break;
        case GardenCellStageGrowing::Stage2:
        case GardenCellStageGrowing::StageFinish:
            SetShown(parent, true);
            SetShown(growingStage, false);
            SetShown(finalStage, true);
            // Stage2 can end a little short of its last scale, so the finished plant is set to
            // full size here.
            if (stage == GardenCellStageGrowing::StageFinish) SetScale(finalStage, engine::vec3::one);
            break;
        default:
            break;
    }
}

void GardenBoxCellView::SimulateGrowing(GardenCellStageGrowing stage, float t) const {
    // LoadView can pass a ratio above 1 for a model stored after its stage ran out but before the
    // next update.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (stage) {
        case GardenCellStageGrowing::Stage1:
            // With the default scales, t = 0.5 gives 0.3 + 0.7 * 0.5 = 0.65.
            SetScale(growingStage, engine::Lerp(growingScaleStart, growingScaleEnd, t));
            break;
        case GardenCellStageGrowing::Stage2:
            SetScale(finalStage, engine::Lerp(finalScaleStart, finalScaleEnd, t));
            break;
        case GardenCellStageGrowing::StageFinish:
            SetScale(finalStage, engine::vec3::one);
            break;
        default:
            break;
    }
}

void GardenBoxCellView::DeactivateAll() const {
    SetShown(parent, false);
    SetShown(growingStage, false);
    SetShown(finalStage, false);
}

void GardenBoxCellView::ShowTurned() const {
    if (!parent) return;
    parent->SetActive(true);
    // The angle goes into the transform and not into the model, so a loaded crop can face another
    // way than before.
    const float angle = static_cast<float>(engine::SharedRandom().Range(0, 360));
    parent->transform().SetLocalEulerAngles(engine::Vector3{0.0f, angle, 0.0f});
}
