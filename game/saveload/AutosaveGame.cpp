/*
 * Saves the world from two triggers: a play-time count in Update and the level-change event. Awake
 * loads the interval and the switch, and the settings window's event replaces them while the
 * component is enabled. Both triggers end in SaveWorld, which does nothing without a save manager.
 */
#include "game/saveload/AutosaveGame.hpp"

#include "engine/core/App.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/core/settings/SettingsWindow.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/saveload/SaveLoadManager.hpp"

namespace Torvane {
namespace {

void SaveWorld() {
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->SaveAll(true, true);
}

}  // namespace

void AutosaveGame::Awake() {
    _timer = 0.0f;
    // Stands in when there is no settings manager; it must live as long as the reference below,
    // which may bind to it.
    const z_GameSettingsData defaults;
    SettingsGameManager* settings = SettingsGameManager::Instance();
    const z_GameSettingsData& record = settings ? settings->model() : defaults;
    _timerAutoSave = record.autoSaveTimer;
    _autoSaveEnable = record.autoSaveEnable;
}

void AutosaveGame::OnEnable() {
    SettingsWindow::AutoSaveChanged().Subscribe(this, &AutosaveGame::SettingsWindowOnAutoSaveChanged);
    CharacterStats::PlayerLevelChanged().Subscribe(this, &AutosaveGame::OnPlayerLevelChanged);
}

void AutosaveGame::OnDisable() {
    SettingsWindow::AutoSaveChanged().Unsubscribe(this, &AutosaveGame::SettingsWindowOnAutoSaveChanged);
    CharacterStats::PlayerLevelChanged().Unsubscribe(this, &AutosaveGame::OnPlayerLevelChanged);
}

void AutosaveGame::SettingsWindowOnAutoSaveChanged(bool value, float autoSaveTimer) {
    _autoSaveEnable = value;
    _timerAutoSave = autoSaveTimer;
    if (value) _timer = 0.0f;
}

void AutosaveGame::OnPlayerLevelChanged(int32_t /*level*/) {
    // The timed autosave's switch is not consulted, and the count runs on unchanged after this
    // save.
    if (_autosaveOnLevelUp) SaveWorld();
}

void AutosaveGame::Update() {
    const GameManager* manager = GameManager::Instance();
    if (!_autoSaveEnable || !manager || manager->IsIsland || !manager->InGame()) return;
    _timer += engine::App::Current().time().deltaTime();
    // Reaching the interval exactly is enough: with 300, a count of 300 saves. The excess is
    // dropped by the reset.
    if (_timerAutoSave > _timer) return;
    _timer = 0.0f;
    SaveWorld();
}

}  // namespace Torvane
