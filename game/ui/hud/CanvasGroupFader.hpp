#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/CanvasGroup.hpp"

// A HUD panel that fades like the time of day (the smelter's recipes).
class CanvasGroupFader : public engine::Behaviour {
public:
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    float _delayHide = 5.0f;
    float _timerHide = 0.0f;
    float _forceVisible = 0.0f;

    float CanvasGroupAlpha() const;
    void SetCanvasGroupAlpha(float alpha);

    void Show();
    void Hide();

protected:
    void Update() override;
};
