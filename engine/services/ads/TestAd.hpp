#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace engine::services::ads {

// How the local test ad is answered once its countdown has run: paid, skipped, failed, nothing to
// show at all, or left to the player.
enum class TestAdAnswer { Reward, Skip, Fail, None, Player };
// What became of one shown test ad.
enum class TestAdOutcome { Rewarded, Closed, Failed };

using TestAdDone = std::function<void(TestAdOutcome)>;

// The text of --ads: "reward", "skip", "fail" or "none".
std::optional<TestAdAnswer> ParseTestAdAnswer(std::string_view text);

// The one stand-in for every ad network, per app: how its ads are answered and the screen that
// shows them. Without a screen the answer comes on the next frame.
struct TestAdSettings {
    TestAdAnswer answer = TestAdAnswer::Reward;
    std::function<void(TestAdDone)> screen;

    static TestAdSettings& Get();
    bool HasAds() const { return answer != TestAdAnswer::None; }
};

// Shows the test ad; `done` is called once, on a later frame.
void ShowTestAd(TestAdDone done);

}  // namespace engine::services::ads
