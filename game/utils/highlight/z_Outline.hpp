#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"

// Adds or removes an outline material on its renderers; the materials stay shared.
class z_Outline : public engine::Behaviour {
public:
    std::vector<engine::Renderer*> renderers;
    std::shared_ptr<engine::Material> outlineMaterial;
    bool isOutlined = false;

    // True appends the material to every renderer's list; false removes every occurrence.
    void SetOutline(bool value);
};
