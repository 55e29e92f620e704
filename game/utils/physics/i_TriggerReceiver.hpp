#pragma once

#include "engine/physics/Collider.hpp"

// Receives the trigger contacts that a transmitter forwards from a child object.
class i_TriggerReceiver {
public:
    virtual void OnTriggerEnter(engine::Collider& other) = 0;
    virtual void OnTriggerExit(engine::Collider& other) = 0;

protected:
    ~i_TriggerReceiver() = default;
};
