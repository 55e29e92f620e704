#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/customization/CustomizationManager.hpp"

class Player;

// The character models of the PvP stages, built from players' looks.
namespace stage_models {

// Where a stage stands: before the raft against the flow, at the pause camera's height, looking
// toward the raft.
struct Placement {
    engine::Vector3 position;
    engine::Vector3 look;
};
Placement StagePlacement();

// The entry of the body type; null when the list has none.
const SexPlayerData* EntryOf(const std::vector<SexPlayerData>& bodies, ::SexPlayerType sex);
// Loads the body's template and makes it under `parent`, its pose reset; `loaded` gets the model.
// A template that fails to load makes nothing and never calls back.
void LoadModel(const SexPlayerData& body, engine::Transform& parent,
               std::function<void(CustomizationPlayer&)> loaded);
// The player has both bodies, a body type and its look.
bool LookReady(const Player& player);
// Waits for the player's look, makes a model of its body under `parent` and dresses it in that look;
// `made` holds the model once it is dressed and shown. Waits for ever when the body does not load.
engine::Routine BuildModel(engine::Ref<Player> player, std::vector<SexPlayerData> bodies,
                           engine::Ref<engine::Transform> parent,
                           std::shared_ptr<engine::Ref<CustomizationPlayer>> made);

}  // namespace stage_models
