#include "game/guided/IntroCutsceneManager.hpp"

#include "engine/storage/Preferences.hpp"

namespace {
constexpr const char* kFromCutsceneKey = "FromCutscene";
}

bool IntroCutsceneManager::FromCutscene() {
    return engine::CurrentPreferences().GetInt(kFromCutsceneKey, 0) == 1;
}

void IntroCutsceneManager::SetFromCutscene(bool fromCutscene) {
    engine::CurrentPreferences().SetInt(kFromCutsceneKey, fromCutscene ? 1 : 0);
}
