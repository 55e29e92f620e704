/*
 * Replaces the camera system's axis getter with a static function, so no pointer to this component
 * is handed over.
 */
#include "game/core/input/labels/CrossplatformInputCameraBridge.hpp"

#include "engine/camera/VirtualCamera.hpp"
#include "engine/input/VirtualInput.hpp"

void CrossplatformInputCameraBridge::Initialize() {
    engine::CameraAxisInput::Current().getAxis = &GetAxis;
}

float CrossplatformInputCameraBridge::GetAxis(std::string_view axisname) {
    return engine::VirtualInput::Current().GetAxis(axisname);
}
