#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"

// Sets its local or world scale each frame and/or each late frame.
class z_SetScale : public engine::Behaviour {
public:
    engine::Vector3 scale{0.0f};
    bool local = true;
    bool update = false;
    bool lateUpdate = false;

protected:
    void Update() override {
        if (update) Apply();
    }
    void LateUpdate() override {
        if (lateUpdate) Apply();
    }

private:
    void Apply();
};

// Moves its object under `parent` (the scene root when missing) when created, keeping its pose.
class z_SetParentOnAwake : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> parent;

protected:
    void Awake() override { transform().SetParent(parent.get(), true); }
};

// Places its object at a random world position within a box on every enable.
class z_RandomPositionOnEnable : public engine::Behaviour {
public:
    engine::Vector3 min{0.0f};
    engine::Vector3 max{0.0f};

protected:
    void OnEnable() override;
};

// Turns its object to random angles within ranges (minimum, maximum) on every enable.
class z_RandomRotationOnEnable : public engine::Behaviour {
public:
    engine::Vector2 x{0.0f, 0.0f};
    engine::Vector2 y{0.0f, 360.0f};
    engine::Vector2 z{0.0f, 0.0f};
    bool local = true;

protected:
    void OnEnable() override;
};
