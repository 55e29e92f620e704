#include "engine/dialogue/DialogueSystem.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

DialogueSystem& DialogueSystem::Current() {
    return AppStatic<DialogueSystem>::Get();
}

bool DialogueSystem::AddConversation(Conversation conversation) {
    const std::string problem = ConversationProblem(conversation);
    if (!problem.empty()) {
        LogError("Dialogue: the conversation \"" + conversation.title + "\" is malformed: " + problem +
                 "; not added");
        return false;
    }
    if (HasConversation(conversation.title)) {
        LogError("Dialogue: a conversation \"" + conversation.title + "\" exists already; not added");
        return false;
    }
    std::string title = conversation.title;
    conversations_.emplace(std::move(title), std::move(conversation));
    return true;
}

bool DialogueSystem::HasConversation(std::string_view title) const {
    return conversations_.find(title) != conversations_.end();
}

void DialogueSystem::SetVariable(const std::string& name, DialogueValue value) {
    variables_.insert_or_assign(name, value);
}

std::optional<DialogueValue> DialogueSystem::GetVariable(std::string_view name) const {
    const auto it = variables_.find(name);
    if (it == variables_.end()) return std::nullopt;
    return it->second;
}

std::optional<bool> DialogueSystem::GetBool(std::string_view name) const {
    const std::optional<DialogueValue> value = GetVariable(name);
    if (!value || !std::holds_alternative<bool>(*value)) return std::nullopt;
    return std::get<bool>(*value);
}

std::optional<int32_t> DialogueSystem::GetInt(std::string_view name) const {
    const std::optional<DialogueValue> value = GetVariable(name);
    if (!value || !std::holds_alternative<int32_t>(*value)) return std::nullopt;
    return std::get<int32_t>(*value);
}

void DialogueSystem::RegisterFunction(const std::string& name, std::function<void()> function) {
    functions_.insert_or_assign(name, std::move(function));
}

void DialogueSystem::UnregisterFunction(std::string_view name) {
    if (const auto it = functions_.find(name); it != functions_.end()) functions_.erase(it);
}

bool DialogueSystem::HasFunction(std::string_view name) const {
    return functions_.find(name) != functions_.end();
}

bool DialogueSystem::StartConversation(std::string_view title, Transform& actor, Transform& conversant) {
    const std::string named(title);
    if (running_) {
        LogError("Dialogue: \"" + named + "\" was started inside a running conversation; not started");
        return false;
    }
    const auto it = conversations_.find(title);
    if (it == conversations_.end()) {
        LogError("Dialogue: there is no conversation \"" + named + "\"; nothing was started");
        return false;
    }
    // A copy: the functions may add conversations.
    const Conversation conversation = it->second;
    if (const std::string missing = MissingFunction(conversation); !missing.empty()) {
        LogError("Dialogue: \"" + named + "\" calls the unknown function \"" + missing +
                 "\"; nothing was started");
        return false;
    }
    if (runs_.size() == kKeptRuns) runs_.erase(runs_.begin());
    runs_.push_back(DialogueRun{named, Ref<Transform>(actor), Ref<Transform>(conversant), {}});
    const size_t run = runs_.size() - 1;
    running_ = true;
    for (const DialogueLine& line : conversation.lines) {
        if (!Holds(line)) continue;
        runs_[run].steps.push_back(DialogueStep{line.text, line.function});
        if (line.function.empty()) continue;
        const auto function = functions_.find(line.function);
        if (function == functions_.end()) {
            LogError("Dialogue: \"" + named + "\" lost the function \"" + line.function + "\" while running");
            continue;
        }
        // A copy: the function may unregister itself.
        const std::function<void()> call = function->second;
        if (call) call();
    }
    running_ = false;
    return true;
}

bool DialogueSystem::Holds(const DialogueCondition& condition) const {
    const std::optional<DialogueValue> value = GetVariable(condition.variable);
    if (!value || value->index() != condition.value.index()) return false;
    switch (condition.compare) {
        case DialogueCompare::Equal:
            return *value == condition.value;
        case DialogueCompare::NotEqual:
            return *value != condition.value;
        case DialogueCompare::AtLeast:
            return std::get<int32_t>(*value) >= std::get<int32_t>(condition.value);
        case DialogueCompare::Below:
            return std::get<int32_t>(*value) < std::get<int32_t>(condition.value);
    }
    return false;
}

bool DialogueSystem::Holds(const DialogueLine& line) const {
    for (const DialogueCondition& condition : line.conditions)
        if (!Holds(condition)) return false;
    return true;
}

std::string DialogueSystem::MissingFunction(const Conversation& conversation) const {
    for (const DialogueLine& line : conversation.lines)
        if (!line.function.empty() && !HasFunction(line.function)) return line.function;
    return {};
}

}  // namespace engine
