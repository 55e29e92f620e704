#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Log.hpp"
#include "engine/serial/Json.hpp"
#include "engine/serial/Record.hpp"

// JSON text of records, as the migratable format and the file systems read and write it.
namespace record_json {

// The text as JSON; throws std::runtime_error with the parser's reason. A byte-order mark is skipped.
engine::Json Parse(std::string_view text);
engine::Json Parse(std::span<const uint8_t> utf8);

// The record in `json`: nullopt for null, std::runtime_error for anything but an object and for
// members of the wrong type (named in the message), so a file that does not fit is never taken for
// a record of defaults.
template <class T>
std::optional<T> Read(const engine::Json& json) {
    if (json.is_null()) return std::nullopt;
    if (!json.is_object())
        throw std::runtime_error("Expected a JSON object for a record, found " +
                                 std::string(json.type_name()));
    engine::JsonProblems problems;
    T record = engine::FromJson<T>(json, &problems);
    if (!problems.empty())
        throw std::runtime_error("The record does not fit its type: " +
                                 engine::record_detail::JoinProblems(problems));
    return record;
}

template <class T>
std::optional<T> ReadText(std::string_view text) {
    return Read<T>(Parse(text));
}

}  // namespace record_json
