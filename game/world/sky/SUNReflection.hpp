#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"

// Tells the water shaders where the sun's mirror image lies on the sea plane (height 0) as the
// local player's camera sees it.
class SUNReflection : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> sunTransform;

protected:
    void Update() override;

private:
    engine::Ref<engine::Camera> camera_;
};
