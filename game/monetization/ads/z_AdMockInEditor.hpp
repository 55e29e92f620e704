#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/services/ads/TestAd.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

// The on-screen test ad: a panel with a countdown, a close button from the start that earns
// nothing and a reward button once the countdown has run. The app's answer setting presses one
// of them when the countdown ends; a window player presses them.
class z_AdMockInEditor : public engine::Behaviour {
public:
    bool rewarded = false;
    engine::Ref<engine::ui::Button> noRewardButton;
    engine::Ref<engine::ui::Button> yesRewardButton;
    engine::Ref<engine::ui::Text> countdownText;
    float countdownSeconds = 5.0f;

    // Subscribes the two buttons; called once the panel is built.
    void BindButtons();
    // Opens the panel; `done` hears how it was left.
    void Show(engine::services::ads::TestAdDone done = {});
    bool isShowing() const { return gameObject().activeSelf(); }

protected:
    void Update() override;

private:
    void Hide(engine::services::ads::TestAdOutcome outcome);
    void DrawCountdown() const;

    float left_ = 0.0f;
    bool answered_ = false;
    engine::services::ads::TestAdDone done_;
};
