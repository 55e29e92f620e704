/*
 * Creates the raft scene's bounds object with its starting boxes set and hands it back to the
 * caller.
 */
#include "content/building/RaftBounds.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/building/ZaduDevudid.hpp"

namespace content {

engine::SceneObject& AddRaftBounds() {
    engine::SceneObject& object = engine::SceneObject::Create("ZaduDevudid");
    Torvane::Dovo::DovoData& data = object.AddComponent<Torvane::Dovo::ZaduDevudid>().dovoData;
    // Centre first, then half sizes: 26 - 25 = 1 is the bottom and 26 + 25 = 51 the top.
    data.flyingBounds = {{0.0f, 26.0f, 0.0f}, {50.0f, 25.0f, 50.0f}};
    data.SpawningAreaBounds = {{0.0f, 0.0f, 0.0f}, {75.0f, 0.0f, 30.0f}};
    data.SpawningAreaTutorialBounds = {{0.0f, 0.0f, 0.0f}, {75.0f, 0.0f, 22.5f}};
    return object;
}

}  // namespace content
