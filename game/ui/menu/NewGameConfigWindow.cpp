/*
 * Keeps a survival and a creative preset, lets the controls edit whichever one creativeSelected
 * picks, and starts a world from it. Dropdown changes pass through OnDropdownChanged, which uses
 * the table from Dropdowns() to turn entry numbers into stored option values; UpdateViewValues
 * applies the same table in the other direction. Button_Play copies the chosen preset into the
 * SaveLoadManager before either start path, because PlayCreative takes its options from there. The
 * invite and copy buttons set NeedConnect, and Button_Play then makes the connection.
 */
#include "game/ui/menu/NewGameConfigWindow.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/text/Localization.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/scenes/SceneController.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/menu/OnlineInvites.hpp"
#include "game/ui/slots/SlotSounds.hpp"
#include "game/utils/events/z_GameEventManager.hpp"
#include "game/world/PropsController.hpp"
#include "game/world/TransportManager.hpp"
#include "game/world/WeatherManager.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;
using Torvane::UI::Slots::PlayUiClick;

// Reached through AppStatic instead of a window member, so the request can be made before any
// window exists; the next OnOpen consumes it.
struct NewGameFlags {
    bool skipAndAutoStart = false;
};

// The option field is a template argument, so both lambdas capture nothing and convert to the
// plain function pointers in DropdownSpec. The casts let options of different enum types share one
// int32_t interface.
template <class E, E GameConfig::*Member>
NewGameConfigWindow::DropdownSpec Spec(const char* group, std::vector<std::string> entries, int32_t offset) {
    return {group, std::move(entries), offset,
            [](const GameConfig& config) { return static_cast<int32_t>(config.*Member); },
            [](GameConfig& config, int32_t value) { config.*Member = static_cast<E>(value); }};
}

}  // namespace

namespace Torvane::UI::Windows {

void GameModeChangeButton::SetSelected(bool isSelected) {
    if (selected) selected->SetActive(isSelected);
    if (normal) normal->SetActive(!isSelected);
    if (label) label->SetColor(isSelected ? selectedColor : normalColor);
}

// The button does not highlight itself: the window calls SetSelected on both tabs once it accepts
// the mode, so a refused change to creative leaves the highlight where it was.
void GameModeChangeButton::ChangeMode() {
    PlayUiClick();
    if (NewGameConfigWindow) NewGameConfigWindow->OnChangeMode(GameType);
}

}  // namespace Torvane::UI::Windows

const std::array<NewGameConfigWindow::DropdownSpec, NewGameConfigWindow::kDropdownCount>&
NewGameConfigWindow::Dropdowns() {
    // The rows must stay in the order of DropdownIndex, since that index picks both the row and
    // the control. Entry order matters as well, because position plus offset is the stored value:
    // "Often" rain is entry 1 with offset 1 and stores 2, while "Normal" shark behavior is entry 2
    // with offset 0 and stores 2.
    static const std::array<DropdownSpec, kDropdownCount> kSpecs = {
        Spec<::WeatherCloudness, &GameConfig::WeatherCloudness>(
            "WeatherCloudness", {"OnlySunny", "MoreSunny", "Normal", "MoreRainy", "OnlyRainy"}, 1),
        Spec<::WeatherRain, &GameConfig::WeatherRain>("WeatherRain",
                                                      {"Always", "Often", "Normal", "Rare", "Off"}, 1),
        Spec<::WeatherThunder, &GameConfig::WeatherThunder>("WeatherThunder", {"Always", "Normal", "Off"}, 1),
        Spec<::WeatherSnow, &GameConfig::WeatherSnow>("WeatherSnow", {"Always", "Normal", "Off"}, 1),
        Spec<::DayCycle, &GameConfig::DayCycle>("DayCycle", {"All", "OnlyDay", "OnlyNight"}, 1),
        Spec<::StartingResources, &GameConfig::StartingResources>("StartingResources",
                                                                  {"Normal", "FastStart", "Infinity"}, 1),
        Spec<::SharkBehavior, &GameConfig::SharkBehavior>(
            "SharkBehavior", {"None", "Aggressive", "Normal", "RarelyAttacks", "Harmless"}, 0),
        Spec<::FloatingResources, &GameConfig::FloatingResources>("FloatingResources",
                                                                  {"None", "Much", "Normal", "Rare"}, 0),
        Spec<::SpeedGrowing, &GameConfig::SpeedGrowing>("SpeedGrowing",
                                                        {"Instantly", "Fast", "Normal", "Slow"}, 1),
        Spec<::DamageItemType, &GameConfig::DamageItemType>("DamageItem",
                                                            {"None", "Weak", "Normal", "Strong"}, 0),
    };
    return kSpecs;
}

