#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/saveload/NodeBuilding.hpp"

namespace Torvane::Building {

// One piece of the raft tree and the pieces that stand on it.
struct DovoNode {
    int32_t id = 0;
    Enums::BuildItemId buildItemId = Enums::BuildItemId::None;
    std::vector<DovoNode> childs;
    engine::Ref<BasePoolingBuilding> baseBuilding;  // not owned

    // This node and all below it, in pre-order.
    void GetAllChildrens(std::vector<const DovoNode*>& list,
                         const std::function<void(const DovoNode&)>& forEachFindAction = {}) const;
};

// The raft's pieces as a tree by parent id, built from the records of a world document.
class DovoGraph {
public:
    using Condition = std::function<bool(const DovoNode&)>;

    void Generate(std::vector<NodeBuilding>& nodes);

    // The first node that meets the condition, then everything below it, in pre-order; the
    // nodes stay owned by the graph.
    std::vector<const DovoNode*> GetNodeWithChilds(
        const Condition& condition,
        const std::function<void(const DovoNode&)>& forEachFindGraphElementAction = {}) const;

    const std::vector<DovoNode>& roots() const { return roots_; }

private:
    static void FindNodeWithCondition(const DovoNode& node, const Condition& condition,
                                      const DovoNode*& result);
    static DovoNode MakeNode(NodeBuilding& input, std::vector<NodeBuilding>& nodes);
    static void GenerateNode(int32_t parentId, std::vector<NodeBuilding>& nodes, DovoNode& parent);

    std::vector<DovoNode> roots_;
};

}  // namespace Torvane::Building
