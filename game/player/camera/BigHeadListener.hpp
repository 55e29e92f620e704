#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "engine/net/ViewStream.hpp"

// On each player's head: the big-heads setting scales it, and the owner's choice reaches every
// other peer through the player's stream.
class BigHeadListener : public engine::Behaviour, public engine::StreamObserver {
public:
    engine::Ref<engine::Transform> _headTransform;
    engine::Vector3 _normalSize{1.0f, 1.0f, 1.0f};
    engine::Vector3 _bigSize{2.5f, 2.5f, 2.5f};
    bool _active = false;

    void UpdateHeadScale(bool isBig);
    void OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& info) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
