/*
 * Streams an object's pose from its owner and glides the copies on other peers towards it. On the
 * writing side the enabled parts go straight from the transform into the stream. On the receiving
 * side a pose is read and checked as a whole, then stored as the target with speeds derived from
 * the remaining gap, and the frame update moves the copy at those speeds. The first pose after
 * enabling is applied at once instead.
 */
#include "engine/net/NetworkTransformView.hpp"

#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"

namespace engine {
bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

std::optional<Quaternion> UnitRotation(const Quaternion& q) {
    if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w))
        return std::nullopt;
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // Written as a negated comparison so that a NaN length would be refused too. A usable rotation
    // is scaled to length one: (0, 0, 0, 2) becomes (0, 0, 0, 1).
    if (!(length > 1e-6f)) return std::nullopt;
    return q / length;
}

void NetworkTransformView::Awake() {
    view_ = Ref<NetworkView>(GetComponent<NetworkView>());
    if (!view_) LogWarning("A transform view without a network view on its object streams nothing", this);
}

void NetworkTransformView::OnEnable() {
    firstTake_ = true;
}

void NetworkTransformView::Update() {
    // Unscaled time keeps the gliding at network pace whatever the game's time scale is.
    Smooth(App::Current().time().unscaledDeltaTime());
}

void NetworkTransformView::OnSerializeView(ViewStream& stream, const MessageInfo& info) {
    if (stream.isWriting()) return Write(stream);
    // Reading into a copy of the last target means a malformed update leaves the target untouched,
    // even when its position was already read. Parts that are not synchronized keep their previous
    // values.
    Pose pose = target_;
    if (!Read(stream, pose)) {
        LogWarning("Dropped a malformed transform update for view " +
                       std::to_string(view_ ? view_->viewId() : 0) + " from actor " +
                       std::to_string(info.sender.actorNumber),
                   this);
        return;
    }
    Take(pose);
}

// The values carry no marker of which parts were sent, so the flags must agree on both peers and
// the order here must match Read.
void NetworkTransformView::Write(ViewStream& stream) const {
    const Transform& pose = transform();
    if (synchronizePosition) stream.SendNext(pose.position());
    if (synchronizeRotation) stream.SendNext(pose.rotation());
    if (synchronizeScale) stream.SendNext(pose.localScale());
}

bool NetworkTransformView::Read(ViewStream& stream, Pose& pose) const {
    if (synchronizePosition) {
        const auto position = stream.ReceiveNext<Vector3>();
        if (!position || !Finite(*position)) return false;
        pose.position = *position;
    }
    if (synchronizeRotation) {
        const auto received = stream.ReceiveNext<Quaternion>();
        const auto rotation = received ? UnitRotation(*received) : std::nullopt;
        if (!rotation) return false;
        pose.rotation = *rotation;
    }
    if (synchronizeScale) {
        const auto scale = stream.ReceiveNext<Vector3>();
        if (!scale || !Finite(*scale)) return false;
        pose.scale = *scale;
    }
    return true;
}

void NetworkTransformView::Take(const Pose& pose) {
    target_ = pose;
    hasTarget_ = true;
    Transform& current = transform();
    // With no earlier pose to glide from, the copy jumps. The speeds are cleared so that Smooth
    // adds no movement until the next update sets them.
    if (firstTake_) {
        firstTake_ = false;
        if (synchronizePosition) current.SetPosition(pose.position);
        if (synchronizeRotation) current.SetRotation(pose.rotation);
        if (synchronizeScale) current.SetLocalScale(pose.scale);
        positionSpeed_ = angleSpeed_ = scaleSpeed_ = 0.0f;
        return;
    }
    // Covers the present gap in one send interval: 2 units away at a rate of 10 gives 20 units per
    // second, which closes the gap in 0.1 seconds. The distance is measured from where the copy is
    // now, so a lag left from the previous update is included.
    const auto rate = static_cast<float>(RoomService::Get().serializationRate());
    positionSpeed_ = Distance(current.position(), pose.position) * rate;
    angleSpeed_ = Angle(current.rotation(), pose.rotation) * rate;
    scaleSpeed_ = Distance(current.localScale(), pose.scale) * rate;
}

void NetworkTransformView::Smooth(float deltaTime) {
    // Without a received target the default pose would pull the object towards the origin. The
    // owner is excluded because its own transform is the source of the stream.
    if (!hasTarget_ || !view_ || !RoomService::Get().InRoom() || view_->IsMine()) return;
    Transform& current = transform();
    if (synchronizePosition)
        current.SetPosition(MoveTowards(current.position(), target_.position, positionSpeed_ * deltaTime));
    if (synchronizeRotation)
        current.SetRotation(RotateTowards(current.rotation(), target_.rotation, angleSpeed_ * deltaTime));
    if (synchronizeScale)
        current.SetLocalScale(MoveTowards(current.localScale(), target_.scale, scaleSpeed_ * deltaTime));
}

}  // namespace engine