bool NewGameConfigWindow::skipAndAutoStart() {
    return engine::AppStatic<NewGameFlags>::Get().skipAndAutoStart;
}

void NewGameConfigWindow::SetSkipAndAutoStart(bool value) {
    engine::AppStatic<NewGameFlags>::Get().skipAndAutoStart = value;
}

void NewGameConfigWindow::Awake() {
    // Registered with this window as owner, which is what OnDestroy uses to remove it; otherwise a
    // language change would call into a destroyed window.
    engine::Localization::Current().languageChanged().Subscribe(
        [this](engine::Localization&) { FillDropdowns(); }, this);
    WindowPopup::Awake();
    // The entries have to exist before SetGameType below selects values among them.
    FillDropdowns();
    for (size_t i = 0; i < kDropdownCount; ++i)
        if (dropdowns[i])
            dropdowns[i]->onValueChanged().Subscribe([this, i](int entry) { OnDropdownChanged(i, entry); },
                                                     this);
    SetGameType(GameType::Survival);
}

void NewGameConfigWindow::OnDestroy() {
    engine::Localization::Current().languageChanged().UnsubscribeOwner(this);
}

void NewGameConfigWindow::FillDropdowns() {
    const engine::Localization& texts = engine::Localization::Current();
    for (size_t i = 0; i < kDropdownCount; ++i) {
        if (!dropdowns[i]) continue;
        std::vector<std::string> shown;
        // Each text key joins group and entry name, for example
        // "CreativeSettings/WeatherRain/Often", so renaming an entry in the table also changes the
        // key that is looked up.
        for (const std::string& entry : Dropdowns()[i].entries)
            shown.push_back(
                texts.GetText("CreativeSettings/" + std::string(Dropdowns()[i].group) + "/" + entry));
        dropdowns[i]->ClearOptions();
        dropdowns[i]->AddOptions(shown);
    }
}

void NewGameConfigWindow::OnOpen() {
    WindowPopup::OnOpen();
    // The request from SelectCreativeMode holds for one opening and selects creative directly,
    // without the unlock check made in OnChangeMode. With no request, the mode chosen last stays
    // selected.
    if (_isCreativeModeDefaulSelected) {
        _isCreativeModeDefaulSelected = false;
        creativeSelected = true;
        if (creativeButton) creativeButton->SetSelected(true);
        if (survivalButton) survivalButton->SetSelected(false);
    }
    UpdateViewValues(CurrentGameConfig());
    // Cleared before the automatic start below, because Button_Play reads it; a connection request
    // from an earlier opening does not carry over.
    NeedConnect = false;
    if (skipAndAutoStart()) {
        // Cleared before playing, so that the next opening shows the options again instead of
        // starting another world.
        SetSkipAndAutoStart(false);
        Button_Play();
    }
}

void NewGameConfigWindow::OnChangeMode(GameType gameType) {
    const GameManager* game = GameManager::Instance();
    // A missing GameManager counts as creative being locked. The purchase branch returns before
    // SetGameType, so the preset and the tabs keep their current mode.
    if (gameType == GameType::Creative && !(game && game->IsCreativeModeUnlocked())) {
        if (BaseUIManager* ui = BaseUIManager::Instance()) OpenIfPresent(ui->BuyCreativeModeWindow);
        return;
    }
    SetGameType(gameType);
}

