#pragma once

class ChristmasManager;
namespace Torvane {
class z_HalloweenManager;
}

namespace content {

// The events' free customizations, one per body.
void SetUpChristmas(ChristmasManager& christmas);
void SetUpHalloween(Torvane::z_HalloweenManager& halloween);

}  // namespace content
