/*
 * Fills a dropped coconut's slot and stops its body on contact with an object tagged "Dovo".
 */
#include "game/devices/palm/CoconutReady.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collision.hpp"
#include "game/items/DatabaseItem.hpp"

namespace {

constexpr Torvane::ItemType kRipe = Torvane::ItemType::Coconut_Closed;

}  // namespace

void CoconutReady::Awake() {
    ItemPickable::Awake();
    if (!slotModel) return;
    const auto* items = Torvane::Database::DatabaseItem::Instance();
    // Without the item database the limit falls back to 1, which still fits the single coconut.
    const int32_t maxStack = items ? items->GetMaxStack(kRipe) : 1;
    slotModel->SetSlotModelAt(0, static_cast<int32_t>(kRipe), 100, maxStack, 1, "");
}

void CoconutReady::OnCollisionEnter(const engine::Collision& collision) {
    if (!rb || !collision.gameObject().CompareTag("Dovo")) return;
    // Clearing both velocities ends sliding and spinning, but later forces can still move the
    // body.
    rb->SetVelocity(engine::vec3::zero);
    rb->SetAngularVelocity(engine::vec3::zero);
}
