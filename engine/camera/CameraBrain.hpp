#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

namespace engine {

class VirtualCamera;

// Sits on the real camera's object. After the frame's LateUpdate it makes the best virtual camera
// live, raises the switch event when that changes, and moves its object and its camera's far clip
// to the live camera's state.
class CameraBrain : public Behaviour {
public:
    VirtualCamera* activeVirtualCamera() const { return active_.get(); }
    // (new live camera, previous one or null).
    Event<VirtualCamera*, VirtualCamera*>& cameraActivated() { return cameraActivated_; }

    // The brain of the app's main camera, or null.
    static CameraBrain* main();
    // Picks the live camera and applies it; the frame loop calls it after LateUpdate.
    void ManualUpdate();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<VirtualCamera> active_;
    Event<VirtualCamera*, VirtualCamera*> cameraActivated_;
    uint64_t subscription_ = 0;
};

}  // namespace engine
