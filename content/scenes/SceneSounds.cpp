/*
 * Creates one Ambience object for a scene and attaches its sound components and the camera
 * sensitivity listener; no reference to the object is kept or returned, so the caller cannot
 * adjust it afterwards.
 */
#include "content/scenes/SceneSounds.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/core/settings/SettingsListeners.hpp"
#include "game/core/sound/DovoPlayerSound.hpp"
#include "game/core/sound/IslandEmbient.hpp"
#include "game/core/sound/RainPlayerSound.hpp"
#include "game/core/sound/WaterEmb.hpp"

namespace content {

void AddRaftSounds() {
    engine::SceneObject& sounds = engine::SceneObject::Create("Ambience");
    sounds.AddComponent<WaterEmb>();
    sounds.AddComponent<DovoPlayerSound>();
    sounds.AddComponent<RainPlayerSound>();
    sounds.AddComponent<CameraBridgeSensetivityListener>();
}

void AddIslandSounds() {
    engine::SceneObject& sounds = engine::SceneObject::Create("Ambience");
    // The event paths are assigned in the same statement that adds the component, so no later step
    // here sees it with an unset list.
    sounds.AddComponent<IslandEmbient>().eventsRef = {"event:/Ambience/ISLAND/emb_forest_ISLAND",
                                                      "event:/Ambience/ISLAND/emb_seagul_ISLAND",
                                                      "event:/Ambience/ISLAND/emb_wind_loop_ISLAND"};
    sounds.AddComponent<CameraBridgeSensetivityListener>();
}

}  // namespace content
