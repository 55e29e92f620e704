/*
 * Adds the time-scale, frame-rate and screenshot components to the managers object, or none of
 * them when the application's isDevelopmentBuild flag is off, so other builds never create them.
 */
#include "content/guided/DeveloperToolsContent.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/guided/devtools/FPSDisplayEnabler.hpp"
#include "game/guided/devtools/HiResScreenShots.hpp"
#include "game/utils/time/z_TimeScaleControl.hpp"

namespace content {

void AddDeveloperTools(engine::SceneObject& managers) {
    if (!engine::App::Current().application().isDevelopmentBuild) return;
    managers.AddComponent<z_TimeScaleControl>().showOnScreen = true;
    managers.AddComponent<Scripts::Utils::FPS::FPSDisplayEnabler>();
    managers.AddComponent<HiResScreenShots>();
}

}  // namespace content
