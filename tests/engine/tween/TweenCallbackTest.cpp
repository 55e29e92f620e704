/*
 * Checks which callbacks a tween fires, and in which order, for the different ways it can end.
 * Each table row sets up the same 0.5 s move, ends it in the way the row names, and lists the
 * expected log. Completion comes before the kill, and a kill that skips completion reports just
 * itself.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::Tween;

enum class Ending { Natural, Complete, KillCompleting, Kill };

struct CallbackCase {
    const char* name;
    bool autoKill;
    Ending ending;
    bool killAfterwards;
    std::vector<std::string> expected;
};

// GoogleTest picks this overload up by argument type, so a failure prints the case name instead of
// raw bytes.
void PrintTo(const CallbackCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenCallbackTest : public testing_support::AppTest,
                          public testing::WithParamInterface<CallbackCase> {};

TEST_P(TweenCallbackTest, CompletionAndKillRunInTheRightOrder) {
    const CallbackCase& c = GetParam();
    engine::Transform& transform = engine::SceneObject::Create("moved").transform();
    std::vector<std::string> calls;
    Tween tween = engine::DOMoveX(transform, 10.0f, 0.5f);
    tween.SetAutoKill(c.autoKill).OnComplete([&] { calls.push_back("complete"); }).OnKill([&] {
        calls.push_back("kill");
    });
    // One frame lets the tween get under way, so the endings below act on a running tween rather
    // than one that never started.
    app().Step();

    switch (c.ending) {
        case Ending::Natural:
            app().Step(30);
            break;
        case Ending::Complete:
            tween.Complete();
            break;
        case Ending::KillCompleting:
            tween.Kill(true);
            break;
        case Ending::Kill:
            tween.Kill(false);
            break;
    }
    // A plain kill leaves the object wherever it was, so the end position holds just for the other
    // three endings.
    if (c.ending != Ending::Kill) {
        EXPECT_FLOAT_EQ(transform.position().x, 10.0f);
    }
    if (c.killAfterwards) tween.Kill();
    EXPECT_EQ(calls, c.expected);
    // The handle stays active only when auto-kill is off and nothing killed the tween.
    // KeptComplete is such a case, with one "complete" and no "kill".
    EXPECT_EQ(tween.IsActive(), !c.autoKill && !c.killAfterwards && c.ending != Ending::Kill &&
                                    c.ending != Ending::KillCompleting);
}

// The last argument turns a row's name into the test's suffix, so names must be unique and made of
// characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Rules, TweenCallbackTest,
    testing::Values(CallbackCase{"AutoKilledNaturalEnd", true, Ending::Natural, false, {"complete", "kill"}},
                    CallbackCase{"AutoKilledComplete", true, Ending::Complete, false, {"complete", "kill"}},
                    CallbackCase{"KeptNaturalEnd", false, Ending::Natural, false, {"complete"}},
                    CallbackCase{"KeptComplete", false, Ending::Complete, false, {"complete"}},
                    CallbackCase{"KeptThenKilled", false, Ending::Natural, true, {"complete", "kill"}},
                    CallbackCase{
                        "KillCompleting", false, Ending::KillCompleting, false, {"complete", "kill"}},
                    CallbackCase{"KillWithoutCompleting", true, Ending::Kill, false, {"kill"}}),
    [](const testing::TestParamInfo<CallbackCase>& info) { return std::string(info.param.name); });

}  // namespace
