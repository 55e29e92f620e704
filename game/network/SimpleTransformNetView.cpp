/*
 * Extends the standard transform view with the local pose for objects that get attached to others.
 * Facts about the ancestors steer it: `RefreshParentFacts` gathers them, and both `Update` and
 * `OnSerializeView` call it before relying on them. A copy without a transform view above it is
 * smoothed each frame, while one below such a view takes the received local pose directly.
 */
#include "game/network/SimpleTransformNetView.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/network/AdvancedTransformNetView.hpp"
#include "game/network/SmoothPositionView.hpp"
#include "game/player/Player.hpp"

namespace {

bool MovesChildren(const engine::SceneObject& object) {
    return object.GetComponent<engine::NetworkTransformView>() || object.GetComponent<SmoothPositionView>() ||
           object.GetComponent<AdvancedTransformNetView>();
}

}  // namespace

bool SimpleTransformNetView::Owned() const {
    const engine::NetworkView* view = networkView();
    return view && view->IsMine();
}

// The walk to the root runs again only when the direct parent differs from the last one. An object
// that starts without a parent matches the null default, and both facts stay false.
void SimpleTransformNetView::RefreshParentFacts() {
    engine::Transform* parent = transform().parent();
    if (parent == lastParent_.get()) return;
    lastParent_ = parent ? engine::Ref<engine::Transform>(*parent) : nullptr;
    hasTransformViewInParent_ = viewInPlayer_ = false;
    for (engine::Transform* up = parent; up; up = up->parent()) {
        hasTransformViewInParent_ = hasTransformViewInParent_ || MovesChildren(up->gameObject());
        viewInPlayer_ = viewInPlayer_ || up->GetComponent<Player>() != nullptr;
    }
}

void SimpleTransformNetView::Update() {
    if (!engine::RoomService::Get().InRoom()) return;
    RefreshParentFacts();
    // Smoothing a copy whose ancestor is already moved by its own view would work against that
    // movement.
    if (!Owned() && !hasTransformViewInParent_) Smooth(engine::App::Current().time().unscaledDeltaTime());
}

void SimpleTransformNetView::OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& info) {
    RefreshParentFacts();
    // Leaves before the base class writes, so neither its values nor the local pose are sent.
    if (stream.isWriting() && viewInPlayer_) return;
    NetworkTransformView::OnSerializeView(stream, info);
    engine::Transform& pose = transform();
    if (stream.isWriting()) {
        // Values carry no tags, so the reader must take them in this order and with the same two
        // flags set.
        if (SynchronizeLocalPosition) stream.SendNext(pose.localPosition());
        if (SynchronizeLocalRotation) stream.SendNext(pose.localRotation());
        return;
    }
    if (!hasTransformViewInParent_) return;
    if (SynchronizeLocalPosition) {
        const auto position = stream.ReceiveNext<engine::Vector3>();
        // A missing or non-finite position ends the reading, and the rotation after it is not
        // applied.
        if (!position || !engine::Finite(*position)) return;
        pose.SetLocalPosition(*position);
    }
    if (SynchronizeLocalRotation) {
        const auto received = stream.ReceiveNext<engine::Quaternion>();
        // A rotation that yields no unit rotation leaves the present one in place.
        if (const auto rotation = received ? engine::UnitRotation(*received) : std::nullopt)
            pose.SetLocalRotation(*rotation);
    }
}
