/*
 * Walks conversations as graphs of linked entries. StartConversation copies one into active_, and
 * GoOn then reaches entry after entry: Reach runs an entry's function and script, and OpenOf picks
 * the links whose conditions hold. With lines shown, GoOn stops at a character's line and stores
 * prompt_, and Continue resumes from the entry saved in active_. Lua conditions and scripts share
 * the variables and registered functions with C++ through the host that Lua() builds. Functions
 * and listeners run in the middle of the walk and may stop it, so active_ is tested again after
 * some of those calls.
 */
#include "engine/dialogue/DialogueSystem.hpp"

#include <utility>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/dialogue/LuaSandbox.hpp"

namespace engine {

DialogueSystem& DialogueSystem::Current() {
    return AppStatic<DialogueSystem>::Get();
}

// Defined here because the header only declares LuaSandbox, and the unique_ptr needs the complete
// type to delete it.
DialogueSystem::DialogueSystem() = default;
DialogueSystem::~DialogueSystem() = default;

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
    // The key is copied out first: the conversation is moved in the same call, and the order in
    // which arguments are evaluated is not fixed.
    std::string title = conversation.title;
    conversations_.emplace(std::move(title), AsEntries(std::move(conversation)));
    return true;
}

bool DialogueSystem::HasConversation(std::string_view title) const {
    return conversations_.find(title) != conversations_.end();
}

void DialogueSystem::SetVariable(const std::string& name, DialogueValue value) {
    // Replaces the kind as well as the value, so a flag can become a number.
    variables_.insert_or_assign(name, value);
}

std::optional<DialogueValue> DialogueSystem::GetVariable(std::string_view name) const {
    const auto it = variables_.find(name);
    if (it == variables_.end()) return std::nullopt;
    return it->second;
}

std::optional<bool> DialogueSystem::GetBool(std::string_view name) const {
    const std::optional<DialogueValue> value = GetVariable(name);
    // Kinds are not converted: a variable holding the number 1 gives none here, just like an unset
    // one.
    if (!value || !std::holds_alternative<bool>(*value)) return std::nullopt;
    return std::get<bool>(*value);
}

std::optional<int32_t> DialogueSystem::GetInt(std::string_view name) const {
    const std::optional<DialogueValue> value = GetVariable(name);
    if (!value || !std::holds_alternative<int32_t>(*value)) return std::nullopt;
    return std::get<int32_t>(*value);
}

void DialogueSystem::RegisterFunction(const std::string& name, std::function<void()> function) {
    // Functions and queries share one map, so a name stands for one or the other. The wrapper
    // answers nothing for a plain function, and tests for an empty std::function because calling
    // one would throw.
    functions_.insert_or_assign(name, [function = std::move(function)]() -> std::optional<bool> {
        if (function) function();
        return std::nullopt;
    });
}

void DialogueSystem::RegisterQuery(const std::string& name, std::function<bool()> query) {
    functions_.insert_or_assign(
        name, [query = std::move(query)]() -> std::optional<bool> { return query ? query() : false; });
}

void DialogueSystem::UnregisterFunction(std::string_view name) {
    if (const auto it = functions_.find(name); it != functions_.end()) functions_.erase(it);
}

bool DialogueSystem::HasFunction(std::string_view name) const {
    return functions_.find(name) != functions_.end();
}

bool DialogueSystem::StartConversation(std::string_view title, Transform& actor, Transform& conversant) {
    const std::string named(title);
    // The refusals come before any change of state, so a failed start leaves the kept runs and the
    // prompt as they were.
    if (running_) {
        LogError("Dialogue: \"" + named + "\" was started inside a running conversation; not started");
        return false;
    }
    const auto it = conversations_.find(title);
    if (it == conversations_.end()) {
        LogError("Dialogue: there is no conversation \"" + named + "\"; nothing was started");
        return false;
    }
    // This covers the functions that entries name directly. A name used inside a Lua script is
    // looked up when the script runs.
    if (const std::string missing = MissingFunction(it->second); !missing.empty()) {
        LogError("Dialogue: \"" + named + "\" calls the unknown function \"" + missing +
                 "\"; nothing was started");
        return false;
    }
    // Dropping the oldest first keeps at most 32 runs: the 33rd start removes the first.
    if (runs_.size() == kKeptRuns) runs_.erase(runs_.begin());
    runs_.push_back(DialogueRun{named, Ref<Transform>(actor), Ref<Transform>(conversant), {}});
    running_ = true;
    prompt_.reset();
    // A copy: the functions may add conversations.
    active_ = Active{it->second, {}, nullptr};
    conversationStarted_.Raise(named);
    // A listener may have stopped the conversation already; it still counts as started.
    if (!active_) return true;
    const std::vector<const DialogueEntry*> open = OpenOf(active_->conversation.start);
    // Without an open start entry the null ends the conversation at once, leaving a run without
    // steps.
    GoOn(open.empty() ? nullptr : open.front());
    return true;
}

