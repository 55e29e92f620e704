#pragma once

#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/timeline/PlayableDirector.hpp"

// The raft scene's intro after the new-game cutscene; its end signal hands over to play.
class IntroCutscene : public engine::Behaviour {
public:
    engine::Ref<engine::PlayableDirector> cutscene;

    // Runs `beforePlay`, shows the intro and plays it; `onEnd` runs at its end signal.
    void Play(const std::function<void()>& beforePlay, std::function<void()> onEnd);
    // The timeline's end signal: runs `onEnd` once and deactivates the timeline's object.
    void OnEndIntroSignal();

private:
    std::function<void()> onEnd_;
};
