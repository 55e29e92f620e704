#pragma once

#include <vector>

#include "game/core/assets/DownloadableAsset.hpp"

namespace engine {
class App;
class Transform;
}  // namespace engine

class Player;

namespace content {

inline constexpr const char* kMaleBodyTemplate = "PlayerBodyMale";
inline constexpr const char* kFemaleBodyTemplate = "PlayerBodyFemale";
inline constexpr const char* kMaleBodyAddress = "catalog/PlayerBodyMale";
inline constexpr const char* kFemaleBodyAddress = "catalog/PlayerBodyFemale";

// The two body model templates, reachable through the content catalog by their addresses.
void RegisterPlayerBodies(engine::App& app);
// The body models as the asset registry lists them.
std::vector<DownloableEntity> PlayerBodyAssets();
// The player's places for its body models under `body`, the first-person hand bones under `arms`,
// the hook's first-person hand and rope end, and the models' addresses.
void AddPlayerBodyPoints(Player& player, engine::Transform& body, engine::Transform& arms);

// Online: the network views that carry each body's animator values and the hidden name label.
void AddPlayerNetBody(Player& player, engine::Transform& body);

}  // namespace content
