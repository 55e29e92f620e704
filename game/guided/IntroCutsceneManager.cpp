/*
 * Tracks how far the intro cutscene has come and hands over to the survival scene when it ends.
 * `Start` puts input into the cutscene state and hides the crosshair, stages then only rise, and a
 * latch lets the load through once. The from-cutscene flag lives in the engine preferences, not in
 * the instance, so it can be read and written without a manager.
 */
#include "game/guided/IntroCutsceneManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/storage/Preferences.hpp"
#include "game/core/GameState.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/scenes/SceneController.hpp"

namespace {
constexpr const char* kFromCutsceneKey = "FromCutscene";
}

bool IntroCutsceneManager::FromCutscene() {
    // A key that was never written reads as 0, so the answer is false.
    return engine::CurrentPreferences().GetInt(kFromCutsceneKey, 0) == 1;
}

void IntroCutsceneManager::SetFromCutscene(bool fromCutscene) {
    engine::CurrentPreferences().SetInt(kFromCutsceneKey, fromCutscene ? 1 : 0);
}

void IntroCutsceneManager::Start() {
    if (auto* input = Torvane::InputSystem::InputController::Instance())
        input->OnChangeGameState(Torvane::GameState::InGameCutscene);
    SetShown(crosshair, false);
}

void IntroCutsceneManager::SetStage(CutsceneStage stage) {
    if (stage > currentStage) currentStage = stage;
}

void IntroCutsceneManager::OnEndCutscene() {
    // The skip and the timeline's end may both arrive: the raft loads once.
    if (ended_) return;
    Torvane::SceneController* scenes = Torvane::SceneController::Instance();
    if (!scenes) {
        engine::LogError("The intro cutscene ended without a scene controller to leave it", this);
        return;
    }
    // Latched only once a controller is found, so a call that failed for lack of one can be
    // repeated; latched before the load, so a nested call returns early.
    ended_ = true;
    scenes->LoadSurvivalFromCutScene();
}

void IntroCutsceneManager::SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
