#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/dialogue/Conversation.hpp"

namespace engine {

class Transform;

// A line that was said, with the function it ran (empty for none).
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

// The current app's conversations by title, its dialogue variables and the functions that lines
// call by name. A started conversation runs through at once: each line whose conditions hold is said
// and runs its function. What ran is kept for the newest runs.
class DialogueSystem {
public:
    static constexpr size_t kKeptRuns = 32;

    static DialogueSystem& Current();

    // A malformed conversation or a second one under a known title is logged and not added.
    bool AddConversation(Conversation conversation);
    bool HasConversation(std::string_view title) const;

    void SetVariable(const std::string& name, DialogueValue value);
    std::optional<DialogueValue> GetVariable(std::string_view name) const;
    // The variable when it is set and holds that kind of value.
    std::optional<bool> GetBool(std::string_view name) const;
    std::optional<int32_t> GetInt(std::string_view name) const;

    // A later registration under the same name replaces the earlier one.
    void RegisterFunction(const std::string& name, std::function<void()> function);
    void UnregisterFunction(std::string_view name);
    bool HasFunction(std::string_view name) const;

    // Runs the conversation between the two; an unknown title, a line calling an unknown function
    // or a start from inside a running conversation is logged and runs nothing.
    bool StartConversation(std::string_view title, Transform& actor, Transform& conversant);
    bool IsRunning() const { return running_; }

    // Oldest first.
    const std::vector<DialogueRun>& runs() const { return runs_; }

private:
    bool Holds(const DialogueCondition& condition) const;
    bool Holds(const DialogueLine& line) const;
    // The first function a line calls that is not registered; empty when all are.
    std::string MissingFunction(const Conversation& conversation) const;

    std::map<std::string, Conversation, std::less<>> conversations_;
    std::map<std::string, DialogueValue, std::less<>> variables_;
    std::map<std::string, std::function<void()>, std::less<>> functions_;
    std::vector<DialogueRun> runs_;
    bool running_ = false;
};

}  // namespace engine
