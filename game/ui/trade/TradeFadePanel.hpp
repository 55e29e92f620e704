#pragma once

#include "engine/core/App.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/core/GameManager.hpp"
#include "game/ui/hud/HudFade.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

// A HUD panel that stays while it is asked for every frame: each ask holds it for `delayHide`
// seconds and raises its opacity, which falls away after the hold. Leaving play hides it at once.
template <class T>
class TradeFadePanel : public Kestrix::Utils::SimpleSingleton<T> {
public:
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    float delayHide = 1.0f;
    float timerHide = 0.0f;
    float forceVisible = 0.0f;

    float Alpha() const { return canvasGroup ? canvasGroup->alpha() : 0.0f; }

    void Hide() {
        forceVisible = 0.0f;
        SetAlpha(0.0f);
        OnHidden();
        this->gameObject().SetActive(false);
    }

protected:
    // The visibility part of an ask.
    void ShowPanel() {
        this->gameObject().SetActive(true);
        timerHide = delayHide;
        HudFade::Raise(forceVisible, engine::App::Current().time().deltaTime());
    }
    // Both the hold and the opacity have run out.
    virtual void OnFadedOut() {}
    virtual void OnHidden() {}

    void Update() override {
        const Torvane::GameManager* game = Torvane::GameManager::Instance();
        const bool inGame = game && game->gameState() == Torvane::GameState::InGame;
        if (!HudFade::Step(timerHide, forceVisible, engine::App::Current().time().deltaTime(), inGame)) {
            OnFadedOut();
            return;
        }
        if (!inGame) return Hide();
        SetAlpha(forceVisible);
    }

private:
    void SetAlpha(float alpha) {
        if (canvasGroup) canvasGroup->SetAlpha(alpha);
    }
};