void NewGameConfigWindow::SetGameType(GameType gameType) {
    // Any other game type leaves the selection alone and merely refreshes the controls.
    if (gameType == GameType::Creative || gameType == GameType::Survival) {
        creativeSelected = gameType == GameType::Creative;
        if (creativeButton) creativeButton->SetSelected(creativeSelected);
        if (survivalButton) survivalButton->SetSelected(!creativeSelected);
    }
    UpdateViewValues(CurrentGameConfig());
}

void NewGameConfigWindow::UpdateViewValues(const GameConfig& viewConfig) {
    // Reverses the mapping of OnDropdownChanged: a stored 3 with offset 1 shows entry 2. Setting
    // the value silently matters, since a change event would write to the preset again and apply
    // the weather exclusions while the view is still being filled.
    for (size_t i = 0; i < kDropdownCount; ++i)
        if (dropdowns[i])
            dropdowns[i]->SetValueWithoutNotify(Dropdowns()[i].get(viewConfig) - Dropdowns()[i].offset);
    if (friendlyFire) friendlyFire->SetOption(viewConfig.FriendlyFire, false);
    if (hungryThirstToggle) hungryThirstToggle->SetOption(viewConfig.HungryThirst, false);
    if (unlockAllLevels) unlockAllLevels->SetOption(viewConfig.UnlockAllLevels, false);
    if (creativeConfigContainer) {
        // Survival still shows the creative options, but dimmed to 0.3 and not editable.
        creativeConfigContainer->SetInteractable(viewConfig.IsCreativeMode);
        creativeConfigContainer->SetAlpha(viewConfig.IsCreativeMode ? 1.0f : 0.3f);
    }
}

// With a control present, the change goes through it, so the screen and the preset move together
// and its event stores the value. Without one, the store step is called directly, so the
// exclusions hold even in a layout that lacks the dropdown.
void NewGameConfigWindow::SetDropdown(size_t dropdown, int32_t entry) {
    if (dropdowns[dropdown]) {
        dropdowns[dropdown]->SetValue(entry);
    } else {
        OnDropdownChanged(dropdown, entry);
    }
}

// Snow cannot be combined with rain or thunder, so turning one side on switches the other off.
// Choosing "Normal" snow (entry 1) stores 2, then sets thunder to entry 2, stored as 3, and rain
// to entry 4, stored as 5. The entry must be a valid index into the dropdown's entries.
void NewGameConfigWindow::OnDropdownChanged(size_t dropdown, int32_t entry) {
    const DropdownSpec& spec = Dropdowns()[dropdown];
    spec.set(CurrentGameConfig(), entry + spec.offset);
    const auto entryOf = [](size_t which, const char* name) {
        const auto& entries = Dropdowns()[which].entries;
        return static_cast<int32_t>(std::find(entries.begin(), entries.end(), name) - entries.begin());
    };
    const bool off = Dropdowns()[dropdown].entries[static_cast<size_t>(entry)] == "Off";
    // Switching something off excludes nothing. This return also ends the recursion: the "Off"
    // values set below come back into this method and stop here.
    if (off) return;
    switch (dropdown) {
        case kWeatherRain:
        case kWeatherThunder:
            SetDropdown(kWeatherSnow, entryOf(kWeatherSnow, "Off"));
            break;
        case kWeatherSnow:
            SetDropdown(kWeatherThunder, entryOf(kWeatherThunder, "Off"));
            SetDropdown(kWeatherRain, entryOf(kWeatherRain, "Off"));
            break;
        default:
            break;
    }
}

void NewGameConfigWindow::Button_Play() {
    if (z_GameEventManager* events = z_GameEventManager::Instance())
        events->Raise(z_GameEventId::StartNewGame);
    PlayUiClick();
    CloseWindow();
    // A copy, so the code below works on fixed options whatever happens to the preset afterwards.
    const GameConfig options = CurrentGameConfig();
    SaveLoadManager* save = SaveLoadManager::Instance();
    if (save) {
        save->SavingData.gameConfig = options;
        save->GameConfig = options;
        save->ClearAllSavePlayerData();
    }
    // The slot becomes current before either start path runs, for survival and creative alike.
    SaveLoadManager::SetSlotSave(selectedSlot);
    if (options.IsCreativeMode) {
        PlayCreative(selectedSlot).Forget();
    } else if (Torvane::SceneController* scenes = Torvane::SceneController::Instance()) {
        scenes->StartNewGameCutscene();
    }
    if (NeedConnect) LobbyController::Connect("");
}

