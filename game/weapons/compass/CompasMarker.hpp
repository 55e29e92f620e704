#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/math/Vector.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/world/CompasWorldObject.hpp"

namespace Torvane::Weapons {

struct CompasMarkerSprite {
    ::CompasMarkerType markerType = ::CompasMarkerType::None;
    std::shared_ptr<engine::Sprite> sprite;
};

// One marker on the compass dial, drawn with the sprite of its type.
class CompasMarker : public engine::Behaviour {
public:
    std::vector<CompasMarkerSprite> compasMarkerSprites;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    ::CompasMarkerType CompasMarkerType() const { return _compasMarker; }
    void Init(::CompasMarkerType type, const engine::Vector3& scale);
    // The sprite of the first entry of this type, or none.
    std::shared_ptr<engine::Sprite> GetSprite(::CompasMarkerType type) const;

private:
    ::CompasMarkerType _compasMarker = ::CompasMarkerType::None;
};

}  // namespace Torvane::Weapons
