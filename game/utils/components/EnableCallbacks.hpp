#pragma once

#include <optional>

#include "engine/core/Component.hpp"
#include "game/utils/components/EditorEvent.hpp"

// Fires its event, when it has one, each time it is enabled.
class OnEnableCallback : public engine::Behaviour {
public:
    std::optional<EditorEvent> onEnable;

protected:
    void OnEnable() override {
        if (onEnable) onEnable->Invoke();
    }
};

// Fires its event, when it has one, each time it is disabled.
class OnDisableCallBack : public engine::Behaviour {
public:
    std::optional<EditorEvent> onDisable;

protected:
    void OnDisable() override {
        if (onDisable) onDisable->Invoke();
    }
};
