/*
 * Applies a save record to a scene object in a fixed order: colour, links, pose, then the piece's
 * own state. An object without a piece stops after the pose.
 */
#include "game/saveload/RestorePiece.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/saveload/SavingBuildableItem.hpp"
#include "game/weapons/repaint/RepaintTrigger.hpp"

void RestorePiece(SavingBuildableItem& record, engine::SceneObject& object) {
    LoadColor(record, object);
    auto* piece = object.GetComponent<Torvane::Building::BasePoolingBuilding>();
    // Both links are set before PlaceFromRecord and Load, which thus receive a record already
    // pointing at its live object. Without a piece, baseBuilding becomes null and keeps no earlier
    // link.
    record.Transform = &object;
    record.baseBuilding = piece;
    if (!piece) {
        object.transform().SetLocalPosition(record.position.ToVector());
        object.transform().SetLocalRotation(engine::Euler(record.rotation.ToVector()));
        return;
    }
    piece->PlaceFromRecord(record);
    piece->Load(record);
}

void LoadColor(const SavingBuildableItem& record, engine::SceneObject& object) {
    for (auto* part : object.GetComponentsInChildren<Torvane::Interaction::RepaintTrigger>(true))
        part->Repaint(record.color);
}
