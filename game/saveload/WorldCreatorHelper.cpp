/*
 * Builds live pieces from a document in one depth-first pass over its node list. The constructor
 * takes the nodes, the repair and offset steps may then change their records, and Build consumes
 * the list, so those steps must come before it. Nodes point into the document's lists; the
 * document must outlive the helper, and its lists must not change in between except where the
 * nodes are renewed.
 */
#include "game/saveload/WorldCreatorHelper.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/building/course/CoursePieces.hpp"
#include "game/network/LobbyController.hpp"
#include "game/saveload/SavingData.hpp"
#include "game/saveload/WorldUtils.hpp"

using Torvane::Building::Enums::BuildItemId;

namespace {

// The types whose template depends on the piece they stand on.
bool TemplateDependsOnParent(BuildItemId type) {
    // These types cannot be built as roots; RecursionBuilding logs and skips them when there is no
    // parent.
    return type == BuildItemId::Rails || type == BuildItemId::WindowFrame || type == BuildItemId::Railing_2;
}

}  // namespace

WorldCreatorHelper::WorldCreatorHelper(SavingData& document, bool updateIds)
    : _allBuildingNodes(document.GetBuildingGraph(updateIds)), _savingData(document) {}

void WorldCreatorHelper::Fix_0_idFloorDelete() {
    // Looks for the literal id 0, so this has to run before AddOffsetIdAllBuildings shifts the
    // ids.
    const auto hasFirstFloor = std::any_of(_allBuildingNodes.begin(), _allBuildingNodes.end(), [](auto& n) {
        return n.buildingType == BuildItemId::Floor && n.data->id == 0;
    });
    const auto hangsOnFirst = std::any_of(_allBuildingNodes.begin(), _allBuildingNodes.end(),
                                          [](auto& n) { return n.data->pid == 0; });
    if (hasFirstFloor || !hangsOnFirst) return;
    if (!_savingData.floors) _savingData.floors.emplace();
    // The node points into the list, so every node of a floor is taken anew after the insert.
    _savingData.floors->insert(_savingData.floors->begin(), WorldUtils::StartingFloorRecord());
    // The insert moved the floor records, which leaves the old floor nodes pointing at the wrong
    // place; nodes of other kinds point into other lists and stay.
    std::erase_if(_allBuildingNodes,
                  [](const NodeBuilding& n) { return n.buildingType == BuildItemId::Floor; });
    std::vector<NodeBuilding> floors;
    for (SBIFloor& floor : *_savingData.floors) floors.push_back(floor.GetNodeBuilding());
    _allBuildingNodes.insert(_allBuildingNodes.begin(), floors.begin(), floors.end());
}

void WorldCreatorHelper::AddOffsetIdAllBuildings(int32_t offset) {
    for (NodeBuilding& node : _allBuildingNodes) {
        // With offset 100, piece 3 on parent 0 becomes 103 on parent 100, so links survive, while
        // a root's -1 becomes 99.
        node.data->id += offset;
        node.data->pid += offset;
    }
}

int32_t WorldCreatorHelper::Build() {
    for (NodeBuilding& node : _allBuildingNodes) {
        // Parent ids are not looked at here: whatever is still unvisited is built as a root, so a
        // parent must stand before its children in the list.
        if (node.visited) continue;
        try {
            RecursionBuilding(node, nullptr, _defaultContainer.get());
        } catch (const std::exception& failure) {
            // An exception from a descendant unwinds to this point, so the id logged is that of
            // the tree's top node.
            engine::LogError("Error building piece " + std::to_string(node.data->id) + ": " + failure.what());
        }
    }
    const auto count = static_cast<int32_t>(_allBuildingNodes.size());
    _allBuildingNodes.clear();
    // Saw stop points at a joint hide once every saw stands, in the order of their records.
    for (SBISaw& record : _savingData.saws)
        if (auto* saw = dynamic_cast<Torvane::Building::SawBaseBuilding*>(record.baseBuilding.get()))
            saw->UpdateLimiters();
    return count;
}

void WorldCreatorHelper::RecursionBuilding(NodeBuilding& node, const NodeBuilding* parent,
                                           engine::Transform* container) {
    // Set before anything can fail, so a failing node is not tried twice and a ring of parent ids
    // cannot recurse without end.
    node.visited = true;
    Torvane::EntitiesManager* entities = Torvane::EntitiesManager::Instance();
    if (!entities) throw std::runtime_error("there is no EntitiesManager to take pieces from");
    const bool pvp = LobbyController::IsPvPRoom();
    engine::SceneObject* object = nullptr;
    if (TemplateDependsOnParent(node.buildingType)) {
        if (!parent) {
            engine::LogError("Error parent is null. Skip building");
            return;
        }
        object = &entities->CreateTemplateObject(node.buildingType, parent->buildingType, pvp);
    } else {
        object = &entities->CreateTemplateObject(node.buildingType, pvp);
    }
    // The parent is set first because OnBuildOnLoad restores a pose local to it.
    object->transform().SetParent(container, false);
    node.data->OnBuildOnLoad(*object);
    // Read only after OnBuildOnLoad, which sets the link; the children go under this object.
    engine::Transform* own = node.data->Transform ? &node.data->Transform->transform() : nullptr;
    // The children are pointers into _allBuildingNodes, so that vector must not grow or shrink
    // during the recursion.
    for (NodeBuilding* child : WorldUtils::GetAllChildBuildings(_allBuildingNodes, node.data->id))
        if (!child->visited) RecursionBuilding(*child, &node, own);
}
