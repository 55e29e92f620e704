/*
 * Holds the app-wide choice of what to build and creates, renumbers and removes pieces. The choice
 * and its event live in one app static, so the UI can both ask for the current type and follow
 * changes. Build takes an object from EntitiesManager, parents it, corrects the pose for a few
 * types and returns its piece component. Renumbering and removal work on existing pieces, and
 * renumbering also keeps the world document's record in step.
 */
#include "game/building/helpers/z_BuildingHelper.hpp"

#include <string>

#include "engine/core/AppStatics.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/building/preview/PhantomManager.hpp"
#include "game/building/preview/PhantomScript.hpp"
#include "game/building/removing/PoolDestructionObject.hpp"
#include "game/devices/lift/LiftBaseBuilding.hpp"
#include "game/saveload/SavingBuildableItem.hpp"
#include "game/saveload/SavingData.hpp"

namespace Torvane::Building {

using Enums::BuildItemId;

namespace {

struct BuildingChoice {
    BuildItemId current = BuildItemId::None;
    engine::Event<BuildItemId> changed;
};

}  // namespace

BuildItemId z_BuildingHelper::currentBuildingItemId() {
    return engine::AppStatic<BuildingChoice>::Get().current;
}

engine::Event<BuildItemId>& z_BuildingHelper::onBuildingItemIdChanged() {
    return engine::AppStatic<BuildingChoice>::Get().changed;
}

void z_BuildingHelper::SetBuildingItemId(BuildItemId type) {
    BuildingChoice& choice = engine::AppStatic<BuildingChoice>::Get();
    // Stored before the event is raised, so a listener that asks currentBuildingItemId() already
    // gets the new type. The event is raised even when the type is the same as before.
    choice.current = type;
    choice.changed.Raise(type);
}

PhantomScript* z_BuildingHelper::GetCurrentPhantom(BuildItemId type) {
    const PhantomManager* previews = PhantomManager::Instance();
    if (!previews) return nullptr;
    for (const auto& [cachedType, preview] : previews->phantomsCache)
        if (preview && preview->isEnabled && preview->itemId == type) return preview.get();
    return nullptr;
}

BasePoolingBuilding* z_BuildingHelper::Build(BuildItemId type, const engine::Vector3& position,
                                             const engine::Vector3& rotation, int32_t parentBuildId) {
    // Id 0 is a valid parent; -1 stands for none. An id that finds no piece also ends in a null
    // transform, so the piece is still built, just without a parent.
    BasePoolingBuilding* parent = parentBuildId >= 0 ? BasePoolingBuilding::GetById(parentBuildId) : nullptr;
    return Build(type, position, rotation, parent ? &parent->transform() : nullptr);
}

BasePoolingBuilding* z_BuildingHelper::Build(BuildItemId type, const engine::Vector3& position,
                                             const engine::Vector3& rotation, engine::Transform* parent) {
    EntitiesManager* entities = EntitiesManager::Instance();
    if (!entities) {
        engine::LogError("There is no EntitiesManager to build " + engine::EnumName(type));
        return nullptr;
    }
    engine::SceneObject& object = entities->CreateTemplateObject(type);
    object.transform().SetParent(parent, true);
    engine::Vector3 place = position;
    engine::Vector3 angles = rotation;
    // A floor asked for at (3, 0.2, 7) ends at (3, 1, 7) whatever rotation was passed; a lift
    // asked for with (10, 90, 5) is turned (0, 90, 0).
    if (type == BuildItemId::Floor || type == BuildItemId::FloorLog) {
        place.y = 1.0f;
        angles = PhantomManager::defaultFloorRotation;
    } else if (type == BuildItemId::Lift) {
        angles = engine::Vector3{0.0f, rotation.y, 0.0f};
    }
    object.transform().SetPositionAndRotation(place, engine::Euler(angles));
    auto* piece = object.GetComponent<BasePoolingBuilding>();
    if (type == BuildItemId::Lift)
        if (auto* lift = dynamic_cast<LiftBaseBuilding*>(piece)) lift->SetAsParent();
    return piece;
}

void z_BuildingHelper::ChangeBuildingId(BasePoolingBuilding& piece, int32_t newId) {
    SavingData* document = BasePoolingBuilding::WorldDocument();
    SavingBuildableItem* record = nullptr;
    // The record is found by the old id, so piece.id must change last. Going from 7 to 12, record
    // 7 is found and becomes 12, then the piece does; with the piece renumbered first, the search
    // would look for 12.
    if (document)
        for (const NodeBuilding& node : document->GetBuildingGraph(false))
            if (node.data && node.data->id == piece.id) {
                record = node.data;
                break;
            }
    if (record) {
        record->id = newId;
    } else {
        engine::LogWarning("The piece " + std::to_string(piece.id) +
                           " has no record; only the piece takes the id " + std::to_string(newId));
    }
    piece.id = newId;
}

void z_BuildingHelper::RemoveBuilding(int32_t id) {
    BasePoolingBuilding* piece = BasePoolingBuilding::GetById(id);
    if (!piece) return;
    // A piece with no destruction component is left standing.
    if (auto* destruction = piece->GetComponentInChildren<PoolDestructionObject>(true))
        destruction->RemoveBuildableForce(false);
}

}  // namespace Torvane::Building
