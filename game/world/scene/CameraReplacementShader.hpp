#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"

// A camera that draws everything with one shader, looking along its own object's direction from
// half its depth range behind its parent; the material and the shaders get that direction and view.
class CameraReplacementShader : public engine::Behaviour, public engine::CameraRenderCallbacks {
public:
    std::string shader;
    engine::Ref<engine::Camera> camera;
    std::shared_ptr<engine::Material> material;

    void OnPreRender() override;

protected:
    void Awake() override;
};
