/*
 * Imitates a trigger by polling: each Update queries the physics for overlaps and compares them
 * with `currentColliders`, the memory of who is inside. Those gone are dropped and told to exit
 * first, then newcomers are added and told to enter. Enabling the component empties that memory,
 * so colliders still inside enter again.
 */
#include "game/utils/scene/z_EditorTrigger.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/SceneObject.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/PhysicsContacts.hpp"
#include "game/utils/extensions/z_Utils.hpp"

std::vector<engine::Collider*> z_EditorTrigger::Overlaps() const {
    const auto* first = source->GetComponent<engine::Collider>();
    // An empty result makes Update treat everything remembered as having left.
    if (!first) return {};
    const int32_t mask = z_Utils::GetLayerCollisionMask(source->gameObject().layer());
    const engine::Vector3 scale = source->lossyScale();
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(first))
        return engine::Physics::OverlapBox(source->TransformPoint(box->center()), scale * 0.5f,
                                           source->rotation(), mask);
    // A sphere stays round under uneven scale by using the largest axis: radius 0.5 at scale (1,
    // 3, 2) gives 1.5.
    if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(first))
        return engine::Physics::OverlapSphere(source->TransformPoint(sphere->center()),
                                              sphere->radius() * std::max({scale.x, scale.y, scale.z}), mask);
    throw std::logic_error("z_EditorTrigger: only box and sphere colliders are supported");
}

void z_EditorTrigger::Update() {
    if (!source) return;
    const std::vector<engine::Collider*> overlaps = Overlaps();
    engine::SceneObject& receiver = source->gameObject();
    const auto inside = [&overlaps](const engine::Ref<engine::Collider>& collider) {
        // A reference whose collider was destroyed tests false, so it leaves the list, and the
        // loop below sends no exit for it.
        return collider && std::find(overlaps.begin(), overlaps.end(), collider.get()) != overlaps.end();
    };
    std::vector<engine::Ref<engine::Collider>> left;
    std::erase_if(currentColliders, [&](const engine::Ref<engine::Collider>& collider) {
        if (inside(collider)) return false;
        left.push_back(collider);
        return true;
    });
    // Exits go out only after the removal is complete, so a receiver that looks at the list finds
    // it already updated.
    for (const engine::Ref<engine::Collider>& collider : left)
        if (collider) engine::PhysicsContacts::SendTriggerExit(receiver, *collider);
    for (engine::Collider* collider : overlaps) {
        const engine::Transform* other = &collider->transform();
        // The query can return the source's own collider; that one and its parent's are not
        // reported.
        if (other == source.get() || other == source->parent()) continue;
        const bool known = std::any_of(currentColliders.begin(), currentColliders.end(),
                                       [collider](const auto& c) { return c.get() == collider; });
        if (known) continue;
        currentColliders.emplace_back(collider);
        engine::PhysicsContacts::SendTriggerEnter(receiver, *collider);
    }
}
