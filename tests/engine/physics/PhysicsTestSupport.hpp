/*
 * Gives the physics tests an app with a matched frame and physics step, and short ways to build
 * objects with colliders. Box and Sphere go through Object, then set their dimensions and return
 * the collider, so a test can reach the object through it. None of them adds a Rigidbody; a test
 * that wants a moving body adds one.
 */
#pragma once

#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "tests/support/TestApp.hpp"

namespace physics_testing {

// An app whose frames are one fixed step long, so Step(n) runs n physics steps.
class PhysicsTest : public testing_support::AppTest {
protected:
    explicit PhysicsTest(float step = 0.02f) {
        app().time().SetFixedDeltaTime(step);
        app().SetFrameDeltaTime(step);
    }

    static engine::SceneObject& Object(const std::string& name, const engine::Vector3& position,
                                       engine::Transform* parent = nullptr) {
        engine::SceneObject& object = engine::SceneObject::Create(name, parent);
        object.transform().SetPosition(position);
        return object;
    }
    // The size is the full edge length: a box of height 1 at y -0.5 has its top at y 0.
    static engine::BoxCollider& Box(const std::string& name, const engine::Vector3& position,
                                    const engine::Vector3& size = engine::Vector3(1.0f)) {
        auto& box = Object(name, position).AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        return box;
    }
    static engine::SphereCollider& Sphere(const std::string& name, const engine::Vector3& position,
                                          float radius = 0.5f) {
        auto& sphere = Object(name, position).AddComponent<engine::SphereCollider>();
        sphere.SetRadius(radius);
        return sphere;
    }
};

}  // namespace physics_testing
