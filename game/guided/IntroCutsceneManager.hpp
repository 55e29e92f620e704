#pragma once

#include "engine/core/Object.hpp"
#include "engine/timeline/PlayableDirector.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

// The intro cutscene scene's manager.
class IntroCutsceneManager : public Kestrix::Utils::SimpleSingleton<IntroCutsceneManager> {
public:
    engine::Ref<engine::PlayableDirector> cutsceneTimeline;

    // A new survival game has just left the intro scene: the engine preference "FromCutscene".
    static bool FromCutscene();
    static void SetFromCutscene(bool fromCutscene);

    // The cutscene's end: leaves it for the raft scene.
    void OnEndCutscene();
};
