#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/saveload/NodeBuilding.hpp"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine
namespace Torvane::Building {
class ZipLineBaseBuilding;
}
class GameplayConst;
struct SavingData;

// Turns a world document into live pieces from the object pool: roots first, each piece under
// its parent's object, each record restoring its own piece. Made for one build.
class WorldCreatorHelper {
public:
    // Takes the document's building graph at once (renumbered with `updateIds`); builds nothing.
    WorldCreatorHelper(SavingData& document, bool updateIds);

    // The parent of root pieces; none puts them at the scene's top level.
    void SetContainer(engine::Transform* container) { _defaultContainer = container; }
    // A document whose pieces hang on piece 0 while no floor has id 0 gets that floor back, first.
    void Fix_0_idFloorDelete();
    // Shifts every record's id and parent id, a root's -1 included.
    void AddOffsetIdAllBuildings(int32_t offset);
    // Builds every node; a node that fails is logged and the rest of its tree is met later as
    // roots. Returns how many nodes the graph held; the list is empty afterwards.
    int32_t Build();

    const std::vector<NodeBuilding>& nodes() const { return _allBuildingNodes; }

    // An empty world-space line named "ZipLine" with the rope material, 0.13 wide at both ends.
    static engine::LineRenderer& CreateRope(const GameplayConst& gameplayConst);
    // Every connection of the document gets its cable between its two live posts.
    void ConnectZipLines(const GameplayConst& gameplayConst);
    // The live post of the first post record with the id; none without one.
    Torvane::Building::ZipLineBaseBuilding* FindZipLineBuilding(int32_t id) const;

    // A two-point rope between the posts' cable points, with its trigger capsule and ride; none
    // when a post is missing.
    static engine::Transform* CreateRope(Torvane::Building::ZipLineBaseBuilding* from,
                                         Torvane::Building::ZipLineBaseBuilding* to,
                                         const GameplayConst& gameplayConst);

private:
    void RecursionBuilding(NodeBuilding& node, const NodeBuilding* parent, engine::Transform* container);

    std::vector<NodeBuilding> _allBuildingNodes;
    SavingData& _savingData;
    engine::Ref<engine::Transform> _defaultContainer;
};
