/*
 * Installs a replacement shader on the camera at creation, then before each render refreshes the
 * view data that shaders read. The material gets the viewing direction, the object is placed
 * behind its parent, and the combined camera matrix is published globally.
 */
#include "game/world/scene/CameraReplacementShader.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/CameraOverrides.hpp"
#include "engine/render/Shader.hpp"

void CameraReplacementShader::Awake() {
    if (camera) engine::CameraOverrides::Of(*camera).SetReplacementShader(shader, "");
}

void CameraReplacementShader::OnPreRender() {
    const engine::Vector3 forward = transform().forward();
    if (material) {
        const engine::Vector4 speed = material->GetVector("_Speed");
        // Only x, y and z carry the direction; w is read first and written back, so the value set
        // on the material survives.
        material->SetVector("_Speed", engine::Vector4{forward.x, forward.y, forward.z, speed.w});
    }
    if (!camera) return;
    // With planes at 1 and 101 the object sits 50 units behind its parent, which puts the parent
    // midway through the depth range.
    if (const engine::Transform* parent = transform().parent())
        transform().SetPosition(parent->position() -
                                forward * ((camera->farClipPlane() - camera->nearClipPlane()) / 2.0f));
    engine::Shader::SetGlobalMatrix("worldToCam", camera->projectionMatrix() * camera->worldToCameraMatrix());
}
