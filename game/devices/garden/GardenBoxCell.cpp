/*
 * Takes one planting cell through its crop's stages and keeps the looks in step with the model.
 * OnAddSeeds starts a crop, OnGrowFoodUpdate counts time and calls NextStage when a stage is over,
 * and OnTakeGrowFood empties the cell. The model's init flag ties these together: NextStage clears
 * it, and the next update then shows the new stage and loads its length.
 */
#include "game/devices/garden/GardenBoxCell.hpp"

namespace {

using Stage = GardenCellStageGrowing;

}  // namespace

const GardenBoxCellView* GardenBoxCell::ViewOf(GardenCellType type) const {
    switch (type) {
        case GardenCellType::Carrot:
            return &carrotView;
        case GardenCellType::Cabbage:
            return &cabbageView;
        case GardenCellType::Potato:
            return &potatoView;
        case GardenCellType::Pumpkin:
            return &pumpkinView;
        case GardenCellType::Wheat:
            return &wheatView;
        default:
            return nullptr;
    }
}

void GardenBoxCell::HideOthers(GardenCellType type) const {
    // For None, ViewOf gives null, which matches no view, so all five go off.
    for (const GardenBoxCellView* view : {&carrotView, &cabbageView, &potatoView, &pumpkinView, &wheatView})
        if (view != ViewOf(type)) view->DeactivateAll();
}

void GardenBoxCell::OnGrowFoodUpdate(float deltaTime) {
    if (!model->hasSeeds) return;
    const GardenBoxCellView* view = ViewOf(model->gardenCellType);
    if (!model->init) {
        if (view) view->UpdateView(model->stageGrowing);
        HideOthers(model->gardenCellType);
        const Stage stage = model->stageGrowing;
        // The length is copied into the model on entering a stage, so a changed growing speed
        // counts from the next stage on. Time beyond the previous stage's end is dropped.
        if (stage == Stage::Stage0 || stage == Stage::Stage1 || stage == Stage::Stage2) {
            model->totalTimer =
                stage == Stage::Stage0 ? stage0Timer : (stage == Stage::Stage1 ? stage1Timer : stage2Timer);
            model->countDownTimer = 0.0f;
        }
        model->init = true;
    }
    if (model->stageGrowing == Stage::StageFinish) return;
    model->countDownTimer += deltaTime;
    // A zero length passes one stage per update: from Stage0, three updates reach StageFinish and
    // a fourth shows it.
    if (model->totalTimer <= model->countDownTimer)
        NextStage();
    else if (view)
        view->SimulateGrowing(model->stageGrowing, model->countDownTimer / model->totalTimer);
}

void GardenBoxCell::NextStage() {
    if (model->stageGrowing == Stage::StageFinish) return;
    model->stageGrowing = static_cast<Stage>(static_cast<int32_t>(model->stageGrowing) + 1);
    model->init = false;
}

void GardenBoxCell::OnAddSeeds(GardenCellType type) {
    model->hasSeeds = true;
    if (gotSeeds) gotSeeds->SetActive(true);
    model->gardenCellType = type;
    if (const GardenBoxCellView* view = ViewOf(type)) view->ShowTurned();
    HideOthers(type);
}

void GardenBoxCell::OnTakeGrowFood() {
    if (gotSeeds) gotSeeds->SetActive(false);
    *model = GardenBoxCellModel{};
    model->stageGrowing = Stage::Stage0;
    HideOthers(GardenCellType::None);
}

void GardenBoxCell::LoadView() {
    if (gotSeeds) gotSeeds->SetActive(model->hasSeeds);
    HideOthers(model->gardenCellType);
    const GardenBoxCellView* view = ViewOf(model->gardenCellType);
    if (!view) return;
    view->UpdateView(model->stageGrowing);
    view->ShowTurned();
    // The test avoids dividing by a zero length; a finished crop without a length still gets its
    // full scale.
    if (model->totalTimer > 0.0f)
        view->SimulateGrowing(model->stageGrowing, model->countDownTimer / model->totalTimer);
    else if (model->stageGrowing == Stage::StageFinish)
        view->SimulateGrowing(Stage::StageFinish, 1.0f);
}

void GardenBoxCell::Reset() {
    // A new model replaces the old one because a save record may share that pointer and must not
    // be wiped. OnTakeGrowFood instead overwrites in place, so sharers see the emptied cell.
    model = std::make_shared<GardenBoxCellModel>();
    if (gotSeeds) gotSeeds->SetActive(false);
    HideOthers(GardenCellType::None);
}
