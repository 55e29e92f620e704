/*
 * Show restarts the hold and raises the stored opacity a little per call, so the panel fades in
 * only while Show is repeated. Update lets HudFade::Step age both values, then writes the opacity
 * to the canvas group.
 */
#include "game/ui/hud/CanvasGroupFader.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/core/GameManager.hpp"
#include "game/ui/hud/HudFade.hpp"

float CanvasGroupFader::CanvasGroupAlpha() const {
    return _canvasGroup ? _canvasGroup->alpha() : 0.0f;
}

void CanvasGroupFader::SetCanvasGroupAlpha(float alpha) {
    if (_canvasGroup) _canvasGroup->SetAlpha(alpha);
}

void CanvasGroupFader::Show() {
    gameObject().SetActive(true);
    _timerHide = _delayHide;
    HudFade::Raise(_forceVisible, engine::App::Current().time().deltaTime());
}

void CanvasGroupFader::Hide() {
    // Without this reset the next Show would resume at the old opacity instead of fading in from
    // 0.
    _forceVisible = 0.0f;
    SetCanvasGroupAlpha(0.0f);
    gameObject().SetActive(false);
}

void CanvasGroupFader::Update() {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    const bool inGame = game && game->gameState() == Torvane::GameState::InGame;
    if (!HudFade::Step(_timerHide, _forceVisible, engine::App::Current().time().deltaTime(), inGame)) return;
    SetCanvasGroupAlpha(_forceVisible);
}
