/*
 * When a post's record goes, walks the world's zip-line connections and removes those with this
 * post at either end, along with their cables.
 */
#include "game/devices/zipline/ZipLineBaseBuilding.hpp"

#include "engine/core/SceneObject.hpp"

namespace Torvane::Building {

void ZipLineBaseBuilding::OnRecordRemoved() {
    SavingData* world = WorldDocument();
    if (!world) return;
    auto& connections = world->zipLineConnections;
    // Goes backwards because erase shifts later entries down: removing index 1 of 3 moves the last
    // to 1, and that one has already been visited. The cable is destroyed first, while the
    // connection reference is still valid.
    for (auto index = connections.size(); index-- > 0;) {
        ZipLineConnection& connection = connections[index];
        if (connection.from != id && connection.to != id) continue;
        if (connection.cable) engine::Destroy(*connection.cable);
        connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

}  // namespace Torvane::Building
