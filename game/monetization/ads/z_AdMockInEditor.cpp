/*
 * Show resets the state and keeps the callback, Update runs the countdown by frame time, and the
 * buttons and the automatic answer all end in Hide, which closes the panel and passes the outcome
 * on. The automatic reward and skip answers raise the buttons' own click events, so they work
 * through the handlers that BindButtons subscribes. BindButtons therefore has to run before the
 * first Show.
 */
#include "game/monetization/ads/z_AdMockInEditor.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"

using engine::services::ads::TestAdAnswer;
using engine::services::ads::TestAdOutcome;
using engine::services::ads::TestAdSettings;

void z_AdMockInEditor::BindButtons() {
    if (noRewardButton)
        noRewardButton->onClick().Subscribe(
            [this] {
                rewarded = false;
                Hide(TestAdOutcome::Closed);
            },
            this);
    if (yesRewardButton)
        yesRewardButton->onClick().Subscribe(
            [this] {
                // Set before Hide, so whoever hears the outcome or sees the panel close already
                // reads the final value.
                rewarded = true;
                Hide(TestAdOutcome::Rewarded);
            },
            this);
}

void z_AdMockInEditor::Show(engine::services::ads::TestAdDone done) {
    done_ = std::move(done);
    rewarded = false;
    answered_ = false;
    left_ = countdownSeconds;
    if (yesRewardButton) yesRewardButton->gameObject().SetActive(false);
    gameObject().SetActive(true);
    DrawCountdown();
}

void z_AdMockInEditor::Update() {
    if (answered_) return;
    left_ = std::max(0.0f, left_ - engine::App::Current().time().deltaTime());
    DrawCountdown();
    if (left_ > 0.0f) return;
    answered_ = true;
    if (yesRewardButton) yesRewardButton->gameObject().SetActive(true);
    switch (TestAdSettings::Get().answer) {
        case TestAdAnswer::Reward:
            if (yesRewardButton) yesRewardButton->onClick().Raise();
            break;
        case TestAdAnswer::Skip:
        case TestAdAnswer::None:
            if (noRewardButton) noRewardButton->onClick().Raise();
            break;
        case TestAdAnswer::Fail:
            Hide(TestAdOutcome::Failed);
            break;
        case TestAdAnswer::Player:
            break;
    }
}

void z_AdMockInEditor::Hide(TestAdOutcome outcome) {
    if (!isShowing()) return;
    gameObject().SetActive(false);
    // The callback is moved out before it runs, so it is called at most once and may itself call
    // Show with a new one.
    if (auto done = std::exchange(done_, {})) done(outcome);
}

void z_AdMockInEditor::DrawCountdown() const {
    // Rounds up: 4.2 s left reads 5, 0.3 s reads 1, and 0 clears the text.
    if (countdownText)
        countdownText->SetText(left_ > 0.0f ? std::to_string(static_cast<int>(std::ceil(left_))) : "");
}
