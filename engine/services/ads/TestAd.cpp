#include "engine/services/ads/TestAd.hpp"

#include <utility>

#include "engine/core/App.hpp"
#include "engine/tasks/Task.hpp"

namespace engine::services::ads {
namespace {

TestAdOutcome OutcomeOf(TestAdAnswer answer) {
    switch (answer) {
        case TestAdAnswer::Reward:
            return TestAdOutcome::Rewarded;
        case TestAdAnswer::Fail:
            return TestAdOutcome::Failed;
        // Skip lands here, as do None and, when no screen is set, Player.
        default:
            return TestAdOutcome::Closed;
    }
}

Task<> AnswerNextFrame(TestAdDone done, TestAdOutcome outcome) {
    co_await WaitForNextFrame();
    done(outcome);
}

}  // namespace

// Matches exactly, case included; Player has no text and cannot be chosen this way.
std::optional<TestAdAnswer> ParseTestAdAnswer(std::string_view text) {
    if (text == "reward") return TestAdAnswer::Reward;
    if (text == "skip") return TestAdAnswer::Skip;
    if (text == "fail") return TestAdAnswer::Fail;
    if (text == "none") return TestAdAnswer::None;
    return std::nullopt;
}

TestAdSettings& TestAdSettings::Get() {
    return AppStatic<TestAdSettings>::Get();
}

void ShowTestAd(TestAdDone done) {
    const TestAdSettings& settings = TestAdSettings::Get();
    // The configured answer is not passed to the screen. Without one, it is turned into an outcome
    // now, so a later change of settings does not affect this ad.
    if (settings.screen)
        settings.screen(std::move(done));
    else
        AnswerNextFrame(std::move(done), OutcomeOf(settings.answer)).Forget();
}

}  // namespace engine::services::ads
