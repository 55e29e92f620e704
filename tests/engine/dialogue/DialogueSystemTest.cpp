/*
 * Exercises the dialogue system with conversations built in code, from registration to the record
 * of each run. A test registers functions and variables, adds a conversation, starts it by title,
 * then compares the lines said, the functions called and the errors logged. Lines are not shown to
 * a player here, so a start runs the whole conversation before it returns. Functions must be
 * registered before the start, because a conversation naming an unknown one is refused.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/dialogue/DialogueSystem.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::Conversation;
using engine::DialogueCompare;
using engine::DialogueCondition;
using engine::DialogueLine;
using engine::DialogueSystem;
using engine::DialogueValue;

// A speaker and a listener, and the dialogue system of the test's app with every function call
// written down.
class DialogueSystemTest : public testing_support::AppTest {
protected:
    // Both speakers are scene objects of the test's app, so the app of the base fixture has to
    // exist before these references are bound.
    DialogueSystemTest()
        : actor_(engine::SceneObject::Create("Actor").transform()),
          conversant_(engine::SceneObject::Create("Conversant").transform()) {}

    DialogueSystem& dialogue() { return DialogueSystem::Current(); }
    // The name is captured by value, since the registered function outlives this call; calls_ then
    // shows the order in which functions really ran.
    void Record(const std::string& name) {
        dialogue().RegisterFunction(name, [this, name] { calls_.push_back(name); });
    }
    bool Start(const std::string& title) { return dialogue().StartConversation(title, actor_, conversant_); }
    // Reads the newest run alone and gives an empty list when nothing has run, so a test can
    // compare it after a refused start too.
    std::vector<std::string> SaidLines() const {
        std::vector<std::string> said;
        if (!DialogueSystem::Current().runs().empty())
            for (const auto& step : DialogueSystem::Current().runs().back().steps) said.push_back(step.text);
        return said;
    }

    engine::Transform& actor_;
    engine::Transform& conversant_;
    std::vector<std::string> calls_;
};

TEST_F(DialogueSystemTest, AConversationByTitleSaysItsLinesAndRunsTheirFunctionsInOrder) {
    Record("Open");
    Record("Close");
    ASSERT_TRUE(dialogue().AddConversation(
        {"Harbour", {{"Hello", {}, "Open"}, {"Nice weather", {}, ""}, {"Bye", {}, "Close"}}}));
    ASSERT_TRUE(dialogue().AddConversation({"Other", {{"Not this one", {}, ""}}}));

    ASSERT_TRUE(Start("Harbour"));

    ASSERT_EQ(dialogue().runs().size(), 1u);
    const engine::DialogueRun& run = dialogue().runs().back();
    EXPECT_EQ(run.title, "Harbour");
    EXPECT_EQ(run.actor.get(), &actor_);
    EXPECT_EQ(run.conversant.get(), &conversant_);
    // The size is asserted first because the indexing below would run past the end of a shorter
    // list.
    ASSERT_EQ(run.steps.size(), 3u);
    EXPECT_EQ(SaidLines(), (std::vector<std::string>{"Hello", "Nice weather", "Bye"}));
    EXPECT_EQ(run.steps[0].function, "Open");
    EXPECT_EQ(run.steps[1].function, "");
    EXPECT_EQ(run.steps[2].function, "Close");
    // The middle line has an empty function name, which counts as no function: it is neither
    // called nor reported as unknown.
    EXPECT_EQ(calls_, (std::vector<std::string>{"Open", "Close"}));
    EXPECT_FALSE(dialogue().IsRunning());
}

// One row of the condition table: the value stored beforehand, the condition on the second line,
// and whether that line should be said.
struct ConditionCase {
    const char* name;
    std::optional<DialogueValue> variable;  // none: never set
    DialogueCondition condition;
    bool said;
};

class DialogueConditionTest : public DialogueSystemTest, public testing::WithParamInterface<ConditionCase> {};

TEST_P(DialogueConditionTest, ALineIsSaidOnlyWhenItsConditionHolds) {
    const ConditionCase& c = GetParam();
    // The value is stored under the name the condition asks for; with no value the variable stays
    // absent, which differs from holding false or 0.
    if (c.variable) dialogue().SetVariable(c.condition.variable, *c.variable);
    // The unconditional first line shows that the conversation ran, so a missing second line can
    // be blamed on its condition alone.
    ASSERT_TRUE(dialogue().AddConversation({"Test", {{"Always", {}, ""}, {"Maybe", {c.condition}, ""}}}));
    ASSERT_TRUE(Start("Test"));
    const std::vector<std::string> expected =
        c.said ? std::vector<std::string>{"Always", "Maybe"} : std::vector<std::string>{"Always"};
    EXPECT_EQ(SaidLines(), expected);
}

// The rows pin three rules. AtLeast includes its bound and Below excludes it: 100 passes AtLeast
// 100 and fails Below 100, while 99 does the reverse. A flag and a number are never equal, so 1
// does not match true. An unset variable fails its condition, even Equal false or Below 100, which
// a default of false or 0 would pass.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogueConditionTest,
    testing::Values(
        ConditionCase{"FlagSet", true, {"Flag", DialogueCompare::Equal, true}, true},
        ConditionCase{"FlagCleared", false, {"Flag", DialogueCompare::Equal, true}, false},
        ConditionCase{"FlagClearedAsked", false, {"Flag", DialogueCompare::Equal, false}, true},
        ConditionCase{"FlagNotEqual", true, {"Flag", DialogueCompare::NotEqual, false}, true},
        ConditionCase{"FlagNeverSet", std::nullopt, {"Flag", DialogueCompare::Equal, false}, false},
        ConditionCase{"NumberAtLeastEqual", 100, {"Money", DialogueCompare::AtLeast, 100}, true},
        ConditionCase{"NumberAtLeastShort", 99, {"Money", DialogueCompare::AtLeast, 100}, false},
        ConditionCase{"NumberBelowShort", 99, {"Money", DialogueCompare::Below, 100}, true},
        ConditionCase{"NumberBelowEqual", 100, {"Money", DialogueCompare::Below, 100}, false},
        ConditionCase{"NumberEqual", 7, {"Money", DialogueCompare::Equal, 7}, true},
        ConditionCase{"NumberNotEqual", 7, {"Money", DialogueCompare::NotEqual, 7}, false},
        ConditionCase{"NumberAgainstFlag", 1, {"Money", DialogueCompare::Equal, true}, false},
        ConditionCase{"FlagAgainstNumber", true, {"Flag", DialogueCompare::Equal, 1}, false},
        ConditionCase{"NumberNeverSet", std::nullopt, {"Money", DialogueCompare::Below, 100}, false}),
    [](const testing::TestParamInfo<ConditionCase>& info) { return std::string(info.param.name); });

TEST_F(DialogueSystemTest, EveryConditionOfALineMustHoldAndEachIsTestedWhenTheLineIsReached) {
    dialogue().SetVariable("Welcome", false);
    dialogue().SetVariable("Money", 150);
    // This function changes the variable that later lines test, which tells testing at each line
    // apart from testing them all at the start.
    dialogue().RegisterFunction("Greet", [this] { dialogue().SetVariable("Welcome", true); });
    const DialogueCondition welcomed{"Welcome", DialogueCompare::Equal, true};
    const DialogueCondition rich{"Money", DialogueCompare::AtLeast, 200};
    ASSERT_TRUE(dialogue().AddConversation({"Visit",
                                            {{"Back again", {welcomed}, ""},
                                             {"Hello", {{"Welcome", DialogueCompare::Equal, false}}, "Greet"},
                                             {"Rich and welcome", {welcomed, rich}, ""},
                                             {"Welcome now", {welcomed}, ""}}}));

    // Welcome starts false, so "Back again" is skipped and "Hello" is said, and its function sets
    // Welcome to true. The third line then fails on money alone, as 150 is below 200, and the last
    // line passes.
    ASSERT_TRUE(Start("Visit"));
    EXPECT_EQ(SaidLines(), (std::vector<std::string>{"Hello", "Welcome now"}));

    // Variables outlive a run: Welcome is still true, so the first line is now said and the
    // greeting skipped.
    ASSERT_TRUE(Start("Visit"));
    EXPECT_EQ(SaidLines(), (std::vector<std::string>{"Back again", "Welcome now"}));
    EXPECT_EQ(dialogue().runs().size(), 2u);
}

TEST_F(DialogueSystemTest, AnUnknownTitleOrFunctionIsLoggedAndRunsNothing) {
    Record("Known");
    ASSERT_TRUE(dialogue().AddConversation(
        {"Broken", {{"First", {}, "Known"}, {"Second", {}, "Missing"}, {"Third", {}, "Known"}}}));

    EXPECT_FALSE(Start("Nobody"));
    EXPECT_TRUE(log().Contains("no conversation \"Nobody\"", engine::LogLevel::Error));
    // The missing function belongs to the second line, yet the first line's function does not run
    // either: names are checked before anything is said.
    EXPECT_FALSE(Start("Broken"));
    EXPECT_TRUE(log().Contains("unknown function \"Missing\"", engine::LogLevel::Error));

    EXPECT_TRUE(calls_.empty());
    EXPECT_TRUE(dialogue().runs().empty());
    EXPECT_FALSE(dialogue().IsRunning());

    // The refusal leaves the conversation in place; registering the name is enough to make the
    // same title start.
    Record("Missing");
    EXPECT_TRUE(Start("Broken"));
    EXPECT_EQ(calls_, (std::vector<std::string>{"Known", "Missing", "Known"}));
}

TEST_F(DialogueSystemTest, AFunctionThatGoesAwayMidRunIsLoggedAndTheRestStillRuns) {
    Record("Later");
    // "Later" exists when the conversation starts and so passes the check there, but is gone when
    // the second line is reached.
    dialogue().RegisterFunction("Leave", [this] { dialogue().UnregisterFunction("Later"); });
    ASSERT_TRUE(dialogue().AddConversation(
        {"Going", {{"One", {}, "Leave"}, {"Two", {}, "Later"}, {"Three", {}, ""}}}));
    ASSERT_TRUE(Start("Going"));
    EXPECT_TRUE(calls_.empty());
    // The line that lost its function is still recorded as said; just the call is dropped.
    EXPECT_EQ(SaidLines(), (std::vector<std::string>{"One", "Two", "Three"}));
    EXPECT_TRUE(log().Contains("lost the function \"Later\"", engine::LogLevel::Error));
}

// One faulty conversation and a piece of the error text that must be logged for it.
struct MalformedCase {
    const char* name;
    Conversation conversation;
    const char* problem;
};

class DialogueMalformedTest : public DialogueSystemTest, public testing::WithParamInterface<MalformedCase> {};

TEST_P(DialogueMalformedTest, AMalformedConversationIsLoggedAndNotAdded) {
    const MalformedCase& c = GetParam();
    EXPECT_FALSE(dialogue().AddConversation(c.conversation));
    EXPECT_TRUE(log().Contains(c.problem, engine::LogLevel::Error)) << c.problem;
    EXPECT_FALSE(dialogue().HasConversation(c.conversation.title));
    // As nothing was stored, starting the title fails like any unknown one and leaves no run
    // behind.
    EXPECT_FALSE(Start(c.conversation.title));
    EXPECT_TRUE(dialogue().runs().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogueMalformedTest,
    testing::Values(MalformedCase{"NoTitle", {"", {{"Hi", {}, ""}}}, "has no title"},
                    MalformedCase{"NoLines", {"Empty", {}}, "has no lines"},
                    MalformedCase{
                        "LineWithoutText", {"Silent", {{"Hi", {}, ""}, {"", {}, ""}}}, "line 1 has no text"},
                    MalformedCase{"UnnamedVariable",
                                  {"Nameless", {{"Hi", {{"", DialogueCompare::Equal, true}}, ""}}},
                                  "without a name"},
                    MalformedCase{"OrderedFlag",
                                  {"Ordered", {{"Hi", {{"Flag", DialogueCompare::AtLeast, true}}, ""}}},
                                  "orders \"Flag\" against a flag"}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

TEST_F(DialogueSystemTest, ASecondConversationUnderATitleIsRefusedAndTheFirstKept) {
    ASSERT_TRUE(dialogue().AddConversation({"Twice", {{"First", {}, ""}}}));
    EXPECT_FALSE(dialogue().AddConversation({"Twice", {{"Second", {}, ""}}}));
    EXPECT_TRUE(log().Contains("\"Twice\" exists already", engine::LogLevel::Error));
    // Running the title shows which version survived, which the return values alone would not.
    ASSERT_TRUE(Start("Twice"));
    EXPECT_EQ(SaidLines(), (std::vector<std::string>{"First"}));
}

TEST_F(DialogueSystemTest, AConversationStartedFromALineIsRefused) {
    // Starts as true so that false can only come from the nested start having run and been
    // refused.
    bool inner = true;
    dialogue().RegisterFunction("Nest", [this, &inner] { inner = Start("Outer"); });
    ASSERT_TRUE(dialogue().AddConversation({"Outer", {{"Go", {}, "Nest"}, {"Done", {}, ""}}}));
    ASSERT_TRUE(Start("Outer"));
    EXPECT_FALSE(inner);
    EXPECT_TRUE(log().Contains("inside a running conversation", engine::LogLevel::Error));
    // The refused start leaves no run of its own and does not disturb the outer one, which goes on
    // to its last line.
    EXPECT_EQ(dialogue().runs().size(), 1u);
    EXPECT_EQ(SaidLines(), (std::vector<std::string>{"Go", "Done"}));
}

TEST_F(DialogueSystemTest, VariablesAnswerOnlyAsTheKindTheyHold) {
    dialogue().SetVariable("Money", 12);
    dialogue().SetVariable("Flag", true);
    EXPECT_EQ(dialogue().GetInt("Money"), 12);
    // There is no conversion between kinds: 12 does not read as true, and the flag below does not
    // read as 1.
    EXPECT_EQ(dialogue().GetBool("Money"), std::nullopt);
    EXPECT_EQ(dialogue().GetBool("Flag"), true);
    EXPECT_EQ(dialogue().GetInt("Flag"), std::nullopt);
    EXPECT_EQ(dialogue().GetVariable("Unset"), std::nullopt);
    // A new value replaces the kind as well, so a number can become a flag.
    dialogue().SetVariable("Money", false);
    EXPECT_EQ(dialogue().GetBool("Money"), false);
}

TEST_F(DialogueSystemTest, OnlyTheNewestRunsAreKept) {
    ASSERT_TRUE(dialogue().AddConversation({"Chat", {{"Hi", {}, ""}}}));
    // Three runs more than the limit, so the oldest three have to make room.
    for (size_t run = 0; run < DialogueSystem::kKeptRuns + 3; ++run) ASSERT_TRUE(Start("Chat"));
    EXPECT_EQ(dialogue().runs().size(), DialogueSystem::kKeptRuns);
}

}  // namespace
