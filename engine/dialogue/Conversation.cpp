/*
 * Checks whether a conversation is well formed and turns plain lines into linked entries. The
 * check stops at the first problem and returns it as a phrase that can follow the conversation's
 * name; an empty string means none was found. AsEntries does no checking itself.
 */
#include "engine/dialogue/Conversation.hpp"

#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {

bool ComparesOrder(DialogueCompare compare) {
    return compare == DialogueCompare::AtLeast || compare == DialogueCompare::Below;
}

std::string ConditionsProblem(const std::vector<DialogueCondition>& conditions, const std::string& where) {
    for (const DialogueCondition& condition : conditions) {
        if (condition.variable.empty()) return where + "tests a variable without a name";
        // A flag has no order, so AtLeast and Below are refused for it, while Equal and NotEqual
        // accept both kinds of value.
        if (ComparesOrder(condition.compare) && std::holds_alternative<bool>(condition.value))
            return where + "orders \"" + condition.variable + "\" against a flag";
    }
    return {};
}

std::string EntriesProblem(const Conversation& conversation) {
    std::set<int32_t> ids;
    // The ids are collected in a pass of their own, so that a link may point to an entry further
    // down the list. insert reports false for an id already present.
    for (const DialogueEntry& entry : conversation.entries)
        if (!ids.insert(entry.id).second) return "the entry " + std::to_string(entry.id) + " comes twice";
    if (conversation.start.empty()) return "it names no entry to start with";
    for (const int32_t id : conversation.start)
        if (!ids.contains(id)) return "it starts with the unknown entry " + std::to_string(id);
    for (const DialogueEntry& entry : conversation.entries) {
        const std::string where = "entry " + std::to_string(entry.id) + " ";
        if (entry.text.empty()) return where + "has no text";
        if (std::string problem = ConditionsProblem(entry.conditions, where); !problem.empty())
            return problem;
        for (const int32_t link : entry.links)
            if (!ids.contains(link)) return where + "links to the unknown entry " + std::to_string(link);
    }
    return {};
}

}  // namespace

std::string ConversationProblem(const Conversation& conversation) {
    if (conversation.title.empty()) return "it has no title";
    if (conversation.lines.empty() && conversation.entries.empty()) return "it has no lines";
    // The two forms exclude each other; past this point just one of them is filled.
    if (!conversation.lines.empty() && !conversation.entries.empty()) return "it has both lines and entries";
    if (!conversation.entries.empty()) return EntriesProblem(conversation);
    for (size_t index = 0; index < conversation.lines.size(); ++index) {
        const DialogueLine& line = conversation.lines[index];
        const std::string where = "line " + std::to_string(index) + " ";
        if (line.text.empty()) return where + "has no text";
        if (std::string problem = ConditionsProblem(line.conditions, where); !problem.empty()) return problem;
    }
    return {};
}

// Takes its own copy, from which the texts, conditions and function names are moved.
Conversation AsEntries(Conversation conversation) {
    if (conversation.lines.empty()) return conversation;
    const auto count = static_cast<int32_t>(conversation.lines.size());
    for (int32_t index = 0; index < count; ++index) {
        DialogueLine& line = conversation.lines[static_cast<size_t>(index)];
        DialogueEntry entry;
        entry.id = index;
        entry.text = std::move(line.text);
        entry.conditions = std::move(line.conditions);
        entry.function = std::move(line.function);
        // Linking to all later lines lets a closed line be skipped, as the first open link is
        // taken. Three lines give entry 0 the links 1 and 2, entry 1 the link 2 and entry 2 none,
        // with 0, 1 and 2 as starts. The number of links grows with the square of the lines.
        for (int32_t later = index + 1; later < count; ++later) entry.links.push_back(later);
        conversation.entries.push_back(std::move(entry));
        conversation.start.push_back(index);
    }
    // Leaves entries as the only form, as ConversationProblem demands.
    conversation.lines.clear();
    return conversation;
}

}  // namespace engine