bool DialogueSystem::Continue(int32_t choice) {
    if (!active_ || !prompt_) {
        LogError("Dialogue: Continue without a line waiting");
        return false;
    }
    // Used when the line offers no responses; null then means that nothing follows, and GoOn ends
    // the conversation.
    const DialogueEntry* entry = active_->next;
    if (!active_->responses.empty()) {
        // The negative test comes before the cast, which would turn -1 into a huge index. With two
        // responses 0 and 1 are taken; 2 is logged and the line keeps waiting.
        if (choice < 0 || static_cast<size_t>(choice) >= active_->responses.size()) {
            LogError("Dialogue: \"" + active_->conversation.title + "\" offers no response " +
                     std::to_string(choice));
            return false;
        }
        entry = active_->responses[static_cast<size_t>(choice)];
    }
    // Cleared before going on, so that a function run by the next entries finds no waiting line
    // and cannot continue from the old one.
    prompt_.reset();
    GoOn(entry);
    return true;
}

void DialogueSystem::StopConversation() {
    if (running_) End();
}

void DialogueSystem::GoOn(const DialogueEntry* entry) {
    // Counted per call: the 257th entry in one go ends the conversation, while a loop that waits
    // for the player starts from zero at each Continue.
    size_t reached = 0;
    while (entry) {
        if (++reached > kMaxEntriesInOneGo) {
            LogError("Dialogue: \"" + active_->conversation.title + "\" loops without waiting; ended");
            break;
        }
        Reach(*entry);
        // A stop during Reach destroyed the conversation that entry points into and has already
        // raised the end event.
        if (!active_) return;
        // Evaluated after Reach, so the conditions see the variables that this entry's function
        // and script have just set.
        const std::vector<const DialogueEntry*> open = OpenOf(entry->links);
        // A response does not wait, as its text was already offered as a choice; the walk passes
        // through it to its links.
        if (linesShown_ && !entry->response) {
            DialoguePrompt prompt{active_->conversation.title, entry->speaker, entry->text, {}};
            active_->responses.clear();
            // Both lists grow together, so an index into the prompt's responses is also one into
            // the entries. If a line A and the responses B and C are open, the player gets B as 0
            // and C as 1, and A is not taken.
            for (const DialogueEntry* link : open) {
                if (!link->response) continue;
                active_->responses.push_back(link);
                prompt.responses.push_back(link->text);
            }
            active_->next = active_->responses.empty() && !open.empty() ? open.front() : nullptr;
            prompt_ = std::move(prompt);
            // The responses and the next entry are set before the event, so a listener finds the
            // waiting line complete.
            promptShown_.Raise(*prompt_);
            return;
        }
        entry = open.empty() ? nullptr : open.front();
    }
    End();
}

void DialogueSystem::Reach(const DialogueEntry& entry) {
    runs_.back().steps.push_back(DialogueStep{entry.text, {}});
    std::vector<std::string> ran;
    if (!entry.function.empty()) {
        // Looked up again although the start checked it, since a function may be unregistered
        // during the conversation.
        const auto function = functions_.find(entry.function);
        if (function == functions_.end()) {
            LogError("Dialogue: " + Where(entry) + " lost the function \"" + entry.function +
                     "\" while running");
        } else {
            ran.push_back(entry.function);
            // A copy: the function may unregister itself.
            const auto call = function->second;
            call();
        }
    }
    if (!entry.luaScript.empty()) {
        // Lua conditions record their calls here too; without clearing, those would be credited to
        // this entry's script.
        calls_.clear();
        RunScript(entry.luaScript, Where(entry));
        // Also after a failed script: the functions it called before the error did run.
        ran.insert(ran.end(), calls_.begin(), calls_.end());
    }
    std::string names;
    // The functions "a" and "b" give "a,b"; a repeated call is listed again.
    for (const std::string& name : ran) names += (names.empty() ? "" : ",") + name;
    runs_.back().steps.back().function = std::move(names);
}

