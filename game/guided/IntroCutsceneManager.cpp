#include "game/guided/IntroCutsceneManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/storage/Preferences.hpp"
#include "game/core/scenes/SceneController.hpp"

namespace {
constexpr const char* kFromCutsceneKey = "FromCutscene";
}

bool IntroCutsceneManager::FromCutscene() {
    return engine::CurrentPreferences().GetInt(kFromCutsceneKey, 0) == 1;
}

void IntroCutsceneManager::SetFromCutscene(bool fromCutscene) {
    engine::CurrentPreferences().SetInt(kFromCutsceneKey, fromCutscene ? 1 : 0);
}

void IntroCutsceneManager::OnEndCutscene() {
    Torvane::SceneController* scenes = Torvane::SceneController::Instance();
    if (!scenes) {
        engine::LogError("The intro cutscene ended without a scene controller to leave it", this);
        return;
    }
    scenes->LoadSurvivalFromCutScene();
}
