#pragma once

namespace Kestrix::Utils {
class GameServicesManager;
}

namespace content {

// The game services facade of the boot scene: the achievements and leaderboards of
// "data/social", and this system's platform manager, which has no game services.
void SetUpGameServices(Kestrix::Utils::GameServicesManager& services);

}  // namespace content
