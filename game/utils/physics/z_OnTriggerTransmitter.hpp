#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/utils/physics/i_TriggerReceiver.hpp"

// Forwards the beginning and end of its object's trigger contacts to `target`; without a
// target it forwards nothing.
class z_OnTriggerTransmitter : public engine::Behaviour {
public:
    engine::Ref<engine::Component> targetComponent;  // the component behind `target`, so its death shows
    i_TriggerReceiver* target = nullptr;

    // The editor's reset: with no target, the first receiver on this object or the nearest parent.
    void Reset();
    void SetTarget(engine::Component& component);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    i_TriggerReceiver* LiveTarget() const { return targetComponent ? target : nullptr; }
};
