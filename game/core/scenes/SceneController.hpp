#pragma once

#include <memory>
#include <string>

#include "engine/core/AsyncOperation.hpp"
#include "engine/core/Event.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/utils/singletons/Singleton.hpp"
#include "game/world/IslandLoadResultCode.hpp"

namespace Torvane {

// Moves the application between its scenes, always through a preload scene and behind the loading
// screen; kept across scene loads so that its sequences outlive the loads they cause.
class SceneController : public Utils::Singleton<SceneController> {
public:
    SceneController() { doNotDestroyOnLoad = true; }

    static constexpr const char* SurvivalPreloadSceneName = "MainScenePreload_Mobile";
    static constexpr const char* SurvivalSceneName = "Survival_Mobile";
    static constexpr const char* IslandPreloadSceneName = "IslandPreload_Mobile";
    static constexpr const char* IslandSceneName = "Island_Mobile";
    static constexpr const char* CutsceneName = "Cut_Scene_Mobile";

    // Raised with the scene's name when a move has finished (and early on a failed island load).
    static engine::Event<const std::string&>& OnSceneChanged();

    // Boot scene to raft; the caller runs it.
    engine::Routine LoadSurvivalSceneFromLoading();
    // Intro cutscene scene to raft after a disconnection; the caller runs it.
    engine::Routine LoadSurvivalScene();
    // Raft to the intro cutscene of a new survival game.
    void StartNewGameCutscene() { StartRoutine(StartNewGameCutsceneCor()); }
    // Intro cutscene to raft.
    void LoadSurvivalFromCutScene() { StartRoutine(LoadSurvivalFromCutSceneCor()); }
    // Raft to island; the island manager runs it.
    engine::Routine LoadIslandScene();
    // Island to raft, with the room.
    void LoadDovoScene() { StartRoutine(LoadDovoSceneCor()); }
    // Island to raft, alone.
    void ForceIslandToSurvival() { StartRoutine(ForceIslandToSurvivalCor()); }
    // A failed island load back to the raft.
    engine::Routine FailedLoad(IslandLoadResultCode code);

    engine::Routine StartNewGameCutsceneCor();
    engine::Routine LoadSurvivalFromCutSceneCor();
    engine::Routine LoadDovoSceneCor();
    engine::Routine ForceIslandToSurvivalCor();
};

}  // namespace Torvane
