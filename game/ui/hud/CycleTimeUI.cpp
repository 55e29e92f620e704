/*
 * Show refills the hold and raises the opacity, and Update passes both through HudFade::Step
 * before it writes the clock text and the label's alpha. The opacity lives in forceVisible; the
 * label's colour only receives it.
 */
#include "game/ui/hud/CycleTimeUI.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/core/GameManager.hpp"
#include "game/ui/hud/HudFade.hpp"
#include "game/utils/legacy/MyUtils.hpp"
#include "game/world/WeatherManager.hpp"

float CycleTimeUI::ColorTimerTextAlpha() const {
    return timerText ? timerText->color().a : 0.0f;
}

void CycleTimeUI::SetColorTimerTextAlpha(float alpha) {
    if (!timerText) return;
    // The colour is read, changed and written back whole so that the label keeps its red, green
    // and blue.
    engine::Color color = timerText->color();
    color.a = alpha;
    timerText->SetColor(color);
}

void CycleTimeUI::Show() {
    gameObject().SetActive(true);
    timerHide = delayHide;
    HudFade::Raise(forceVisible, engine::App::Current().time().deltaTime());
}

void CycleTimeUI::Hide() {
    forceVisible = 0.0f;
    SetColorTimerTextAlpha(0.0f);
    gameObject().SetActive(false);
}

void CycleTimeUI::Update() {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    const bool inGame = game && game->gameState() == Torvane::GameState::InGame;
    if (!HudFade::Step(timerHide, forceVisible, engine::App::Current().time().deltaTime(), inGame)) return;
    const WeatherManager* weather = WeatherManager::Instance();
    // Outside play the text is left alone, but the alpha below must still be written, because Step
    // has just set it to 0.
    if (inGame && weather && timerText)
        timerText->SetText(Kestrix::Utils::MyUtils::ConvertToShortTime(weather->cycle));
    SetColorTimerTextAlpha(forceVisible);
}
