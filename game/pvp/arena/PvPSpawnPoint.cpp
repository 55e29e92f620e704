/*
 * Stores the spawn point's team and, only while no match runs and the template is registered, puts
 * a marker at its own transform.
 */
#include "game/pvp/arena/PvPSpawnPoint.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"

void PvPSpawnPoint::Init(int32_t teamId, bool matchRunning) {
    TeamId = teamId;
    engine::TemplateRegistry& templates = engine::App::Current().templates();
    if (!matchRunning && templates.Has(PlaceholderSpawnPointTemplate))
        templates.Instantiate(PlaceholderSpawnPointTemplate, &transform());
}
