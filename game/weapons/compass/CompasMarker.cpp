/*
 * Gives a dial marker its type, sprite and scale; a type without an entry gets a null sprite.
 */
#include "game/weapons/compass/CompasMarker.hpp"

namespace Torvane::Weapons {

void CompasMarker::Init(::CompasMarkerType type, const engine::Vector3& scale) {
    _compasMarker = type;
    if (spriteRenderer) spriteRenderer->SetSprite(GetSprite(type));
    transform().SetLocalScale(scale);
}

std::shared_ptr<engine::Sprite> CompasMarker::GetSprite(::CompasMarkerType type) const {
    // The first match wins, so later duplicates have no effect.
    for (const CompasMarkerSprite& entry : compasMarkerSprites)
        if (entry.markerType == type) return entry.sprite;
    return nullptr;
}

}  // namespace Torvane::Weapons
