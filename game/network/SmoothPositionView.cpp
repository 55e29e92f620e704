/*
 * Moves an object towards received positions. `SetNetworkPosition` stores the target and decides
 * between ignoring the gap, gliding and jumping; `Update` then carries out the glide while
 * `syncPosition` is set.
 */
#include "game/network/SmoothPositionView.hpp"

#include "engine/core/App.hpp"
#include "engine/core/AppStatics.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/NetworkView.hpp"

namespace {

struct SmoothViews {
    std::map<int32_t, SmoothPositionView*> byId;
};

std::map<int32_t, SmoothPositionView*>& ById() {
    return engine::AppStatic<SmoothViews>::Get().byId;
}

}  // namespace

const std::map<int32_t, SmoothPositionView*>& SmoothPositionView::Cache() {
    return ById();
}

void SmoothPositionView::OnEnable() {
    m_NetworkPosition = transform().position();
    // The first position after enabling is taken over at once, whatever the distance.
    m_firstTake = true;
    disableSync_ = false;
    if (!view_) view_ = GetComponent<engine::NetworkView>();
    if (view_ && view_->viewId() > 0) {
        cachedId_ = view_->viewId();
        ById()[cachedId_] = this;
    }
}

void SmoothPositionView::OnDisable() {
    auto& byId = ById();
    // The entry goes only if it is still this view's, as another may have registered under the
    // same id. An unregistered view has id 0, which is never a key.
    if (const auto it = byId.find(cachedId_); it != byId.end() && it->second == this) byId.erase(it);
    cachedId_ = 0;
}

bool SmoothPositionView::OwnedHere() const {
    // Without a network view the object counts as owned, so it never glides.
    return !view_ || view_->IsMine();
}

void SmoothPositionView::SetNetworkPosition(const engine::Vector3& position) {
    m_NetworkPosition = position;
    OnReceive();
}

void SmoothPositionView::OnReceive() {
    if (m_firstTake) {
        m_firstTake = false;
        transform().SetPosition(m_NetworkPosition);
        m_Distance = 0.0f;
        return;
    }
    // Measured before any move, so `Distance()` reports the gap at the last receipt.
    m_Distance = engine::Distance(transform().position(), m_NetworkPosition);
    // With the default limits, a gap of 1.5 glides and a gap of 3 jumps.
    if (m_Distance > MaxSyncDistance) syncPosition = true;
    if (m_Distance > TeleportDistance && !disableSync_) {
        transform().SetPosition(m_NetworkPosition);
        syncPosition = false;
    }
}

void SmoothPositionView::Update() {
    if (disableSync_ || OwnedHere() || !syncPosition) return;
    const engine::Vector3 next =
        engine::MoveTowards(transform().position(), m_NetworkPosition, MaxDeltaSpeed * 2.0f);
    transform().SetPosition(next);
    // Gliding ends inside the limit, not at the target: from 1.5 off, steps of 0.2 leave 1.3, 1.1
    // and 0.9, and the third stops it.
    if (engine::Distance(next, m_NetworkPosition) < MaxSyncDistance) syncPosition = false;
}
