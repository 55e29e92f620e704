#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/dialogue/Conversation.hpp"

namespace engine {

class LuaSandbox;
class Transform;

// An entry that was reached, with the functions it ran, comma-separated (empty for none).
struct DialogueStep {
    std::string text;
    std::string function;
};

// A conversation that was started, with what of it ran, in order.
struct DialogueRun {
    std::string title;
    Ref<Transform> actor;
    Ref<Transform> conversant;
    std::vector<DialogueStep> steps;
};

// The line a shown conversation waits on: who says it, what, and the responses open to the player
// (none: the player only continues).
struct DialoguePrompt {
    std::string title;
    std::string speaker;
    std::string text;
    std::vector<std::string> responses;
};

// The current app's conversations by title, its dialogue variables and the game functions that
// entries call by name. A started conversation goes from entry to entry, each the first open link
// of the last. While the lines are shown, each line of the character waits there for the player's
// Continue; otherwise the conversation runs through at once, taking the first open link each time.
// What ran is kept for the newest runs.
class DialogueSystem {
public:
    static constexpr size_t kKeptRuns = 32;
    // Entries reached in one go before a conversation counts as looping and ends.
    static constexpr size_t kMaxEntriesInOneGo = 256;

    static DialogueSystem& Current();
    DialogueSystem();
    ~DialogueSystem();
    DialogueSystem(const DialogueSystem&) = delete;
    DialogueSystem& operator=(const DialogueSystem&) = delete;

    // A malformed conversation or a second one under a known title is logged and not added.
    bool AddConversation(Conversation conversation);
    bool HasConversation(std::string_view title) const;

    void SetVariable(const std::string& name, DialogueValue value);
    std::optional<DialogueValue> GetVariable(std::string_view name) const;
    // The variable when it is set and holds that kind of value.
    std::optional<bool> GetBool(std::string_view name) const;
    std::optional<int32_t> GetInt(std::string_view name) const;

    // A later registration under the same name replaces the earlier one. A query answers a flag to
    // the scripts.
    void RegisterFunction(const std::string& name, std::function<void()> function);
    void RegisterQuery(const std::string& name, std::function<bool()> query);
    void UnregisterFunction(std::string_view name);
    bool HasFunction(std::string_view name) const;

    // Starts the conversation between the two; an unknown title, an entry calling an unknown
    // function or a start while another conversation runs is logged and starts nothing.
    bool StartConversation(std::string_view title, Transform& actor, Transform& conversant);
    bool IsRunning() const { return running_; }

    // Whether a window shows the lines, so that they wait for the player.
    void SetLinesShown(bool shown) { linesShown_ = shown; }
    bool linesShown() const { return linesShown_; }
    // The line waited on; none when nothing waits.
    const std::optional<DialoguePrompt>& prompt() const { return prompt_; }
    // Goes on from the waiting line with the response of that index (any index when it has none);
    // false, with an error for a response it does not offer, when nothing goes on.
    bool Continue(int32_t choice);
    // Ends the running conversation.
    void StopConversation();

    // A conversation started (by its title); a line starts waiting; a conversation ended.
    Event<const std::string&>& conversationStarted() { return conversationStarted_; }
    Event<const DialoguePrompt&>& promptShown() { return promptShown_; }
    Event<const std::string&>& conversationEnded() { return conversationEnded_; }

    // Oldest first.
    const std::vector<DialogueRun>& runs() const { return runs_; }

private:
    struct Active {
        Conversation conversation;
        std::vector<const DialogueEntry*> responses;
        const DialogueEntry* next = nullptr;
    };

    bool Holds(const DialogueCondition& condition) const;
    // A failing Lua condition is logged and counts false; a failing script is logged and skipped.
    bool Check(std::string_view luaCondition, const std::string& where);
    void RunScript(std::string_view luaScript, const std::string& where);
    bool Opens(const DialogueEntry& entry);
    // The open entries among the ids, in order.
    std::vector<const DialogueEntry*> OpenOf(const std::vector<int32_t>& ids);
    const DialogueEntry* Find(int32_t id) const;
    // Reaches entries from this one until a line waits or nothing is open.
    void GoOn(const DialogueEntry* entry);
    void Reach(const DialogueEntry& entry);
    void End();
    std::string Where(const DialogueEntry& entry) const;
    // The first function an entry calls by name that is not registered; empty when all are.
    std::string MissingFunction(const Conversation& conversation) const;
    LuaSandbox& Lua();

    std::map<std::string, Conversation, std::less<>> conversations_;
    std::map<std::string, DialogueValue, std::less<>> variables_;
    std::map<std::string, std::function<std::optional<bool>()>, std::less<>> functions_;
    std::vector<DialogueRun> runs_;
    std::optional<Active> active_;
    std::optional<DialoguePrompt> prompt_;
    // The functions called by the script that runs.
    std::vector<std::string> calls_;
    std::unique_ptr<LuaSandbox> lua_;
    Event<const std::string&> conversationStarted_;
    Event<const DialoguePrompt&> promptShown_;
    Event<const std::string&> conversationEnded_;
    bool running_ = false;
    bool linesShown_ = false;
};

}  // namespace engine
