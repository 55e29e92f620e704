#include "engine/dialogue/Conversation.hpp"

namespace engine {

namespace {

bool ComparesOrder(DialogueCompare compare) {
    return compare == DialogueCompare::AtLeast || compare == DialogueCompare::Below;
}

}  // namespace

std::string ConversationProblem(const Conversation& conversation) {
    if (conversation.title.empty()) return "it has no title";
    if (conversation.lines.empty()) return "it has no lines";
    for (size_t index = 0; index < conversation.lines.size(); ++index) {
        const std::string where = "line " + std::to_string(index) + " ";
        const DialogueLine& line = conversation.lines[index];
        if (line.text.empty()) return where + "has no text";
        for (const DialogueCondition& condition : line.conditions) {
            if (condition.variable.empty()) return where + "tests a variable without a name";
            if (ComparesOrder(condition.compare) && std::holds_alternative<bool>(condition.value))
                return where + "orders \"" + condition.variable + "\" against a flag";
        }
    }
    return {};
}

}  // namespace engine
