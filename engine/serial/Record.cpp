/*
 * Turns problems met while reading into text: each mismatch becomes one line with the value's
 * place, what was expected and the JSON type found, and the lines are then joined into a single
 * message.
 */
#include "engine/serial/Record.hpp"

namespace engine::record_detail {

std::string JsonPath::ToString() const {
    std::vector<const JsonPath*> chain;
    // Steps link only to their parents, so they are gathered innermost first and printed in
    // reverse. The root step has no member name and adds nothing.
    for (const JsonPath* step = this; step != nullptr; step = step->parent) chain.push_back(step);
    std::string text;
    for (auto step = chain.rbegin(); step != chain.rend(); ++step) {
        const JsonPath& segment = **step;
        if (segment.isElement) {
            text += "[" + std::to_string(segment.index) + "]";
        } else if (!segment.member.empty()) {
            if (!text.empty()) text += '.';
            text += segment.member;
        }
    }
    return text.empty() ? "(document)" : text;
}

void ReportMismatch(JsonProblems& problems, const JsonPath& path, std::string_view expected,
                    const Json& found) {
    problems.push_back(path.ToString() + ": expected " + std::string(expected) + ", found " +
                       found.type_name());
}

std::string JoinProblems(const JsonProblems& problems) {
    std::string text;
    for (const std::string& problem : problems) {
        if (!text.empty()) text += "; ";
        text += problem;
    }
    return text;
}

}  // namespace engine::record_detail
