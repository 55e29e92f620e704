#pragma once

#include <string_view>

namespace engine {

// The mapping layer's feed of look axes to the virtual cameras. The mouse's motion axes ("Mouse X",
// "Mouse Y") are absolute, a distance moved in the frame rather than a stick's position, and reach
// the cameras scaled by the absolute-axis sensitivity; every other axis reaches them unchanged.
class CameraInputBridge {
public:
    static CameraInputBridge& Current();

    float absoluteAxisSensitivity() const { return absoluteAxisSensitivity_; }
    void SetAbsoluteAxisSensitivity(float sensitivity) { absoluteAxisSensitivity_ = sensitivity; }

    static bool IsAbsoluteAxis(std::string_view axisName);
    // The device axis of that name as the cameras are to see it.
    float GetAxis(std::string_view axisName) const;
    // Makes the virtual cameras read their axes through this bridge.
    void Install();

private:
    float absoluteAxisSensitivity_ = 1.0f;
};

}  // namespace engine
