#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/devices/furnace/BurnerFurnaceBig.hpp"

// The wood fire under burners that the big furnace and the baking oven share: logs counted from
// the fire time, the log models and flames that show them, and the burner list's lookups.
namespace Torvane::Building::BurnerFire {

constexpr float kSecondsPerLog = 120.0f;

using Burners = std::vector<engine::Ref<BurnerFurnaceBig>>;
using Objects = std::vector<engine::Ref<engine::SceneObject>>;
using SavedModels = std::optional<std::vector<std::shared_ptr<BurnerFurnaceBigModel>>>;

// A partly burnt log still counts.
int32_t LogsFor(float timerFire);
// Log model i shows while i < logs.
void ShowLogs(const Objects& logs, int32_t count);
// With raw food on: every flame from `full` logs on, flames 1 and 2 from two, flame 0 with one;
// none without raw food or logs.
void ShowFlames(const Objects& flames, int32_t logs, int32_t full, bool raw);
bool AnyShown(const Objects& objects);

BurnerFurnaceBig* FirstEmpty(const Burners& burners);
BurnerFurnaceBig* FirstCooked(const Burners& burners);
// The burners' live models in burner order.
std::vector<std::shared_ptr<BurnerFurnaceBigModel>> Models(const Burners& burners);
// Burner i takes the food and time of saved model i and redraws; burners past the saved ones
// keep theirs. More saved models than burners fails the restore.
void LoadModels(const Burners& burners, const SavedModels& saved);
// The burning loop of a wood fire, bound to the object, and its hiss.
void PlayBurning(engine::SceneObject& object);
void Hiss(engine::SceneObject& object);

}  // namespace Torvane::Building::BurnerFire
