/*
 * Sends the owner's pose as one byte array and moves the copies on other peers towards it. Write
 * packs position, movement and rotation one after the other with no tags, so Read must unpack them
 * in the same order and under the same sync settings. Read only stores a target, with the distance
 * and angle still to cover; Update then closes that gap frame by frame. networkPosition_ and
 * direction_ serve both sides: the writer keeps its last sent position in them, the reader its
 * target.
 */
#include "game/network/AdvancedTransformNetView.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

// Degrees between two rotations, 0 when they are all but equal.
float AngleBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
    // The absolute value counts q and -q as the same rotation. A dot of 0.7071 gives an arc cosine
    // of 45 degrees, doubled to 90.
    const float dot = std::fabs(glm::dot(a, b));
    if (dot > 0.999999f) return 0.0f;
    return 2.0f * std::acos(std::min(dot, 1.0f)) * kDegreesPerRadian;
}

}  // namespace

void AdvancedTransformNetView::Awake() {
    if (!Transform) Transform = transform();
    view_ = GetComponent<engine::NetworkView>();
    // The floor of 1 rules out a division by zero; a rate of 10 gives 0.1.
    maxDelta_ = 1.0f / static_cast<float>(std::max(1, engine::RoomService::Get().serializationRate()));
}

bool AdvancedTransformNetView::IsMine() const {
    // Without a network view the object counts as its own, so Update leaves it alone.
    return !view_ || view_->IsMine();
}

engine::Vector3 AdvancedTransformNetView::PositionOf(bool local) const {
    return local ? Transform->localPosition() : Transform->position();
}

void AdvancedTransformNetView::SetPositionOf(bool local, const engine::Vector3& position) {
    if (local)
        Transform->SetLocalPosition(position);
    else
        Transform->SetPosition(position);
}

engine::Quaternion AdvancedTransformNetView::RotationOf(bool local) const {
    return local ? Transform->localRotation() : Transform->rotation();
}

void AdvancedTransformNetView::SetRotationOf(bool local, const engine::Quaternion& rotation) {
    if (local)
        Transform->SetLocalRotation(rotation);
    else
        Transform->SetRotation(rotation);
}

void AdvancedTransformNetView::OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& info) {
    if (!Transform) return;
    if (stream.isWriting())
        Write(stream);
    else
        Read(stream, info);
}

void AdvancedTransformNetView::Write(engine::ViewStream& stream) {
    engine::Bytes bytes;
    CompressV3(PositionOf(PositionSync.IsLocal), PositionSync, bytes);
    const engine::Vector3 now = PositionOf(DirectionSync.IsLocal);
    // The difference must be taken before networkPosition_ is overwritten, or it would be zero.
    direction_ = now - networkPosition_;
    networkPosition_ = now;
    CompressV3(direction_, DirectionSync, bytes);
    CompressQuaternion(RotationOf(RotationSync.IsLocal), RotationSync, bytes);
    // With no axis enabled there is nothing to send.
    if (!bytes.empty()) stream.SendNext(std::move(bytes));
}

void AdvancedTransformNetView::Read(engine::ViewStream& stream, const engine::MessageInfo& info) {
    const auto bytes = stream.ReceiveNext<engine::Bytes>();
    if (!bytes) return;
    size_t offset = 0;
    // These start from the present values because decoding overwrites only the enabled axes; the
    // others stay as they are.
    engine::Vector3 position = PositionOf(PositionSync.IsLocal);
    engine::Vector3 direction = direction_;
    engine::Quaternion rotation = RotationOf(RotationSync.IsLocal);
    // Decoding goes into locals, so a dropped update leaves the members and the transform
    // untouched. A raw 32-bit float can arrive as NaN or infinity, hence the finite checks on
    // position and direction.
    if (!DecompressV3(position, offset, PositionSync, *bytes) ||
        !DecompressV3(direction, offset, DirectionSync, *bytes) ||
        !DecompressQuaternion(rotation, offset, RotationSync, *bytes) || !std::isfinite(position.x) ||
        !std::isfinite(position.y) || !std::isfinite(position.z) || !std::isfinite(direction.x) ||
        !std::isfinite(direction.y) || !std::isfinite(direction.z)) {
        engine::LogWarning("A malformed pose update is dropped", this);
        return;
    }
    networkPosition_ = position;
    direction_ = direction;
    if (firstTake) {
        SetPositionOf(PositionSync.IsLocal, networkPosition_);
        distance_ = 0.0f;
    } else {
        const double now = engine::RoomService::Get().ServerTime();
        // The absolute value keeps the age from being negative when the sender's stamp is ahead of
        // this clock.
        const auto lag = static_cast<float>(std::fabs(now - info.sentServerTime()));
        networkPosition_ += direction_ * lag;
        // Measured once per update, after the target is pushed ahead, so that Update takes equal
        // steps.
        distance_ = engine::Distance(PositionOf(PositionSync.IsLocal), networkPosition_);
    }
    networkRotation_ = rotation;
    if (firstTake) {
        SetRotationOf(RotationSync.IsLocal, networkRotation_);
        angle_ = 0.0f;
    } else {
        angle_ = AngleBetween(RotationOf(RotationSync.IsLocal), networkRotation_);
    }
    firstTake = false;
}

void AdvancedTransformNetView::Update() {
    if (!Transform || IsMine() || !engine::RoomService::Get().InRoom()) return;
    // A distance of 2 with maxDelta_ 0.1 gives steps of 0.2 per frame.
    SetPositionOf(PositionSync.IsLocal, engine::MoveTowards(PositionOf(PositionSync.IsLocal),
                                                            networkPosition_, distance_ * maxDelta_));
    SetRotationOf(RotationSync.IsLocal, engine::RotateTowards(RotationOf(RotationSync.IsLocal),
                                                              networkRotation_, angle_ * maxDelta_));
}
