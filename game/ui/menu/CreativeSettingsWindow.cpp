/*
 * Edits a creative world's options on a private copy. Opening the window copies the save manager's
 * options into currentGameConfig, the dropdowns and switches change that copy, and saving writes
 * it back, applies it to the running world and sends it through the player's RPC channel. Closing
 * writes nothing back and the next opening overwrites the copy, which is how edits are dropped.
 * ApplyGameConfig reads the save manager and not the window, so the options have to be stored
 * before it runs.
 */
#include "game/ui/menu/CreativeSettingsWindow.hpp"

#include "engine/text/Localization.hpp"
#include "game/core/GameManager.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/slots/SlotSounds.hpp"
#include "game/world/EnemyManager.hpp"
#include "game/world/PropsController.hpp"
#include "game/world/Shark.hpp"
#include "game/world/WeatherManager.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;

constexpr int32_t kUnlockedLevel = 25;

void ChangeState(GameState state) {
    if (GameManager* game = GameManager::Instance()) game->ChangeState(state);
}

}  // namespace

void CreativeSettingsWindow::SetWorldOptions(SaveLoadManager& save, const GameConfig& options) {
    // Both places have to be written together: the first is what ApplyGameConfig and OnOpen read,
    // the second belongs to the save data.
    save.GameConfig = options.ShallowCopy();
    save.SavingData.gameConfig = options.ShallowCopy();
}

void CreativeSettingsWindow::Awake() {
    // The entry texts are localized strings copied into the dropdowns, so a language change has to
    // fill them again.
    engine::Localization::Current().languageChanged().Subscribe(
        [this](engine::Localization&) { GameConfigDropdowns::Fill(dropdowns); }, this);
    WindowPopup::Awake();
    GameConfigDropdowns::Fill(dropdowns);
    // The index is captured by value because the handlers outlive the loop; Store needs it to find
    // the dropdown's row in the table.
    for (size_t i = 0; i < dropdowns.size(); ++i)
        if (dropdowns[i])
            dropdowns[i]->onValueChanged().Subscribe(
                [this, i](int entry) { GameConfigDropdowns::Store(dropdowns, currentGameConfig, i, entry); },
                this);
}

void CreativeSettingsWindow::OnDestroy() {
    // The localization object does not belong to this window, and its handler captures this, so it
    // must be removed before the window is gone.
    engine::Localization::Current().languageChanged().UnsubscribeOwner(this);
}

void CreativeSettingsWindow::OnOpen() {
    WindowPopup::OnOpen();
    if (defaultSelectable) defaultSelectable->Select();
    const SaveLoadManager* save = SaveLoadManager::Instance();
    // Taken afresh on every opening, which discards edits left from a closed window. Without a
    // save manager the window starts from default options.
    currentGameConfig = save ? save->GameConfig.ShallowCopy() : GameConfig{};
    UpdateViewValues(currentGameConfig);
}

void CreativeSettingsWindow::UpdateViewValues(const GameConfig& viewConfig) {
    GameConfigDropdowns::Show(dropdowns, viewConfig);
    if (hungryThirstToggle) hungryThirstToggle->SetOption(viewConfig.HungryThirst, false);
    if (unlockAllLevels) unlockAllLevels->SetOption(viewConfig.UnlockAllLevels, false);
}

void CreativeSettingsWindow::Button_Close() {
    Torvane::UI::Slots::PlayUiClick();
    CloseWindow();
    ChangeState(GameState::InGame);
}

void CreativeSettingsWindow::Button_SaveSettings() {
    Torvane::UI::Slots::PlayUiClick();
    CloseWindow();
    SaveLoadManager* save = SaveLoadManager::Instance();
    // Has to come before ApplyGameConfig, which fetches the options from the save manager again.
    if (save) SetWorldOptions(*save, currentGameConfig);
    ChangeState(GameState::InGame);
    ApplyGameConfig();
    if (WeatherManager* weather = WeatherManager::Instance()) weather->SetPause(false);
    Player* player = Player::Instance();
    AdditionalRPCs* channel = player ? player->AdditionalRPCs.get() : nullptr;
    // Sends the stored options; without a save manager nothing was stored, and nothing is sent.
    if (channel && save) channel->SendCreativeGameConfig(save->GameConfig);
}

void CreativeSettingsWindow::ApplyGameConfig() {
    const SaveLoadManager* save = SaveLoadManager::Instance();
    if (!save) return;
    // A local copy, so that all the steps below work from the same options even if one of them
    // changes the save manager's.
    const GameConfig options = save->GameConfig;
    if (PropsController* props = PropsController::Instance()) props->LoadGameConfig(options, true);
    if (Player* player = Player::Instance(); player && player->Stats) {
        if (options.HungryThirst)
            player->Stats->EnableHungerThirst();
        else
            player->Stats->DisableHungerThirst();
        // Acts only when the option is on; switching it off leaves the player's level where it is.
        if (options.UnlockAllLevels) player->Stats->SetPlayerLevel(kUnlockedLevel, false);
    }
    if (WeatherManager* weather = WeatherManager::Instance()) {
        weather->ResetWeather();
        weather->StartNewGameWith(options);
    }
    if (BaseUIManager* ui = BaseUIManager::Instance()) {
        if (ui->CharacterStatsUI) ui->CharacterStatsUI->UpdateView(options);
        if (ui->BottomPanelWindow) ui->BottomPanelWindow->Reset();
        // The crafting and building windows sync with the player's level, so they come after the
        // SetPlayerLevel call above.
        if (ui->CraftingWindow) ui->CraftingWindow->SyncLevelPlayerDependency();
        if (ui->BuildingWindow) ui->BuildingWindow->SyncLevelPlayerDependency();
    }
    // Comes before the loop, so that a shark brought back here can also receive the new behaviour.
    if (EnemyManager* enemies = EnemyManager::Instance()) enemies->ResurrectShark();
    EnemyManager::ForEachSharkDo([&options](Shark& shark) {
        shark.LoadGameConfig(options.SharkBehavior);
        shark.ResetAttackDovoTimer();
        shark.Init(true);
    });
}
