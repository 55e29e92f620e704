#pragma once

#include <optional>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"
#include "engine/net/ViewStream.hpp"

namespace engine {

class NetworkView;

// Checks of received poses: a vector with finite axes; a rotation made unit length, nothing when it
// is not finite or too short to have a direction.
bool Finite(const Vector3& v);
std::optional<Quaternion> UnitRotation(const Quaternion& q);

// The standard transform view. The owner of the object's network view streams the object's world
// position, world rotation and local scale (each when enabled, in that order); every other peer
// glides its copy towards the pose it last received, fast enough to close the gap within one
// send interval, and takes the first pose after it is enabled at once. Game views extend it:
// they override the moments, call the steps below and stream their own values after these.
class NetworkTransformView : public Behaviour, public StreamObserver {
public:
    bool synchronizePosition = true;
    bool synchronizeRotation = true;
    bool synchronizeScale = false;

    // The stream step. A received update with values of the wrong type or that are not finite is
    // dropped with a warning.
    void OnSerializeView(ViewStream& stream, const MessageInfo& info) override;
    // The per-frame smoothing: inside a room, moves a copy that another peer owns towards the
    // received pose by this frame's share.
    void Smooth(float deltaTime);

    NetworkView* networkView() const { return view_.get(); }

protected:
    // The creation step: takes the network view of the object.
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    struct Pose {
        Vector3 position{0.0f};
        Quaternion rotation = kIdentityRotation;
        Vector3 scale{1.0f};
    };

    void Write(ViewStream& stream) const;
    // False when the update is malformed.
    bool Read(ViewStream& stream, Pose& pose) const;
    void Take(const Pose& pose);

    Ref<NetworkView> view_;
    Pose target_;
    bool hasTarget_ = false;
    bool firstTake_ = true;
    float positionSpeed_ = 0.0f;  // units per second
    float angleSpeed_ = 0.0f;     // degrees per second
    float scaleSpeed_ = 0.0f;
};

}  // namespace engine
