#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

// A debug panel listing, every frame, the playing animators of the loaded scenes.
class ui_AnimatorStatesInfo : public engine::Behaviour {
public:
    struct AnimatorInfo {
        int32_t stateHash = 0;
        std::string entityName;
        std::string animatorControllerName;
        std::string stateName;
        float stateLength = 0.0f;
        float stateTime = 0.0f;
        int32_t stateFrame = 0;
        int32_t stateFrames = 0;
        float stateSpeed = 0.0f;
        float animatorSpeed = 0.0f;
    };

    engine::Ref<engine::ui::Text> label;

    // "Active animators: playing / with a controller", then a line per playing animator by state.
    static std::string BuildText();

protected:
    void Update() override { label->SetText(BuildText()); }
};
