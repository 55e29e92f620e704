#include "game/world/transport/TransportWorld.hpp"

#include "engine/math/VectorMath.hpp"
#include "game/building/ZaduDevudid.hpp"
#include "game/guided/ChristmasManager.hpp"

namespace transport_world {

using Torvane::Dovo::ZaduDevudid;

engine::Bounds RaftBounds() {
    const ZaduDevudid* raft = ZaduDevudid::Instance();
    return raft ? raft->GetBoundsDovo() : engine::Bounds{};
}

engine::Vector3 RaftLeftSide() {
    const ZaduDevudid* raft = ZaduDevudid::Instance();
    return raft ? raft->GetCenterDovoLeftSide() : engine::vec3::zero;
}

engine::Vector3 RaftDownstreamSide() {
    const ZaduDevudid* raft = ZaduDevudid::Instance();
    return raft ? raft->GetCenterDovoFlowSide() : engine::vec3::zero;
}

bool ChristmasEventActive() {
    ChristmasManager* christmas = ChristmasManager::Instance();
    return christmas && christmas->IsActiveEvent();
}

engine::Vector3 HorizontalDirection(const engine::Vector3& from, const engine::Vector3& to) {
    const engine::Vector3 flat{to.x - from.x, 0.0f, to.z - from.z};
    return engine::Magnitude(flat) <= 1e-5f ? engine::vec3::zero : flat / engine::Magnitude(flat);
}

bool ReachedEnd(const engine::Vector3& position, const engine::Vector3& end, const engine::Vector3& heading) {
    return engine::Distance(position, end) < 1.0f || glm::dot(heading, end - position) < 0.0f;
}

}  // namespace transport_world
