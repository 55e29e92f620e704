/*
 * Gives a storage piece's template a "Storage" child with the component of its kind and a row of
 * cell holders. The piece's buildItemId selects the kind and the number of cells, and AddStorage
 * does the building for all of them.
 */
#include "content/building/StorageParts.hpp"

#include <string>

#include "engine/core/Transform.hpp"
#include "game/devices/storage/ChestBaseBuilding.hpp"
#include "game/items/SlotModel.hpp"

namespace content {
namespace {

using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::Enums::BuildItemId;

// Creates the cells as children in index order, so slots[i] is the model on "Cell" plus i: 12
// cells run from Cell0 to Cell11. With zero cells the storage is still made, with no slots added.
template <class Storage>
Storage& AddStorage(engine::SceneObject& root, int32_t cells) {
    engine::SceneObject& object = engine::SceneObject::Create("Storage", &root.transform());
    auto& storage = object.AddComponent<Storage>();
    for (int32_t i = 0; i < cells; ++i) {
        auto& cell = engine::SceneObject::Create("Cell" + std::to_string(i), &object.transform())
                         .AddComponent<Torvane::UI::Slots::SlotModel>();
        cell.Init(1);
        storage.slots.emplace_back(&cell);
    }
    return storage;
}

}  // namespace

void AddStorageParts(engine::SceneObject& root, BasePoolingBuilding& piece) {
    switch (piece.buildItemId) {
        case BuildItemId::Chest:
            AddStorage<::Chest>(root, 12);
            break;
        case BuildItemId::BigChest:
            AddStorage<::BigChest>(root, 20);
            break;
        case BuildItemId::Commode:
            AddStorage<::Commode>(root, 25);
            break;
        case BuildItemId::Nightstand:
            // The nightstand and the refrigerator also keep a reference to their storage. If the
            // piece is not of the expected class, no storage is created.
            if (auto* stand = dynamic_cast<Torvane::Building::NightstandBaseBuilding*>(&piece))
                stand->nightstand = AddStorage<::Nightstand>(root, 15);
            break;
        case BuildItemId::Refrigerator:
            if (auto* fridge = dynamic_cast<Torvane::Building::RefrigeratorBaseBuilding*>(&piece))
                fridge->refrigeratorChest = AddStorage<::RefrigeratorChest>(root, 20);
            break;
        default:
            break;
    }
}

}  // namespace content
