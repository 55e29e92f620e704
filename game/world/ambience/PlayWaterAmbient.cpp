/*
 * Spreads a fixed set of sound emitters over the water near the player. Update builds rings of
 * points from the player's position and facing, and ProbeAt casts down from them and hands out
 * emitters in list order. A counter shared by all probes of one pass makes sure that no emitter is
 * used twice, and inner rings are served first.
 */
#include "game/world/ambience/PlayWaterAmbient.hpp"

#include <span>

#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "game/core/GameManager.hpp"
#include "game/player/Player.hpp"

namespace Torvane::SFX {

std::array<engine::Vector3, 8> PlayWaterAmbient::RingPoints(const engine::Vector3& position,
                                                            const engine::Vector3& right,
                                                            const engine::Vector3& forward,
                                                            int32_t ring) const {
    // The height is `yOffset` itself, not an offset from the player, so a jump or a dive does not
    // change where the casts begin.
    const engine::Vector3 base{position.x, yOffset, position.z};
    // Ring 2 with a grid size of 2 lies 4 units out; the last four points are the corners of that
    // square.
    const engine::Vector3 side = right * (static_cast<float>(ring) * gridSizeX);
    const engine::Vector3 ahead = forward * (static_cast<float>(ring) * gridSizeZ);
    return {base - side,         base + side,         base + ahead,        base - ahead,
            base - side + ahead, base + side - ahead, base - side - ahead, base + side + ahead};
}

void PlayWaterAmbient::Update() {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    const Player* player = Player::Instance();
    if (!game || !game->InGame() || !player || !player->fpsController) return;
    const engine::Transform& body = player->fpsController->transform();
    const engine::Vector3 position = body.position();
    if (position == lastPlayerPos) return;
    size_t next = 0;
    for (int32_t ring = 1; ring <= range; ++ring)
        for (const engine::Vector3& point : RingPoints(position, body.right(), body.forward(), ring))
            if (!ProbeAt(point, next)) return;
    lastPlayerPos = position;
}

bool PlayWaterAmbient::ProbeAt(const engine::Vector3& point, size_t& next) {
    const int found = engine::Physics::SphereCastNonAlloc(
        engine::Ray{point, engine::vec3::down}, kProbeRadius, std::span(hits), kProbeDepth, checkWaterMask);
    for (int i = 0; i < found; ++i) {
        const engine::Collider* collider = hits[static_cast<size_t>(i)].collider.get();
        // Each water collider under the point takes an emitter of its own, so two overlapping ones
        // use up two.
        if (!collider || !collider->gameObject().CompareTag("Water")) continue;
        if (next >= waterEmbPoints.size()) return false;
        // An empty slot in the list is still counted as used.
        if (const auto& emitter = waterEmbPoints[next++]) emitter->SetPosition(point);
        if (next >= waterEmbPoints.size()) return false;
    }
    return true;
}

}  // namespace Torvane::SFX
