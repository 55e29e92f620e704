#include "game/pvp/arena/PvPSpawnPoint.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"

void PvPSpawnPoint::Init(int32_t teamId, bool matchRunning) {
    TeamId = teamId;
    if (!matchRunning) engine::App::Current().templates().Instantiate(PlaceholderSpawnPointTemplate, &transform());
}