// Replaces whatever world is loaded with a fresh creative one and saves it into the slot. The
// game, save and player managers are required and checked before anything is changed; the other
// managers are optional, and their steps are skipped when absent.
engine::Task<> NewGameConfigWindow::PlayCreative(int32_t slot) {
    GameManager* game = GameManager::Instance();
    SaveLoadManager* save = SaveLoadManager::Instance();
    TutorialManager* tutorial = TutorialManager::Instance();
    PlayerSpawner* spawner = PlayerSpawner::Instance();
    if (!game || !save || !spawner) {
        engine::LogError("A creative world needs the game, save and player managers");
        co_return;
    }
    game->IsCreativeMode = true;
    game->SetMenuCameraRigEnabled(false);
    game->ChangeState(GameState::InGame);
    game->WasInGame = true;
    if (tutorial) tutorial->ToggleTutorialLimitFloor(false);
    save->DespawnAllBuildings();
    // Taken from GameConfig, which Button_Play has filled, and written back after ResetSave so
    // that the reset save data carries the chosen options.
    const GameConfig options = save->GameConfig;
    save->SavingData.ResetSave();
    save->SavingData.gameConfig = options;
    // The slot's old save goes before the new floor is built; SaveAll further down then writes the
    // new world.
    SaveLoadManager::DeleteSaveSlot(slot);
    save->CreateFloorIfNeed();
    if (tutorial) {
        tutorial->TutorSkip();
        tutorial->ToggleTutorialLimitFloor(false);
    }
    // Spawning comes before the Player::Instance() lookup, and the player's load is awaited so
    // that props, weather and play start after it has finished.
    spawner->Spawn();
    if (Player* player = Player::Instance()) co_await save->OnPlayerSpawnAsync(*player);
    if (PropsController* props = PropsController::Instance()) props->LoadGameConfig(options, true);
    if (WeatherManager* weather = WeatherManager::Instance()) {
        weather->ResetWeather();
        weather->StartNewGameWith(options);
        weather->pause = false;
    }
    game->StartPlayingLocalPlayer(true);
    if (BaseUIManager* ui = BaseUIManager::Instance()) ui->SetCreateModeEnabled(true);
    save->SaveAll(false, false);
    game->FinishStartPlaying();
    ZudiDuveziviz::ReportStartNewGame_Creative();
    if (TransportManager* transports = TransportManager::Instance()) transports->OnContinueSaveGame();
}

void NewGameConfigWindow::Button_CopyGameID() {
    // Records that the player wants this world online; the connection waits for Button_Play, since
    // the new world has not been started yet.
    NeedConnect = true;
    PlayUiClick();
    CopyGameId().Forget();
}

engine::Task<> NewGameConfigWindow::CopyGameId() {
    // The room is announced under the name derived from the selected slot, the same slot the
    // copied id is made for.
    LobbyController::NewGameIsOnline(LobbyController::GetRoomName(selectedSlot));
    co_await Torvane::UI::CopyInviteId(selectedSlot);
}

void NewGameConfigWindow::Button_Invite() {
    NeedConnect = true;
    PlayUiClick();
    ShareInvite().Forget();
}

engine::Task<> NewGameConfigWindow::ShareInvite() {
    // One room name serves both the online announcement and the shared link, so guests are sent to
    // the room that was announced.
    const std::string room = LobbyController::GetRoomName(selectedSlot);
    LobbyController::NewGameIsOnline(room);
    co_await Torvane::UI::ShareRoomInvite(room);
}

void NewGameConfigWindow::Button_Close() {
    PlayUiClick();
    CloseWindow();
    if (GameManager* game = GameManager::Instance()) game->ChangeState(GameState::SelectSlotSave);
}
