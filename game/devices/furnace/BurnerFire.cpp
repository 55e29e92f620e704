/*
 * Converts fire time into a log count and that count into visible logs and flames, and searches,
 * collects and restores the burners. The functions hold no state: the caller passes its lists in,
 * and null burners are skipped.
 */
#include "game/devices/furnace/BurnerFire.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "game/devices/use/DeviceUse.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace Torvane::Building::BurnerFire {

int32_t LogsFor(float timerFire) {
    // Rounding up gives 2 logs for 121 seconds and 1 for 120; a timer slightly below zero still
    // gives 0.
    return static_cast<int32_t>(std::ceil(timerFire / kSecondsPerLog));
}

void ShowLogs(const Objects& logs, int32_t count) {
    for (size_t i = 0; i < logs.size(); ++i) DeviceUse::SetShown(logs[i], static_cast<int32_t>(i) < count);
}

void ShowFlames(const Objects& flames, int32_t logs, int32_t full, bool raw) {
    for (size_t i = 0; i < flames.size(); ++i) {
        bool shown = false;
        // The full case is tested first. With `full` at 3, two logs light flames 1 and 2 but not
        // flame 0, and a third log lights them all.
        if (raw && logs >= full)
            shown = true;
        else if (raw && logs >= 2)
            shown = i == 1 || i == 2;
        else if (raw && logs == 1)
            shown = i == 0;
        DeviceUse::SetShown(flames[i], shown);
    }
}

bool AnyShown(const Objects& objects) {
    for (const auto& object : objects)
        if (object && object->activeSelf()) return true;
    return false;
}

BurnerFurnaceBig* FirstEmpty(const Burners& burners) {
    for (const auto& burner : burners)
        if (burner && burner->IsEmpty()) return burner.get();
    return nullptr;
}

BurnerFurnaceBig* FirstCooked(const Burners& burners) {
    for (const auto& burner : burners)
        if (burner && burner->HoldsCooked()) return burner.get();
    return nullptr;
}

std::vector<std::shared_ptr<BurnerFurnaceBigModel>> Models(const Burners& burners) {
    std::vector<std::shared_ptr<BurnerFurnaceBigModel>> models;
    for (const auto& burner : burners)
        if (burner) models.push_back(burner->model);
    return models;
}

void LoadModels(const Burners& burners, const SavedModels& saved) {
    if (!saved) return;
    // Tested before the loop, so a restore that fails leaves all burners as they were.
    if (saved->size() > burners.size())
        throw std::runtime_error("the record holds " + std::to_string(saved->size()) +
                                 " burners, the piece " + std::to_string(burners.size()));
    for (size_t i = 0; i < saved->size(); ++i) {
        if (!burners[i] || !(*saved)[i]) continue;
        // The values are copied into the burner's own model, so the burner does not start sharing
        // the saved object.
        burners[i]->model->foodType = (*saved)[i]->foodType;
        burners[i]->model->timerCook = (*saved)[i]->timerCook;
        burners[i]->UpdateView();
    }
}

void PlayBurning(engine::SceneObject& object) {
    DeviceUse::PlaySoundAt(object, z_SoundConst::Event::Character_Items_pl_furnace);
}

void Hiss(engine::SceneObject& object) {
    DeviceUse::Hiss(object, z_SoundConst::Event::Character_Items_pl_furnace);
}

}  // namespace Torvane::Building::BurnerFire
