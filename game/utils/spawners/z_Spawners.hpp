#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Vector.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"

// Fills its object with a grid of copies of a template, replacing its children.
class z_Grid2dSpawner : public engine::Behaviour {
public:
    void Spawn();

    engine::Vector2Int size{0, 0};
    engine::Vector2 offset{0.0f, 0.0f};
    engine::Vector2 spacing{1.0f, 1.0f};
    // The object template's name.
    std::string template_;
};

// Makes copies of templates at chosen moments of its object's life, then removes its object
// while the application plays.
class z_TemplateSpawner : public engine::Behaviour {
public:
    void Spawn();

    std::vector<std::string> templates;
    bool setPositionAndRotation = true;
    int32_t count = 1;
    bool onAwake = true;
    bool onStart = false;
    bool onEnable = false;
    bool onDisable = false;
    bool onDestroy = false;

protected:
    void Awake() override {
        if (onAwake) Spawn();
    }
    void Start() override {
        if (onStart) Spawn();
    }
    void OnEnable() override {
        if (onEnable) Spawn();
    }
    void OnDisable() override {
        if (onDisable) Spawn();
    }
    void OnDestroy() override {
        if (onDestroy) Spawn();
    }
};

enum class ActivateTime : int32_t { OnAwake = 0, OnEnable = 1 };

// Activates one random object of a list (or child) and deactivates the others.
class z_ActivateRandomObject : public engine::Behaviour {
public:
    // Throws std::out_of_range without entities and without children.
    void ActivateRandomObject();

    std::vector<engine::Ref<engine::SceneObject>> entities;
    ActivateTime activateTime = ActivateTime::OnAwake;

protected:
    void Awake() override {
        if (activateTime == ActivateTime::OnAwake) ActivateRandomObject();
    }
    void OnEnable() override {
        if (activateTime == ActivateTime::OnEnable) ActivateRandomObject();
    }
};

// Gives its renderers one material drawn from a list on every enable.
class z_RandomMaterial : public engine::Behaviour {
public:
    // Throws std::out_of_range with no materials.
    void RandomMaterial();

    std::vector<std::shared_ptr<engine::Material>> materials;
    std::vector<engine::Ref<engine::Renderer>> targets;

protected:
    void OnEnable() override { RandomMaterial(); }
};
