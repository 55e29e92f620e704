/*
 * Switches photo mode on and off and turns key presses and button clicks into events that other
 * systems answer. Entry has two steps: preparing sets the tools and the player layer, then
 * activating flips the switch and raises the enter event. `Update` polls the input each frame and
 * calls the same button methods the interface can use. The events are held apart from the
 * instance, so a listener can subscribe before a `PhotoMode` exists.
 */
#include "game/guided/PhotoMode.hpp"

#include "engine/core/AppStatics.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/guided/photo/PhotoModeWindow.hpp"
#include "game/player/Player.hpp"
#include "game/ui/slots/SlotSounds.hpp"

namespace {

struct PhotoModeEvents {
    engine::Event<> enterMode;
    engine::Event<> exitMode;
    engine::Event<PhotoModeProperty> propertiesChanged;
    engine::Event<bool> buttonScreenshotPressed;
};

PhotoModeEvents& Events() {
    return engine::AppStatic<PhotoModeEvents>::Get();
}

// Without a game manager the state reads `None`, which refuses entry and keeps `Update` from
// handling any tool, capture or cancel input.
Torvane::GameState CurrentState() {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    return game ? game->gameState() : Torvane::GameState::None;
}

}  // namespace

engine::Event<>& PhotoMode::EnterMode() {
    return Events().enterMode;
}

engine::Event<>& PhotoMode::ExitMode() {
    return Events().exitMode;
}

engine::Event<PhotoModeProperty>& PhotoMode::PropertiesChanged() {
    return Events().propertiesChanged;
}

engine::Event<bool>& PhotoMode::ButtonScreenshotPressed() {
    return Events().buttonScreenshotPressed;
}

bool PhotoMode::CanEnterPhotoMode() const {
    return !_active && CurrentState() == Torvane::GameState::InGame;
}

// `ActivatePhotoMode` ignores a repeated call but `PreparePhotoMode` does not: calling this while
// the mode is on would still bring back the tools and the player layer, undoing `OnlyPhotoView`.
void PhotoMode::EnterPhotoMode() {
    PreparePhotoMode();
    ActivatePhotoMode();
}

void PhotoMode::PreparePhotoMode() {
    if (_photoModeWindow) {
        _photoModeWindow->SetCanUseTools(true);
        const Player* player = Player::Instance();
        // With no local player the pose button is off.
        _photoModeWindow->SetCanChangePose(player && player->CanChangePosePhotoMode());
    }
    _includePlayerLayerPhoto = true;
}

// Follow this with `ActivatePhotoMode`, not `EnterPhotoMode`, whose preparation would set both
// values back.
void PhotoMode::OnlyPhotoView() {
    if (_photoModeWindow) _photoModeWindow->SetCanUseTools(false);
    _includePlayerLayerPhoto = false;
}

void PhotoMode::ActivatePhotoMode() {
    if (_active) return;
    // The flag changes before the event, so listeners that ask `IsActive` see the new state and a
    // nested call does nothing. `Button_ClosePhotoMode` keeps the same order.
    _active = true;
    EnterMode().Raise();
}

void PhotoMode::Button_ClosePhotoMode() {
    if (!_active) return;
    _active = false;
    ExitMode().Raise();
}

void PhotoMode::RaiseWithClick(PhotoModeProperty property) {
    Torvane::UI::Slots::PlayUiClick();
    PropertiesChanged().Raise(property);
}

void PhotoMode::Button_NextPlayerPose() {
    RaiseWithClick(PhotoModeProperty::HumanPose);
}

void PhotoMode::Button_NextWeather() {
    RaiseWithClick(PhotoModeProperty::Weather);
}

void PhotoMode::Button_NextDayCycle() {
    RaiseWithClick(PhotoModeProperty::DayCycle);
}

void PhotoMode::Button_ChangeCamera() {
    RaiseWithClick(PhotoModeProperty::Camera);
}

void PhotoMode::Button_TakeScreenshot() {
    Torvane::UI::Slots::PlayUiClick();
    // The value goes out with the event because closing does not reset it; it stays as it is until
    // the next `PreparePhotoMode` or `OnlyPhotoView`.
    ButtonScreenshotPressed().Raise(_includePlayerLayerPhoto);
    // A picture framed for a shared raft ends the framing; it reaches the share window outside
    // `PhotoMode`, and the captured-picture window leaves it alone.
    if (!_includePlayerLayerPhoto) Button_ClosePhotoMode();
}

void PhotoMode::Update() {
    const auto* hub = Torvane::InputSystem::InputController::Instance();
    if (!hub) return;
    const Torvane::InputSystem::InputControllerModel& input = hub->Input();
    // Preparation comes first, so listeners of `EnterMode` already find the tools and the player
    // layer set.
    if (input.photoModeOpenDown && CanEnterPhotoMode()) {
        PreparePhotoMode();
        ActivatePhotoMode();
    }
    // Both must agree: `_active` is this class's own switch, while the state belongs to the game
    // manager. Until that state reads `PhotoMode`, the keys below are ignored.
    if (!_active || CurrentState() != Torvane::GameState::PhotoMode) return;
    // Without a window, or in the framing view, the tool keys do nothing, while capture and cancel
    // below still work.
    if (_photoModeWindow && _photoModeWindow->CanUseTools()) {
        // The pose permission is checked here because `Button_NextPlayerPose` raises its event
        // unconditionally.
        if (input.photoModeChangePoseDown && _photoModeWindow->CanChangePose()) Button_NextPlayerPose();
        if (input.photoModeChangeWeatherDown) Button_NextWeather();
        if (input.photoModeChangeDayCycleDown) Button_NextDayCycle();
        if (input.photoModeChangeCamera) Button_ChangeCamera();
        if (input.photoModeLookAtCamera) RaiseWithClick(PhotoModeProperty::LookAtCamera);
    }
    // In the framing view a capture already closes the mode; a cancel in the same frame then finds
    // `_active` false, so `ExitMode` is raised once.
    if (input.photoModeTakeCaptureDown) Button_TakeScreenshot();
    // The escape key's release, which the game manager, updated first, leaves alone in this state.
    if (input.cancelActionDown || input.escapeUp) Button_ClosePhotoMode();
}
