#include "game/saveload/SavingBuildableItem.hpp"

#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "game/weapons/repaint/RepaintTrigger.hpp"

void SavingBuildableItem::OnBuildOnLoad(engine::SceneObject& object) {
    for (auto* part : object.GetComponentsInChildren<Torvane::Interaction::RepaintTrigger>(true))
        part->Repaint(color);
    Transform = &object;
    auto* piece = object.GetComponent<Torvane::Building::BasePoolingBuilding>();
    baseBuilding = piece;
    if (!piece) {
        object.transform().SetLocalPosition(position.ToVector());
        object.transform().SetLocalRotation(engine::Euler(rotation.ToVector()));
        return;
    }
    // The piece knows its record's frame: a floor moved onto another floor keeps a world pose.
    piece->PlaceFromRecord(*this);
    piece->Load(*this);
}