void DialogueSystem::End() {
    // Copied before the reset destroys it. The state is cleared before the event, so a listener
    // can start the next conversation.
    std::string title = active_ ? active_->conversation.title : std::string();
    active_.reset();
    prompt_.reset();
    running_ = false;
    conversationEnded_.Raise(title);
}

bool DialogueSystem::Holds(const DialogueCondition& condition) const {
    const std::optional<DialogueValue> value = GetVariable(condition.variable);
    // An unset variable or one of another kind fails every comparison, NotEqual included. Past
    // this test both sides hold the same kind.
    if (!value || value->index() != condition.value.index()) return false;
    switch (condition.compare) {
        case DialogueCompare::Equal:
            return *value == condition.value;
        case DialogueCompare::NotEqual:
            return *value != condition.value;
        // The ordered comparisons need whole numbers, as std::get throws on a flag. At a bound of
        // 3, the value 3 passes AtLeast and fails Below.
        case DialogueCompare::AtLeast:
            return std::get<int32_t>(*value) >= std::get<int32_t>(condition.value);
        case DialogueCompare::Below:
            return std::get<int32_t>(*value) < std::get<int32_t>(condition.value);
    }
    return false;
}

bool DialogueSystem::Opens(const DialogueEntry& entry) {
    // All conditions must hold, and an entry without any is open. The Lua one comes last and is
    // skipped when a plain one fails.
    for (const DialogueCondition& condition : entry.conditions)
        if (!Holds(condition)) return false;
    return entry.luaCondition.empty() || Check(entry.luaCondition, Where(entry));
}

// Ids without an entry are skipped. The pointers lead into the active conversation and end with
// it. Every id is tested, even where the caller takes only the first, so each Lua condition among
// them may run.
std::vector<const DialogueEntry*> DialogueSystem::OpenOf(const std::vector<int32_t>& ids) {
    std::vector<const DialogueEntry*> open;
    for (const int32_t id : ids)
        if (const DialogueEntry* entry = Find(id); entry && Opens(*entry)) open.push_back(entry);
    return open;
}

const DialogueEntry* DialogueSystem::Find(int32_t id) const {
    if (!active_) return nullptr;
    for (const DialogueEntry& entry : active_->conversation.entries)
        if (entry.id == id) return &entry;
    return nullptr;
}

bool DialogueSystem::Check(std::string_view luaCondition, const std::string& where) {
    std::string error;
    const std::optional<bool> truth = Lua().Evaluate(luaCondition, error);
    if (!truth) LogError("Dialogue: the condition of " + where + " failed and counts false: " + error);
    // An expression that yields nil or false is a plain false; only a failure is logged.
    return truth.value_or(false);
}

void DialogueSystem::RunScript(std::string_view luaScript, const std::string& where) {
    std::string error;
    // What the script set or called before failing is not undone.
    if (!Lua().Run(luaScript, error)) LogError("Dialogue: the script of " + where + " failed: " + error);
}

std::string DialogueSystem::Where(const DialogueEntry& entry) const {
    const std::string title = active_ ? active_->conversation.title : std::string();
    return "\"" + title + "\" entry " + std::to_string(entry.id);
}

std::string DialogueSystem::MissingFunction(const Conversation& conversation) const {
    for (const DialogueEntry& entry : conversation.entries)
        if (!entry.function.empty() && !HasFunction(entry.function)) return entry.function;
    return {};
}

LuaSandbox& DialogueSystem::Lua() {
    // Made at the first Lua condition or script and then kept, so globals set by one script remain
    // for later ones, across conversations too.
    if (!lua_) {
        LuaHost host;
        host.getVariable = [this](std::string_view name) { return GetVariable(name); };
        host.setVariable = [this](const std::string& name, DialogueValue value) { SetVariable(name, value); };
        host.hasFunction = [this](std::string_view name) { return HasFunction(name); };
        host.callFunction = [this](const std::string& name) -> std::optional<bool> {
            const auto function = functions_.find(name);
            if (function == functions_.end()) return std::nullopt;
            // Recorded before the call, for the list that Reach writes into the step.
            calls_.push_back(name);
            // A copy: the function may unregister itself.
            const auto call = function->second;
            return call();
        };
        lua_ = std::make_unique<LuaSandbox>(std::move(host));
    }
    return *lua_;
}

}  // namespace engine
