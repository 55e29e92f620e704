#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/PhysicsTypes.hpp"

namespace Torvane::SFX {

// Keeps the water-sound emitters on the water around the local player: whenever the player has
// moved, rings of points around the player are probed for water and the emitters go to the hits.
class PlayWaterAmbient : public engine::Behaviour {
public:
    static constexpr float kProbeRadius = 0.2f;
    static constexpr float kProbeDepth = 20.0f;

    std::vector<engine::Ref<engine::Transform>> waterEmbPoints;
    float yOffset = 1.7f;
    int32_t range = 1;
    float gridSizeX = 2.0f;
    float gridSizeZ = 2.0f;
    engine::LayerMask checkWaterMask;
    engine::Vector3 lastPlayerPos{0.0f};
    std::array<engine::RaycastHit, 16> hits{};

    // The eight probe points of ring `ring` (from 1) around the position, in probing order.
    std::array<engine::Vector3, 8> RingPoints(const engine::Vector3& position, const engine::Vector3& right,
                                              const engine::Vector3& forward, int32_t ring) const;

protected:
    void Update() override;

private:
    // Moves the next emitters to the point for each water hit below it; false once every emitter
    // is placed.
    bool ProbeAt(const engine::Vector3& point, size_t& next);
};

}  // namespace Torvane::SFX
