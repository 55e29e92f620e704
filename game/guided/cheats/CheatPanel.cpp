/*
 * Mirrors the weather, the time scale and the local player's statistics onto sliders, toggles and
 * labels, and writes the user's changes back to the same objects. Enabling the panel switches the
 * game to the state `CheatPanel`, frees the cursor and fills the controls; after that each Update
 * reads the live values again. Managers and statistics are looked up anew on each call, and an
 * absent one turns its part into a no-op. Button_Close takes back the cursor and state changes
 * made on enabling.
 */
#include "game/guided/cheats/CheatPanel.hpp"

#include <algorithm>
#include <charconv>
#include <exception>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Waits.hpp"
#include "engine/text/TextFormat.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/core/GameManager.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/player/Player.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/player/stats/PlayerLevels.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BuildingWindow.hpp"
#include "game/ui/CraftingWindow.hpp"
#include "game/ui/CursorManager.hpp"
#include "game/world/WeatherManager.hpp"

namespace {

// The shortest text that reads back as the same value.
std::string Shortest(float value) {
    // Without a precision argument to_chars gives the shortest form that round-trips, so 0.1f
    // becomes `0.1` where std::to_string would give `0.100000`. It writes no terminating null,
    // hence the string is built from the pointer range; 32 characters are more than a float needs
    // in this form.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

// Null when there is no local player or the player has no statistics. The player keeps ownership,
// so callers use the pointer at once and do not store it.
CharacterStats* LocalStats() {
    Player* local = Player::Instance();
    return local && local->Stats ? local->Stats.get() : nullptr;
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetSlider(const engine::Ref<engine::ui::Slider>& slider, float value) {
    if (slider) slider->SetValue(value);
}

}  // namespace

void CheatPanel::OnEnable() {
    if (Torvane::GameManager* game = Torvane::GameManager::Instance())
        game->ChangeState(Torvane::GameState::CheatPanel);
    if (CursorManager* cursor = CursorManager::Instance()) cursor->SetCursorLock(false);
    if (WeatherManager* weather = WeatherManager::Instance()) {
        if (cycleSlider) cycleSlider->SetValue(weather->cycle);
        if (cloundessSlider) cloundessSlider->SetValue(weather->cloudiness);
    }
    if (timeScleSlider) timeScleSlider->SetValue(engine::CurrentTime().timeScale());
    if (ZudiDuveziviz* analytics = ZudiDuveziviz::Instance(); analytics && isNewUserToggle)
        isNewUserToggle->SetIsOnWithoutNotify(analytics->IsNewUser());
    // Set without notifying because OnChangePlayer_Level does more than copy a number: it also
    // zeroes the experience and reports a statistic, which merely opening the panel must not
    // cause.
    if (const CharacterStats* stats = LocalStats(); stats && levelPlayerSlider)
        levelPlayerSlider->SetValueWithoutNotify(static_cast<float>(stats->lvl));
    StartRoutine(FocusDefault());
}

engine::Routine CheatPanel::FocusDefault() {
    // The reference is tested only after the one-frame wait, so a control that went away in
    // between is not touched.
    co_await engine::WaitForNextFrame();
    if (!_defaultSelectable) co_return;
    _defaultSelectable->Select();
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->SetSelectedGameObject(&_defaultSelectable->gameObject());
}

void CheatPanel::Button_Close() {
    gameObject().SetActive(false);
    if (CursorManager* cursor = CursorManager::Instance()) cursor->RestoreCursorState();
    // The state returns to InGame only if it is still the panel's own; one set by something else
    // in the meantime is kept.
    if (Torvane::GameManager* game = Torvane::GameManager::Instance();
        game && game->gameState() == Torvane::GameState::CheatPanel)
        game->ChangeState(Torvane::GameState::InGame);
}

void CheatPanel::Update() {
    try {
        // The weather comes first and the player second, so an exception in the weather half also
        // skips the player's controls for this frame. The next Update starts again from the top.
        Refresh();
    } catch (const std::exception&) {
        // A control missing from the scene leaves the rest of this frame's refresh undone.
    }
}

void CheatPanel::Refresh() {
    if (WeatherManager* weather = WeatherManager::Instance()) {
        SetText(rainDate, weather->rain
                              ? engine::FormatText("{0}:00 - {1}:00", std::to_string(weather->rainStart),
                                                   std::to_string(weather->rainEnd))
                              : "Дождя не будет листай дальше день");
        // Both toggles follow the weather without notifying, so displaying the state does not
        // count as a user's change.
        if (rainToggle) rainToggle->SetIsOnWithoutNotify(weather->rain);
        if (rainyToggle) rainyToggle->SetIsOnWithoutNotify(weather->rainy);
        SetText(daysLivesText, "Дней прожито " + std::to_string(weather->DaysLive()));
        SetText(cycleText, Shortest(weather->cycle));
        SetText(timeScaleText, Shortest(engine::CurrentTime().timeScale()));
        SetText(cloudnessText, Shortest(weather->cloudiness));
        SetSlider(cloundessSlider, weather->cloudiness);
        SetSlider(cycleSlider, weather->cycle);
        SetSlider(timeScleSlider, engine::CurrentTime().timeScale());
    }
    if (const CharacterStats* stats = LocalStats()) {
        SetSlider(healthPlayerSlider, stats->currentHealth);
        SetSlider(hungryPlayerSlider, stats->currentFood);
        SetSlider(thirstPlayerSlider, stats->currentWater);
        SetText(levelPlayerText, "Уровень (" + std::to_string(stats->lvl) + ")");
        // The slider is compared by its whole part: at 7.4 it counts as 7 and stays put for level
        // 7, while level 8 moves it to 8.
        if (levelPlayerSlider && static_cast<int32_t>(levelPlayerSlider->value()) != stats->lvl)
            levelPlayerSlider->SetValue(static_cast<float>(stats->lvl));
    }
}

void CheatPanel::OnChangeCycle(float value) {
    if (WeatherManager* weather = WeatherManager::Instance()) weather->cycle = value;
}

void CheatPanel::OnChangeTimeScale(float value) {
    engine::CurrentTime().SetTimeScale(value);
}

void CheatPanel::OnChangeCloudness(float value) {
    if (WeatherManager* weather = WeatherManager::Instance()) weather->cloudiness = value;
}

void CheatPanel::OnChangePlayer_Health(float value) {
    if (CharacterStats* stats = LocalStats()) stats->currentHealth = value;
}

void CheatPanel::OnChangePlayer_Hungry(float value) {
    if (CharacterStats* stats = LocalStats()) stats->currentFood = value;
}

void CheatPanel::OnChangePlayer_Thirst(float value) {
    if (CharacterStats* stats = LocalStats()) stats->currentWater = value;
}

void CheatPanel::OnChangePlayer_Level(float value) {
    CharacterStats* stats = LocalStats();
    if (!stats) return;
    // The fraction is dropped and the top is capped: 7.8 gives level 7, and a value above
    // MAX_LEVEL gives MAX_LEVEL. Everything below uses this number, not the raw slider value.
    const int32_t level = std::min(static_cast<int32_t>(value), CharacterStats::MAX_LEVEL);
    stats->SetPlayerLevel(level, true);
    StatsManager::UpdateStat(StatisticsId::LevelReached, level);
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->CharacterStatsUI) ui->CharacterStatsUI->TriggerLevelFull();
    stats->barIsFull = true;
    stats->currentExp = 0.0f;
    // The threshold is looked up for the capped level; without the table the former expToLvl
    // stays.
    if (stats->playerLevelsData)
        stats->expToLvl = static_cast<float>(stats->playerLevelsData->GetExpToLevel(level));
    // The receipts are updated last, once the new level is in place.
    if (ui && ui->BuildingWindow) ui->BuildingWindow->UpdateBuildingReceipt();
    if (ui && ui->CraftingWindow) ui->CraftingWindow->UpdateCraftingReceipt();
}

void CheatPanel::OnChangeToggle_IsNewUser(bool value) {
    ZudiDuveziviz* analytics = ZudiDuveziviz::Instance();
    if (!analytics) return;
    analytics->SetNewUser(value);
    // The toggle shows what the analytics object reports back, not the requested value. Not
    // notifying keeps this write from calling the handler again.
    if (isNewUserToggle) isNewUserToggle->SetIsOnWithoutNotify(analytics->IsNewUser());
}
