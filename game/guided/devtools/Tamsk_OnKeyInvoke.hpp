#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/input/KeyCode.hpp"

// After each frame's updates, its key flips `isActive` and raises the matching event.
class Tamsk_OnKeyInvoke : public engine::Behaviour {
public:
    engine::KeyCode key = engine::KeyCode::None;
    bool isActive = false;
    engine::Event<> DoOn;
    engine::Event<> DoOff;

protected:
    void LateUpdate() override;
};
