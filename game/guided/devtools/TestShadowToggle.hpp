#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine::ui {
class Toggle;
}

// A toggle for the engine's shadows: all kinds or none.
class TestShadowToggle : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Toggle> toggle;

protected:
    void Awake() override;
    void OnDestroy() override;
};
