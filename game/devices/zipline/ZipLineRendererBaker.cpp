/*
 * Gives a rope object a body to aim at and a ride to use. CreateMesh fits a trigger capsule
 * between the cable points of two posts, and AddInteractionTrigger adds the ride component for the
 * same posts. Both return the baker, so the calls can be chained.
 */
#include "game/devices/zipline/ZipLineRendererBaker.hpp"

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/devices/ZipLineInteractionTrigger.hpp"
#include "game/devices/zipline/ZipLineBaseBuilding.hpp"

using Torvane::Building::ZipLineBaseBuilding;

namespace {

// The capsule's length runs along its local z axis, the one LookRotation points along the rope.
constexpr int kForwardAxis = 2;

}  // namespace

ZipLineRendererBaker& ZipLineRendererBaker::CreateMesh(ZipLineBaseBuilding& from, ZipLineBaseBuilding& to) {
    const engine::Vector3 a = from.LinePointPosition();
    const engine::Vector3 b = to.LinePointPosition();
    auto& capsule = gameObject().AddComponent<engine::CapsuleCollider>();
    capsule.SetDirection(kForwardAxis);
    transform().SetPosition(a + (b - a) / 2.0f);
    // Needs the position set just above. With a at z 0 and b at z 10 the middle is z 5, the
    // direction is -5 along z, and the height below is 10.
    transform().SetRotation(engine::LookRotation(a - transform().position()));
    capsule.SetRadius(kRadius);
    capsule.SetCenter(engine::Vector3{0.0f});
    capsule.SetHeight(glm::length(b - a));
    capsule.SetIsTrigger(true);
    return *this;
}

ZipLineRendererBaker& ZipLineRendererBaker::AddInteractionTrigger(ZipLineBaseBuilding& from,
                                                                  ZipLineBaseBuilding& to,
                                                                  const GameplayConst& gameplayConst) {
    auto& ride = gameObject().AddComponent<ZipLineInteractionTrigger>();
    ride.SetData(from, to, gameplayConst);
    // The posts are bound first, so the ride has its data before it can be aimed at.
    ride.SetInteractable();
    return *this;
}
