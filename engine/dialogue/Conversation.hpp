#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A dialogue variable holds a flag or a whole number.
using DialogueValue = std::variant<bool, int32_t>;

enum class DialogueCompare { Equal, NotEqual, AtLeast, Below };

// Holds when the variable is set and compares as asked with the value; AtLeast and Below take
// whole numbers only.
struct DialogueCondition {
    std::string variable;
    DialogueCompare compare = DialogueCompare::Equal;
    DialogueValue value = true;
};

// One line of a conversation: said when every condition holds at the moment it is reached, and
// then the named function, when there is one, runs.
struct DialogueLine {
    std::string text;
    std::vector<DialogueCondition> conditions;
    std::string function;
};

// One entry of a scripted conversation: a line of the character spoken to, or a response the
// player may choose. It is open when its conditions hold and its Lua condition (an expression,
// empty for none) is true; reaching it runs its function and then its Lua script. The next entry is
// the first open one of its links.
struct DialogueEntry {
    int32_t id = 0;
    std::string speaker;
    std::string text;
    bool response = false;
    std::vector<DialogueCondition> conditions;
    std::string luaCondition;
    std::string function;
    std::string luaScript;
    std::vector<int32_t> links;
};

// A conversation is either plain lines, said in order, or entries with links; `start` lists the
// entries it may open with, the first open one chosen.
struct Conversation {
    std::string title;
    std::vector<DialogueLine> lines;
    std::vector<DialogueEntry> entries{};
    std::vector<int32_t> start{};
};

// Why the conversation cannot run; empty when it is well formed.
std::string ConversationProblem(const Conversation& conversation);

// The conversation as entries: each plain line links to every line after it, and any line may
// open it.
Conversation AsEntries(Conversation conversation);

}  // namespace engine
