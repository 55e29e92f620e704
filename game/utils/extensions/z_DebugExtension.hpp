#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.hpp"
#include "engine/serial/Json.hpp"
#include "engine/serial/Record.hpp"
#include "game/utils/collections/z_ArrayExtension.hpp"
#include "game/utils/extensions/TextForm.hpp"

// Text forms for logs and logging helpers.
namespace z_DebugExtension {

// `format` with every {0} replaced by `key` and every {1} by `value`.
std::string FormatPair(std::string_view format, std::string_view key, std::string_view value);

// One information line per pair: `format` with {0} the key's text and {1} the value's.
template <class Pairs>
void DebugLog(const Pairs& pairs, std::string_view format = "{0}={1}") {
    for (const auto& [key, value] : pairs)
        engine::LogInfo(FormatPair(format, text_form::Of(key), text_form::Of(value)));
}

// A dictionary as "{", then one `"key": value,` line per entry, then "}"; an integer or float as
// its digits, a text as itself; anything else as its JSON text, indented when `prettyPrint`.
// Throws engine::MissingReferenceError for an absent value.
template <class T>
std::string ToStringForDebugLog(const T& value, bool prettyPrint = true) {
    if constexpr (text_form::IsRef<T>::value || std::is_pointer_v<T>) {
        if (text_form::IsEmptyReference(value))
            throw engine::MissingReferenceError("ToStringForDebugLog: the value is absent");
        if constexpr (std::is_convertible_v<T, std::string_view>)
            return std::string(value);
        else
            return ToStringForDebugLog(*value, prettyPrint);
    } else if constexpr (z_ArrayExtension::Dictionary<T>) {
        std::string text = "{\n";
        for (const auto& [key, element] : value)
            text += "\"" + text_form::Of(key) + "\": " + ToStringForDebugLog(element, true) + ",\n";
        return text + "}";
    } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, float> ||
                         std::is_convertible_v<const T&, std::string_view>) {
        return text_form::Of(value);
    } else {
        return engine::WriteJson(engine::ToJson(value), engine::JsonWriteOptions{.indented = prettyPrint});
    }
}

// The failure's message, a line break and the stack where it was caught, at error level.
void DebugLog(const std::exception& failure);

}  // namespace z_DebugExtension
