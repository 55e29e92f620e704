#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Rigidbody.hpp"

// The hook a rider hangs on: its model, its body and where the rider attaches in each view.
class ZipLineHook : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> model;
    engine::Ref<engine::Rigidbody> rig;
    engine::Ref<engine::Transform> fpsContainer;
    engine::Ref<engine::Transform> tpsContainer;
};
