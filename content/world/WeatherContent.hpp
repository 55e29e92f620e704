#pragma once

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class WeatherManager;

namespace content {

// The sky of the world scenes: the four colour presets, the rain and snow materials, the sun, the
// sky dome, the rain splash, fog, the sun's reflection, the thunder flashes, the ocean surface and
// its ambience, all wired to the weather.
void AddOceanWorld(WeatherManager& weather);
// The precipitation mesh around a player, under the player's body so it follows him; hidden until
// the weather shows it.
void AddPlayerPrecipitation(engine::SceneObject& root, engine::Transform& body);

}  // namespace content
