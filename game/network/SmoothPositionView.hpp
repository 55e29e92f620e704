#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"

namespace engine {
class NetworkView;
}

// Glides the copy of a floating prop towards the position it last received, and jumps when it is
// far off. It streams nothing itself: positions reach it through `SetNetworkPosition`.
class SmoothPositionView : public engine::Behaviour {
public:
    bool SendValueByTime = true;  // set by the floating while it drifts
    float TeleportDistance = 2.0f;
    float MaxDeltaSpeed = 0.1f;  // a glide moves at most twice this a frame
    float MaxSyncDistance = 1.0f;

    // The enabled smooth views by their view id.
    static const std::map<int32_t, SmoothPositionView*>& Cache();

    // Stops gliding and jumping until the view is enabled again.
    void DisableSync() { disableSync_ = true; }
    bool SyncDisabled() const { return disableSync_; }
    void SetNetworkPosition(const engine::Vector3& position);
    const engine::Vector3& NetworkPosition() const { return m_NetworkPosition; }
    float Distance() const { return m_Distance; }
    bool Syncing() const { return syncPosition; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnReceive();
    bool OwnedHere() const;

    bool disableSync_ = false;
    float m_Distance = 0.0f;
    engine::Vector3 m_NetworkPosition{0.0f};
    bool m_firstTake = true;
    bool syncPosition = true;
    engine::Ref<engine::NetworkView> view_;
    int32_t cachedId_ = 0;
};
