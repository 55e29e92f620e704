#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Enum.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/serial/Record.hpp"
#include "game/saveload/SavingBuildableItem.hpp"
#include "game/saveload/SharedRecordJson.hpp"

#define FIRE_DOVO_STAGES(X) \
    X(None, 0)              \
    X(Small, 1)             \
    X(Medium, 2)            \
    X(Big, 3)
DRIFTWOOD_ENUM(FireDovoStage, int32_t, FIRE_DOVO_STAGES)
#undef FIRE_DOVO_STAGES

// The state of one raft fire.
struct FireDovoModel {
    FireDovoStage stageFire = FireDovoStage::None;
    float timerNextStage = 0.0f;  // seconds burnt at the current stage
    float hp = 100.0f;
};
DRIFTWOOD_FIELDS(FireDovoModel, stageFire, timerNextStage, hp)

// One burning piece. The record and the live fire share one model, so the record is always
// current; the live fire itself is never saved.
struct BSIFireDovo : BaseSavingItem {
    int32_t idBuilding = 0;
    engine::Ref<engine::SceneObject> FireDovo;
    std::shared_ptr<FireDovoModel> currentModel;
};
DRIFTWOOD_FIELDS(BSIFireDovo, idBuilding, currentModel)
