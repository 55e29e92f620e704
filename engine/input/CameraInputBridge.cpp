/*
 * Feeds the virtual cameras' axis reads from Input, scaling mouse motion on the way. The callback
 * that Install sets looks up the current bridge on each read, so a sensitivity set later takes
 * effect without installing again.
 */
#include "engine/input/CameraInputBridge.hpp"

#include "engine/camera/VirtualCamera.hpp"
#include "engine/core/App.hpp"
#include "engine/input/Input.hpp"

namespace engine {

CameraInputBridge& CameraInputBridge::Current() {
    return AppStatic<CameraInputBridge>::Get();
}

bool CameraInputBridge::IsAbsoluteAxis(std::string_view axisName) {
    return axisName == "Mouse X" || axisName == "Mouse Y";
}

float CameraInputBridge::GetAxis(std::string_view axisName) const {
    const float value = Input::GetAxis(axisName);
    return IsAbsoluteAxis(axisName) ? value * absoluteAxisSensitivity_ : value;
}

void CameraInputBridge::Install() {
    CameraAxisInput::Current().getAxis = [](std::string_view axisName) {
        return CameraInputBridge::Current().GetAxis(axisName);
    };
}

}  // namespace engine
