/*
 * Runs a garden box: its dirt, its cells, the wet timer and the roof test. Update first lets rain
 * refill the wet timer of an uncovered box, then spends the timer and passes the same time to the
 * cells, so growth stops when the box dries. Dirt has to come before seeds and water, which are
 * ignored without it. LoadModel and GetModels exchange the cells' models with a save record.
 */
#include "game/devices/garden/GardenBoxController.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "game/devices/garden/FarmGround.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"

namespace {

struct StageSeconds {
    float stage0, stage1, stage2;
};

// A speed without a case gives no value, and SetGrowingSpeed then leaves the cells as they are.
std::optional<StageSeconds> StageSecondsOf(::SpeedGrowing speed) {
    switch (speed) {
        case ::SpeedGrowing::Instantly:
            return StageSeconds{0.0f, 0.0f, 0.0f};
        case ::SpeedGrowing::Fast:
            // These are wet seconds: a Fast crop needs 60 + 120 + 120 = 300 of them, and time in a
            // dry box adds nothing.
            return StageSeconds{60.0f, 120.0f, 120.0f};
        case ::SpeedGrowing::Normal:
            return StageSeconds{120.0f, 240.0f, 240.0f};
        case ::SpeedGrowing::Slow:
            return StageSeconds{240.0f, 480.0f, 480.0f};
        default:
            return std::nullopt;
    }
}

bool Ripe(const GardenBoxCell& cell) {
    return cell.model->stageGrowing == GardenCellStageGrowing::StageFinish;
}

}  // namespace

void GardenBoxController::SetGrowingSpeed(::SpeedGrowing speed) {
    const auto seconds = StageSecondsOf(speed);
    if (!seconds) return;
    for (GardenBoxCell& cell : cells) {
        cell.stage0Timer = seconds->stage0;
        cell.stage1Timer = seconds->stage1;
        cell.stage2Timer = seconds->stage2;
    }
}

void GardenBoxController::CheckHasRoof() {
    hasRoof = DeviceUse::RoofAbove(transform().position(), kRoofRayLength);
}

void GardenBoxController::SetWetMaterial(bool wet) {
    FarmGround::Tint(dirtMeshRenderer, wet);
    for (const GardenBoxCell& cell : cells) FarmGround::Tint(cell.gotSeedsMeshRenderer, wet);
}

void GardenBoxController::AddDirt() {
    hasDirt = true;
    DeviceUse::SetShown(dirt, true);
}

bool GardenBoxController::CanAddSeeds() const {
    return hasDirt && std::any_of(cells.begin(), cells.end(),
                                  [](const GardenBoxCell& cell) { return !cell.model->hasSeeds; });
}

void GardenBoxController::AddSeeds(GardenCellType type) {
    if (!hasDirt) return;
    auto empty = std::find_if(cells.begin(), cells.end(),
                              [](const GardenBoxCell& cell) { return !cell.model->hasSeeds; });
    if (empty != cells.end()) empty->OnAddSeeds(type);
    // The new seeds mound needs the box's present tint, so the whole box is tinted again.
    SetWetMaterial(wetTimer > 0.0f);
}

void GardenBoxController::AddWater() {
    if (!hasDirt) return;
    wetTimer = FarmGround::WetSeconds();
    SetWetMaterial(true);
}

bool GardenBoxController::CanTakeGrowFood() const {
    return std::any_of(cells.begin(), cells.end(), Ripe);
}

GardenBoxCell* GardenBoxController::GetFinishFoodCellBox() {
    auto ripe = std::find_if(cells.begin(), cells.end(), Ripe);
    // The pointer refers into cells, so it is valid until that vector is resized or replaced.
    return ripe == cells.end() ? nullptr : &*ripe;
}

bool GardenBoxController::HasCrops() const {
    return std::any_of(cells.begin(), cells.end(), [](const GardenBoxCell& cell) {
        return cell.model->gardenCellType != GardenCellType::None;
    });
}

void GardenBoxController::LoadModel(const SBIGardenBox& record) {
    isBig = record.isBig;
    hasDirt = record.hasDirt;
    DeviceUse::SetShown(dirt, hasDirt);
    wetTimer = record.wetTimer;
    SetWetMaterial(wetTimer > 0.0f && hasDirt);
    const size_t saved = record.models ? record.models->size() : 0;
    // A different count is logged and tolerated: with 4 saved models for 6 cells, cells 4 and 5
    // start empty; with 8, the last two are ignored.
    if (saved != cells.size())
        engine::LogWarning("A garden box record holds " + std::to_string(saved) + " cells for the box's " +
                           std::to_string(cells.size()) + "; the missing cells start empty");
    for (size_t i = 0; i < cells.size(); ++i) {
        const bool has = i < saved && (*record.models)[i];
        // The cell takes the record's pointer, so the two share one model.
        cells[i].model = has ? (*record.models)[i] : std::make_shared<GardenBoxCellModel>();
        cells[i].LoadView();
    }
}

std::vector<std::shared_ptr<GardenBoxCellModel>> GardenBoxController::GetModels() const {
    std::vector<std::shared_ptr<GardenBoxCellModel>> models;
    for (const GardenBoxCell& cell : cells) models.push_back(cell.model);
    return models;
}

void GardenBoxController::Reset() {
    hasDirt = false;
    DeviceUse::SetShown(dirt, false);
    wetTimer = 0.0f;
    for (GardenBoxCell& cell : cells) cell.Reset();
    SetWetMaterial(false);
}

void GardenBoxController::Update() {
    if (!DeviceUse::InPlayingState() || !hasDirt) return;
    const float deltaTime = engine::CurrentTime().deltaTime();
    if (DeviceUse::Raining()) {
        // The roof ray is cast at random intervals during rain and not in each frame; hasRoof
        // keeps the last answer in between.
        roofCheckTimer -= deltaTime;
        if (roofCheckTimer <= 0.0f) {
            roofCheckTimer = engine::SharedRandom().Range(kRoofCheckMinSeconds, kRoofCheckMaxSeconds);
            CheckHasRoof();
        }
        if (hasRoof) {
            // Clearing the flag lets the wet tint be applied again if the roof goes while it still
            // rains.
            changedMaterialDirtOnRain = false;
        } else {
            // Rain keeps the timer at its full length, so the box stays wet for about that long
            // after the rain ends.
            wetTimer = FarmGround::WetSeconds();
            if (!changedMaterialDirtOnRain) {
                changedMaterialDirtOnRain = true;
                SetWetMaterial(true);
            }
        }
    } else {
        changedMaterialDirtOnRain = false;
    }
    // This exit comes after the rain step, since rain must be able to wet a dry box.
    if (wetTimer <= 0.0f) return;
    wetTimer -= deltaTime;
    for (GardenBoxCell& cell : cells) cell.OnGrowFoodUpdate(deltaTime);
    if (wetTimer <= 0.0f) {
        // The overrun is cut to zero. The dry tint is applied once, as later updates of a dry box
        // leave before this point.
        wetTimer = 0.0f;
        SetWetMaterial(false);
    }
}
