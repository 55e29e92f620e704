#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"

// A player's name label, turned towards the local camera.
class PlayerNickNameNameplate : public engine::Behaviour {
public:
    void SetLocalCamera(engine::Transform* camera) {
        localCamera_ = camera ? engine::Ref<engine::Transform>(*camera) : engine::Ref<engine::Transform>();
    }
    engine::Transform* LocalCamera() const { return localCamera_.get(); }

private:
    engine::Ref<engine::Transform> localCamera_;
};
