/*
 * Keeps one list of the enabled damagables and carries hits between peers. A peer that does not
 * own the struck object's view sends the hit to the owner by RPC, naming the dealer by id; the
 * owner checks that the hit applies there, finds the dealer in the list and runs the same virtual
 * method as for a local hit. Awake must have stored the view first, since ids and ownership fall
 * back to the no-view answer until then.
 */
#include "game/player/damage/AbstractDamagable.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/network/LobbyController.hpp"

namespace {

// Every enabled damagable, in order of enabling.
struct DamagableCache {
    std::vector<engine::Ref<AbstractDamagable>> entries;
};

std::vector<engine::Ref<AbstractDamagable>>& Cache() {
    return engine::AppStatic<DamagableCache>::Get().entries;
}

}  // namespace

int32_t AbstractDamagable::DamagableId() const {
    return view_ ? view_->viewId() : overrideDamagableId;
}

AbstractDamagable* AbstractDamagable::Get(int32_t damagableId) {
    for (const auto& entry : Cache())
        if (entry && entry->DamagableId() == damagableId) return entry.get();
    engine::LogError("Not found AbstractDamagable with DamagableId=" + std::to_string(damagableId));
    return nullptr;
}

engine::NetworkView* AbstractDamagable::networkView() const {
    return view_.get();
}

void AbstractDamagable::Awake() {
    view_ = GetComponent<engine::NetworkView>();
}

void AbstractDamagable::OnEnable() {
    Cache().push_back(engine::Ref<AbstractDamagable>(this));
}

void AbstractDamagable::OnDisable() {
    auto& cache = Cache();
    const auto it = std::find(cache.begin(), cache.end(), engine::Ref<AbstractDamagable>(this));
    // Erasing keeps the order of the rest, on which Get depends when ids repeat.
    if (it != cache.end()) cache.erase(it);
}

bool AbstractDamagable::AppliesHere() const {
    // Outside a room the view is not asked at all, and it is tested before it is dereferenced.
    return !LobbyController::InRoom() || !view_ || view_->IsMine();
}

void AbstractDamagable::ForwardTakeDamage(DamageType damageType, const AbstractDamagable& dealer,
                                          const engine::Vector3& hitPoint, const engine::Vector3& normal) {
    if (!view_) return;
    // A view without an owner has nobody to send to, so the hit ends here.
    if (const engine::RoomPlayer* owner = view_->owner())
        view_->RPC("RPC_TakeDamage", *owner, damageType, dealer.DamagableId(), hitPoint, normal);
}

void AbstractDamagable::ForwardTakeFlatDamage(float damage, DamageType damageType) {
    if (!view_) return;
    if (const engine::RoomPlayer* owner = view_->owner())
        view_->RPC("RPC_TakeFlatDamage", *owner, damage, damageType);
}

void AbstractDamagable::RPC_TakeDamage(DamageType damageType, int32_t dealerId, engine::Vector3 hitPoint,
                                       engine::Vector3 normal) {
    // Ownership can change while the message travels. The test also keeps TakeDamage from
    // forwarding the hit a second time.
    if (!AppliesHere()) {
        engine::LogWarning("RPC_TakeDamage for a damagable this peer does not own; dropped");
        return;
    }
    // A dealer that is not enabled here gives null, and the hit is still applied without an
    // initiator.
    AbstractDamagable* dealer = Get(dealerId);
    TakeDamage(damageType, dealer, hitPoint, normal);
    AfterForwardedHit(damageType, dealer, dealerId);
}

void AbstractDamagable::RPC_TakeFlatDamage(float damage, DamageType damageType) {
    if (!AppliesHere()) {
        engine::LogWarning("RPC_TakeFlatDamage for a damagable this peer does not own; dropped");
        return;
    }
    // NaN would pass a plain comparison with zero, so finiteness is tested too; zero is let
    // through.
    if (!std::isfinite(damage) || damage < 0.0f) {
        engine::LogWarning("RPC_TakeFlatDamage with an amount that is negative or not finite; dropped");
        return;
    }
    TakeFlatDamage(damage, damageType);
}
