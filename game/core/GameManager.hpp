#pragma once

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/tasks/Task.hpp"
#include "game/core/GameState.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

class IntroCutscene;
class MainMenuLookAtPoint;
class WindowPopup;

namespace Torvane {

// Owns the current game state of a world scene and a few flags of the current play: whether the
// game is playing or blocked, which window a state opens, the per-state keys, pause, resume, the
// return to the main menu and the scene's start-up.
class GameManager : public Kestrix::Utils::SimpleSingleton<GameManager> {
public:
    bool IsBlockedSwitchSlot = false;
    bool IsCreativeMode = false;
    bool WasInGame = false;
    bool IsIsland = false;
    engine::Ref<::MainMenuLookAtPoint> MainMenuLookAtPoint;  // the menu camera rig
    engine::Ref<::IntroCutscene> introCutscene;

    static engine::Event<>& StartedNewGame();
    static engine::Event<bool>& GamePauseChanged();
    static engine::Event<GameState>& GameStateSetted();
    static engine::Event<GameState>& GameStateChanged();
    static engine::Event<GameState, GameState>& GameStateChanged2();

    GameState gameState() const { return gameState_; }
    // Stores the state, raises GameStateSetted and switches the control maps; no window opens.
    void SetGameState(GameState state);
    // The effective switch: refused cases, events and the state's window.
    void ChangeState(GameState nextState);

    // Every state but None, MainMenu, DialogWindow, NewGameConfig, SelectSlotSave and Pause.
    static bool IsPlayingState(GameState state);
    bool InGame() const { return IsPlayingState(gameState_); }
    bool IsBlockedGame() const { return gameState_ != GameState::InGame; }
    bool IsInfinityResources() const;
    bool CanOpenBuildingMenu() const;
    bool CanInteract() const;
    bool IsCreativeModeUnlocked() const;
    void NotifyAll_StartedGame();

    void PhotoModeOnEnterMode() { ChangeState(GameState::PhotoMode); }
    void PhotoModeOnExitMode() { ChangeState(GameState::InGame); }

    // Saves, puts the player's controls away and opens the pause window.
    void PauseGame();
    // Puts the player back into play.
    void ResumeGame();
    void GoShop();
    // Leaves play for the main menu, saving the world from a playing state.
    void DropToMainMenu();
    // The raft scene's start-up: the main menu over the loaded raft, or a new game's intro.
    engine::Task<> Init();

    // Shared steps of putting the local player into play after an intro or a trip.
    void SetMenuCameraRigEnabled(bool enabled);
    // Controls on, InGame, the HUD, the sharks and the weather.
    void StartPlayingLocalPlayer(bool connectingLineOff);
    // The tutorial resumes or starts for the world.
    void StartTutorialForPlay();
    // The hotbar reset, the recipe windows refreshed and the start announced.
    void FinishStartPlaying();

protected:
    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OpenWindowOf(GameState state);
    void HandleKeys();
    void OpenBuildingMenu();
    void EndIntro();

    GameState gameState_ = GameState::None;
};

}  // namespace Torvane
