#pragma once

class WeatherManager;

namespace content {

// The sky of the world scenes: the four colour presets, the rain and snow materials, the sun, the
// sky dome, the rain splash, fog, the sun's reflection, the thunder flashes, the ocean surface and
// its ambience, all wired to the weather.
void AddOceanWorld(WeatherManager& weather);

}  // namespace content
