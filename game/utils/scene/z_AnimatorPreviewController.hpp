#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/input/KeyCode.hpp"

// Steps an animator through its states and frames from keys and editor buttons: the previous
// key steps back, the next key forward, the replay key plays the current state again.
class z_AnimatorPreviewController : public engine::Behaviour {
public:
    void PrevState() { StepState(-1); }
    void NextState() { StepState(1); }
    void ReplayState();
    void StopState();
    void OnSpeedChanged();
    // Poses the current state at `frame`, kept within the state's frames, and stops playback.
    void SetFrame(int32_t frame);
    void FirstFrame() { SetFrame(0); }
    void PrevFrame() { SetFrame(currentFrame - 1); }
    void NextFrame() { SetFrame(currentFrame + 1); }
    void LastFrame() { SetFrame(totalFrames); }
    std::string TitleState() const { return "State - " + stateName; }
    std::string TitleFrames() const {
        return "Frame - " + std::to_string(currentFrame) + " / " + std::to_string(totalFrames);
    }

    engine::Ref<engine::Animator> animator;
    bool controlStatesFromKeyboard = false;
    int32_t currentFrame = 0;
    int32_t index = 0;
    engine::KeyCode nextAnimationKey = engine::KeyCode::F7;
    engine::KeyCode prevAnimationKey = engine::KeyCode::F5;
    engine::KeyCode replyAnimationKey = engine::KeyCode::F6;
    float speed = 1.0f;
    int32_t layer = 0;
    std::string stateName;
    int32_t totalFrames = 0;
    // The controller's state names as the editor lists them; empty in a running game, where
    // stepping then does nothing.
    std::vector<std::string> statesNames;

protected:
    void Update() override;

private:
    void StepState(int step);
};
