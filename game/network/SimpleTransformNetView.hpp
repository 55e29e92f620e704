#pragma once

#include "engine/core/Object.hpp"
#include "engine/net/NetworkTransformView.hpp"

namespace engine {
class Transform;
}

// The standard transform view for objects that may hang under other objects: it also streams the
// local position and rotation, leaves a copy under another transform view to that view, and an
// owner streams nothing while the object is under a player.
class SimpleTransformNetView : public engine::NetworkTransformView {
public:
    bool SynchronizeLocalPosition = true;
    bool SynchronizeLocalRotation = true;

    void OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& info) override;
    bool hasTransformViewInParent() const { return hasTransformViewInParent_; }
    bool viewInPlayer() const { return viewInPlayer_; }

protected:
    void Update() override;

private:
    // Recomputes the parent facts when the parent changed since the last look.
    void RefreshParentFacts();
    bool Owned() const;

    engine::Ref<engine::Transform> lastParent_;
    bool hasTransformViewInParent_ = false;
    bool viewInPlayer_ = false;
};
