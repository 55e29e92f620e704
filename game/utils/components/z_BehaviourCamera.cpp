/*
 * Defines the camera's cached getter by hand, in a source file that includes no rigid body header.
 */
#include "engine/render/Camera.hpp"
#include "game/utils/components/z_Behaviour.hpp"

const engine::Ref<engine::Camera>& z_Behaviour::_camera() {
    return __camera.Get(*this);
}
