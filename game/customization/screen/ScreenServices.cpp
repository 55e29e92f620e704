/*
 * Wraps the game's input, sound, state and localization singletons so that screen code can call
 * them without checking whether they exist. When a singleton is absent, queries return false, null
 * or None and actions do nothing.
 */
#include "game/customization/screen/ScreenServices.hpp"

#include <chrono>

#include "engine/text/Localization.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/sound/AudioManager.hpp"

namespace customization_screen {

using Torvane::InputSystem::InputController;

bool IsGamepadInput() {
    const InputController* input = InputController::Instance();
    return input && input->IsGamepadInput();
}

// The controller may itself return no player, so null does not prove that input comes from
// elsewhere.
const engine::InputPlayer* GamepadPlayer() {
    const InputController* input = InputController::Instance();
    return input && input->IsGamepadInput() ? input->Player() : nullptr;
}

void PlayUiClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIClick();
}

void PlaySound(const std::string& eventPath) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(std::string_view(eventPath));
}

void SetGameState(Torvane::GameState state) {
    if (Torvane::GameManager* manager = Torvane::GameManager::Instance()) manager->SetGameState(state);
}

Torvane::GameState CurrentGameState() {
    const Torvane::GameManager* manager = Torvane::GameManager::Instance();
    return manager ? manager->gameState() : Torvane::GameState::None;
}

// An empty key gives an empty text without asking the localization.
std::string Localized(const std::string& key) {
    return key.empty() ? std::string() : engine::Localization::Current().GetText(key);
}

int64_t NowUnixSeconds() {
    // The cast drops the fraction: 10.9 seconds after the epoch gives 10.
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace customization_screen

namespace customization_screen {

// Not the plain opposite of IsGamepadInput: without a controller both are false.
bool IsPointerInput() {
    const Torvane::InputSystem::InputController* input = Torvane::InputSystem::InputController::Instance();
    return input && !input->IsGamepadInput();
}

}  // namespace customization_screen
