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

struct Conversation {
    std::string title;
    std::vector<DialogueLine> lines;
};

// Why the conversation cannot run; empty when it is well formed.
std::string ConversationProblem(const Conversation& conversation);

}  // namespace engine
