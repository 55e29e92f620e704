/*
 * Covers conversations written as JSON: parsing them, walking their linked entries with Lua
 * conditions and scripts, and reporting faults. The text is parsed into a conversation, added to
 * the dialogue system and started by title. With lines shown, the walk stops at a prompt until
 * Continue picks a response or moves on; otherwise it runs through at once. Start and end events,
 * prompts and recorded steps are compared to show what happened on the way.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/dialogue/ConversationFile.hpp"
#include "engine/dialogue/DialogueSystem.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::Conversation;
using engine::DialogueSystem;
using engine::ParseConversation;

// A shopkeeper's talk: a greeting, two responses (the second only for those who can pay) and a
// farewell; the purchase runs through a game function.
constexpr const char* kShop = R"json({
  "title": "Shop",
  "start": [0],
  "entries": [
    {"id": 0, "speaker": "Keeper", "text": "Hello there.", "links": [1, 2]},
    {"id": 1, "response": true, "text": "Just looking.", "links": [4]},
    {"id": 2, "response": true, "text": "I will buy it.", "condition": "Variable[\"Money\"] >= 10", "links": [3]},
    {"id": 3, "speaker": "Keeper", "text": "Sold!", "script": "Buy()", "links": [4]},
    {"id": 4, "speaker": "Keeper", "text": "Goodbye."}
  ]
})json";

// Holds two speakers, the purchase function of the shop and a list for each of the start and end
// events. Money must be set as a number before a purchase runs, because the function dereferences
// the stored value without a check.
class ScriptedConversationTest : public testing_support::AppTest {
protected:
    ScriptedConversationTest()
        : actor_(engine::SceneObject::Create("Actor").transform()),
          conversant_(engine::SceneObject::Create("Conversant").transform()) {
        dialogue().RegisterFunction("Buy", [this] {
            ++bought_;
            dialogue().SetVariable("Money", *dialogue().GetInt("Money") - 10);
        });
        // Subscribed in the constructor, so the lists cover each conversation the test starts.
        dialogue().conversationStarted().Subscribe(
            [this](const std::string& title) { started_.push_back(title); });
        dialogue().conversationEnded().Subscribe(
            [this](const std::string& title) { ended_.push_back(title); });
    }

    static DialogueSystem& dialogue() { return DialogueSystem::Current(); }
    // A failed ASSERT leaves this helper but not the test that called it; the test goes on and
    // fails again at its start.
    void Add(const char* json) {
        std::string error;
        std::optional<Conversation> conversation = ParseConversation(json, error);
        ASSERT_TRUE(conversation) << error;
        ASSERT_TRUE(dialogue().AddConversation(*conversation));
    }
    bool Start(const std::string& title) { return dialogue().StartConversation(title, actor_, conversant_); }
    // Needs at least one run, as it takes the newest without asking whether there is one.
    static std::vector<std::string> Said() {
        std::vector<std::string> said;
        for (const auto& step : dialogue().runs().back().steps) said.push_back(step.text);
        return said;
    }
    // Joins the error messages into one text, so that a test can search for several pieces and
    // print the whole on failure.
    static std::string Errors(const engine::Log& log) {
        std::string errors;
        for (const engine::LogEntry& entry : log.captured())
            if (entry.level == engine::LogLevel::Error) errors += entry.message + "\n";
        return errors;
    }

    engine::Transform& actor_;
    engine::Transform& conversant_;
    int bought_ = 0;
    std::vector<std::string> started_;
    std::vector<std::string> ended_;
};

TEST_F(ScriptedConversationTest, ShownLinesWaitForThePlayerWhoseChoiceLeadsOn) {
    Add(kShop);
    // Shown lines make the walk wait; without this call the conversation would be over when Start
    // returns.
    dialogue().SetLinesShown(true);
    dialogue().SetVariable("Money", 15);
    std::vector<std::string> shown;
    // The subscription comes before the start, since the first prompt is raised inside it.
    dialogue().promptShown().Subscribe(
        [&shown](const engine::DialoguePrompt& prompt) { shown.push_back(prompt.text); });

    ASSERT_TRUE(Start("Shop"));
    ASSERT_TRUE(dialogue().prompt());
    EXPECT_TRUE(dialogue().IsRunning());
    EXPECT_EQ(dialogue().prompt()->speaker, "Keeper");
    EXPECT_EQ(dialogue().prompt()->text, "Hello there.");
    // With 15 in Money the condition of at least 10 holds, so both responses are offered, in the
    // order of the links.
    EXPECT_EQ(dialogue().prompt()->responses, (std::vector<std::string>{"Just looking.", "I will buy it."}));

    // Responses count from 0, so 2 is out of range; the refusal leaves the prompt waiting, as the
    // next call shows.
    EXPECT_FALSE(dialogue().Continue(2)) << "no third response";
    // One choice moves two entries: the response is said without a prompt of its own, then the
    // keeper's answer runs its script and waits. Money drops from 15 to 5.
    ASSERT_TRUE(dialogue().Continue(1));
    EXPECT_EQ(bought_, 1);
    ASSERT_TRUE(dialogue().prompt());
    EXPECT_EQ(dialogue().prompt()->text, "Sold!");
    EXPECT_TRUE(dialogue().prompt()->responses.empty()) << "only Continue";
    // Without responses, 0 simply means to go on.
    ASSERT_TRUE(dialogue().Continue(0));
    EXPECT_EQ(dialogue().prompt()->text, "Goodbye.");
    // The last line is still on screen, so the end is announced just after it has been continued.
    EXPECT_TRUE(ended_.empty());
    ASSERT_TRUE(dialogue().Continue(0));

    EXPECT_FALSE(dialogue().IsRunning());
    EXPECT_FALSE(dialogue().prompt());
    EXPECT_EQ(started_, (std::vector<std::string>{"Shop"}));
    EXPECT_EQ(ended_, (std::vector<std::string>{"Shop"}));
    // The chosen response is missing here but present in the steps below: prompts are for the
    // keeper's lines, the record holds the player's words too.
    EXPECT_EQ(shown, (std::vector<std::string>{"Hello there.", "Sold!", "Goodbye."}));
    EXPECT_EQ(Said(), (std::vector<std::string>{"Hello there.", "I will buy it.", "Sold!", "Goodbye."}));
    // The script "Buy()" is recorded by the name of the function it calls; index 2 is the third
    // step, "Sold!".
    EXPECT_EQ(dialogue().runs().back().steps[2].function, "Buy");

    // Too poor now: the purchase is not offered.
    ASSERT_TRUE(Start("Shop"));
    // Money is 5 after the purchase, below the 10 that the second response asks for.
    EXPECT_EQ(dialogue().prompt()->responses, (std::vector<std::string>{"Just looking."}));
    // Stopping early still announces the end, which makes two with the first run.
    dialogue().StopConversation();
    EXPECT_FALSE(dialogue().IsRunning());
    EXPECT_EQ(ended_.size(), 2u);
    EXPECT_FALSE(dialogue().Continue(0)) << "nothing waits";
}

TEST_F(ScriptedConversationTest, UnshownConversationsRunThroughTakingTheFirstOpenLink) {
    Add(kShop);
    dialogue().SetVariable("Money", 25);
    ASSERT_TRUE(Start("Shop"));
    EXPECT_FALSE(dialogue().IsRunning());
    // With 25 in Money both links are open, so the order of the links decides: entry 0, then 1,
    // then 4. The purchase in entry 3 is never reached.
    EXPECT_EQ(Said(), (std::vector<std::string>{"Hello there.", "Just looking.", "Goodbye."}));
    EXPECT_EQ(bought_, 0);
    EXPECT_EQ(ended_, (std::vector<std::string>{"Shop"}));
}

TEST_F(ScriptedConversationTest, FailingLuaIsLoggedWithTheConversationAndEntryAndTheTalkGoesOn) {
    // There is no "start" list, and the run begins with entry 0. Its script fails, yet its links
    // are followed. Entry 1 uses up the Lua budget and counts as false, so entry 2 is taken, and
    // entry 3 fails on adding to nil, which leaves no open link and ends the run.
    Add(R"json({"title": "Odd", "entries": [
        {"id": 0, "text": "Start", "script": "error('broken script')", "links": [1, 2]},
        {"id": 1, "text": "Never", "condition": "(function() while true do end end)()"},
        {"id": 2, "text": "Io", "condition": "io == nil and load == nil", "links": [3]},
        {"id": 3, "text": "Bad", "condition": "nil + 1"}
    ]})json");
    ASSERT_TRUE(Start("Odd"));
    EXPECT_EQ(Said(), (std::vector<std::string>{"Start", "Io"}));
    const std::string errors = Errors(log());
    EXPECT_NE(errors.find("script of \"Odd\" entry 0 failed"), std::string::npos) << errors;
    EXPECT_NE(errors.find("condition of \"Odd\" entry 1 failed and counts false"), std::string::npos)
        << errors;
    EXPECT_NE(errors.find("budget"), std::string::npos) << errors;
    EXPECT_NE(errors.find("condition of \"Odd\" entry 3"), std::string::npos) << errors;
}

TEST_F(ScriptedConversationTest, AConversationThatLoopsWithoutWaitingEnds) {
    // The entry links to itself and no line is shown, so no wait would ever break the circle.
    Add(R"json({"title": "Loop", "entries": [{"id": 0, "text": "Again", "links": [0]}]})json");
    ASSERT_TRUE(Start("Loop"));
    EXPECT_FALSE(dialogue().IsRunning());
    // The limit counts entries said in one go; the run is cut there, logged, and keeps its steps.
    EXPECT_EQ(dialogue().runs().back().steps.size(), DialogueSystem::kMaxEntriesInOneGo);
    EXPECT_TRUE(log().Contains("loops without waiting", engine::LogLevel::Error));
}

TEST_F(ScriptedConversationTest, AMalformedFileIsRefusedWhole) {
    struct Case {
        const char* name;
        const char* json;
        const char* reason;
    };
    // Each row has a fault and a piece of the reason expected for it. Unknown keys are refused at
    // both levels, so a misspelt key does not pass unnoticed. 9999999999 is a whole number but
    // beyond 32 bits, and is reported like a missing id.
    const Case cases[] = {
        {"not JSON", "{", "not a JSON object"},
        {"no entries", R"json({"title": "T"})json", "no list of entries"},
        {"unknown key", R"json({"title": "T", "entries": [], "extra": 1})json", "unknown key \"extra\""},
        {"unknown entry key", R"json({"title": "T", "entries": [{"id": 0, "text": "a", "sound": "x"}]})json",
         "unknown key \"sound\""},
        {"no title", R"json({"entries": [{"id": 0, "text": "a"}]})json", "no title"},
        {"no id", R"json({"title": "T", "entries": [{"text": "a"}]})json", "no whole-number id"},
        {"huge id", R"json({"title": "T", "entries": [{"id": 9999999999, "text": "a"}]})json",
         "no whole-number id"},
        {"twice", R"json({"title": "T", "entries": [{"id": 0, "text": "a"}, {"id": 0, "text": "b"}]})json",
         "comes twice"},
        {"dangling link", R"json({"title": "T", "entries": [{"id": 0, "text": "a", "links": [5]}]})json",
         "unknown entry 5"},
        {"bad start", R"json({"title": "T", "start": [3], "entries": [{"id": 0, "text": "a"}]})json",
         "starts with the unknown entry 3"},
        {"no text", R"json({"title": "T", "entries": [{"id": 0}]})json", "has no text"},
        {"script not text", R"json({"title": "T", "entries": [{"id": 0, "text": "a", "script": 3}]})json",
         "\"script\" is not a text"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseConversation(c.json, error)) << c.name;
        // The parser hands its reason back through the string, while the file loader below writes
        // its own to the log.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
    EXPECT_FALSE(engine::LoadConversationFile(data_.path() / "missing.json"));
    EXPECT_TRUE(log().Contains("cannot be read", engine::LogLevel::Error));
}

}  // namespace
