/*
 * Puts the crate straight at its target and starts it floating there, with no flight between.
 */
#include "game/world/transport/TraulerDrop.hpp"

#include "engine/core/Transform.hpp"
#include "game/player/stats/GenItemInfo.hpp"

void TraulerDrop::MoveToTarget(const engine::Vector3& targetPos) {
    transform().SetPosition(targetPos);
    StartFloating();
}
