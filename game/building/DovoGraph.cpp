/*
 * Turns a flat list of saved records into trees of pieces and searches them. Generate marks each
 * record as visited when it takes it, so a record lands in exactly one place and loops of parent
 * ids end. MakeNode and GenerateNode call each other to go down one branch completely before the
 * next. Search results point into the stored trees and become invalid with the next Generate.
 */
#include "game/building/DovoGraph.hpp"

#include "game/saveload/generated/BuildingRecords.hpp"

namespace Torvane::Building {
namespace {

// Roof pieces also hang on a second parent.
bool HangsOnRoof(const NodeBuilding& node, int32_t parentId) {
    // The cast checks the record's real class, so a record of another class simply does not hang
    // on a roof.
    if (node.buildingType == Enums::BuildItemId::Roof) {
        const auto* roof = dynamic_cast<const SBIRoof*>(node.data);
        return roof && roof->parentRoofId == parentId;
    }
    if (node.buildingType == Enums::BuildItemId::RoofTile) {
        const auto* tile = dynamic_cast<const SBIRoofTile*>(node.data);
        return tile && tile->parentRoofId == parentId;
    }
    return false;
}

}  // namespace

// Appends to the list without clearing it and runs the action on each node as it is added, parent
// before children.
void DovoNode::GetAllChildrens(std::vector<const DovoNode*>& list,
                               const std::function<void(const DovoNode&)>& forEachFindAction) const {
    list.push_back(this);
    if (forEachFindAction) forEachFindAction(*this);
    for (const DovoNode& child : childs) child.GetAllChildrens(list, forEachFindAction);
}

// Expects records with data set and visited still false; records already marked are left out.
void DovoGraph::Generate(std::vector<NodeBuilding>& nodes) {
    roots_.clear();
    for (NodeBuilding& node : nodes)
        if (!node.visited && node.data->pid == -1) roots_.push_back(MakeNode(node, nodes));
    // Whatever is left has a parent that was not reached from a root, such as a deleted one. It
    // becomes a root so that no piece drops out of the graph.
    for (NodeBuilding& node : nodes)
        if (!node.visited) roots_.push_back(MakeNode(node, nodes));
}

DovoNode DovoGraph::MakeNode(NodeBuilding& input, std::vector<NodeBuilding>& nodes) {
    // Marked before the descent; otherwise a record that names itself as parent would recurse
    // without end.
    input.visited = true;
    DovoNode node{input.data->id, input.buildingType, {}, input.data->baseBuilding};
    GenerateNode(node.id, nodes, node);
    return node;
}

// Scans all records for each parent. With records 1 (pid -1), 2 (pid 1) and 3 (pid 2), making 1
// finds 2, and making 2 finds 3. A roof piece with two possible parents goes to whichever is
// expanded first.
void DovoGraph::GenerateNode(int32_t parentId, std::vector<NodeBuilding>& nodes, DovoNode& parent) {
    for (NodeBuilding& node : nodes) {
        if (node.visited) continue;
        if (node.data->pid == parentId || HangsOnRoof(node, parentId))
            parent.childs.push_back(MakeNode(node, nodes));
    }
}

std::vector<const DovoNode*> DovoGraph::GetNodeWithChilds(
    const Condition& condition,
    const std::function<void(const DovoNode&)>& forEachFindGraphElementAction) const {
    std::vector<const DovoNode*> result;
    // Roots are tried in order and the search ends at the first tree with a match, so the result
    // covers one subtree at most. It is empty when nothing matches.
    for (const DovoNode& root : roots_) {
        const DovoNode* found = nullptr;
        FindNodeWithCondition(root, condition, found);
        if (!found) continue;
        found->GetAllChildrens(result, forEachFindGraphElementAction);
        break;
    }
    return result;
}

void DovoGraph::FindNodeWithCondition(const DovoNode& node, const Condition& condition,
                                      const DovoNode*& result) {
    if (condition(node)) {
        result = &node;
        return;
    }
    for (const DovoNode& child : node.childs) FindNodeWithCondition(child, condition, result);
}

}  // namespace Torvane::Building
