/*
 * ShowName sets the text and starts a short hold; Update turns the hold into the label's
 * visibility while in play and counts it down.
 */
#include "game/ui/hud/ChestNameUIText.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/core/GameManager.hpp"

namespace {

void SetLabelShown(const engine::Ref<engine::ui::Text>& label, bool shown) {
    if (label) label->gameObject().SetActive(shown);
}

}  // namespace

void ChestNameUIText::ShowName(const std::string& name) {
    if (timerText) timerText->SetText(name);
    hideAfter = kShowSeconds;
    SetLabelShown(timerText, true);
}

void ChestNameUIText::Hide() {
    SetLabelShown(timerText, false);
}

void ChestNameUIText::Update() {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    const bool inGame = game && game->gameState() == Torvane::GameState::InGame;
    // Visibility is decided before the countdown, so a hold that runs out in this frame hides the
    // label on the next Update.
    SetLabelShown(timerText, inGame && hideAfter > 0.0f);
    if (hideAfter > 0.0f) hideAfter -= engine::App::Current().time().deltaTime();
}
