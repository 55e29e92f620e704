#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

// The HUD's time of day: fades in while shown every frame, holds `delayHide` seconds after the
// last show, then fades out; any state but play hides it at once.
class CycleTimeUI : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> timerText;
    float delayHide = 5.0f;
    float timerHide = 0.0f;
    float forceVisible = 0.0f;  // the label's opacity, 0 to 1

    float ColorTimerTextAlpha() const;
    void SetColorTimerTextAlpha(float alpha);

    void Show();
    void Hide();

protected:
    void Update() override;
};
