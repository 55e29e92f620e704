#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/serial/Json.hpp"
#include "engine/serial/JsonNumbers.hpp"
#include "engine/serial/RecordFields.hpp"

// Conversions between records (see RecordFields.hpp) and Json. Supported member types: records,
// bool, every integer width, enumerations (as their underlying numbers), float (see JsonNumbers.hpp),
// double, std::string, colours, std::optional, std::vector and std::map<std::string, T>.
//
// Reading is forgiving, as data from files and peers must be: a missing or null member keeps the
// record's own initial value, unknown members are ignored, and a member of the wrong type (or an
// integer out of range) keeps its initial value and is described in the list of problems.

namespace engine {

using JsonProblems = std::vector<std::string>;

// A member type with a JSON form of its own declares two functions, found by argument-dependent
// lookup: `Json DriftwoodToJson(const T&)` and `bool DriftwoodReadJson(const Json&, T&, JsonProblems&)`
// (false, leaving the value as it was and describing the problem, when the JSON does not fit).
template <typename T>
concept CustomJsonValue = requires(const T& value, const Json& json, T& out, JsonProblems& problems) {
    { DriftwoodToJson(value) } -> std::convertible_to<Json>;
    { DriftwoodReadJson(json, out, problems) } -> std::same_as<bool>;
};

// Colours in records: an object with the number members "a", "r", "g" and "b", written in that
// order and read by name in any order; null reads as every channel 0.
Json DriftwoodToJson(const Color& color);
bool DriftwoodReadJson(const Json& json, Color& out, JsonProblems& problems);

namespace record_detail {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename Allocator>
struct IsVector<std::vector<T, Allocator>> : std::true_type {};

template <typename T>
struct IsStringMap : std::false_type {};
template <typename T, typename Compare, typename Allocator>
struct IsStringMap<std::map<std::string, T, Compare, Allocator>> : std::true_type {};

template <typename T>
inline constexpr bool kIsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <typename T>
inline constexpr bool kUnsupported = false;

// Where a value sits in the document, built on the stack while reading and spelled out only for a
// problem report: "inventory[2].count".
struct JsonPath {
    const JsonPath* parent = nullptr;
    std::string_view member;
    size_t index = 0;
    bool isElement = false;

    std::string ToString() const;
};

void ReportMismatch(JsonProblems& problems, const JsonPath& path, std::string_view expected,
                    const Json& found);

template <typename T>
Json ToJsonValue(const T& value) {
    if constexpr (CustomJsonValue<T>) {
        return DriftwoodToJson(value);
    } else if constexpr (JsonRecord<T>) {
        Json object = Json::object();
        std::apply(
            [&](const auto&... field) {
                ((object[std::string(field.name)] = ToJsonValue(value.*field.member)), ...);
            },
            FieldsOf<T>());
        return object;
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return ToJsonValue(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (kIsInteger<T> && std::is_signed_v<T>) {
        return Json(static_cast<int64_t>(value));
    } else if constexpr (kIsInteger<T>) {
        return Json(static_cast<uint64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        return JsonFloat(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return JsonDouble(value);
    } else if constexpr (IsOptional<T>::value) {
        return value ? ToJsonValue(*value) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(ToJsonValue(element));
        return array;
    } else if constexpr (IsStringMap<T>::value) {
        Json object = Json::object();
        for (const auto& [key, element] : value) object[key] = ToJsonValue(element);
        return object;
    } else {
        static_assert(kUnsupported<T>, "this member type has no JSON form");
    }
}

template <typename Integer>
bool ReadInteger(const Json& json, Integer& out, const JsonPath& path, JsonProblems& problems) {
    const bool fits = json.is_number_unsigned()  ? std::in_range<Integer>(json.get<uint64_t>())
                      : json.is_number_integer() ? std::in_range<Integer>(json.get<int64_t>())
                                                 : false;
    if (!fits) {
        ReportMismatch(problems, path, "an integer that fits its member", json);
        return false;
    }
    out = json.is_number_unsigned() ? static_cast<Integer>(json.get<uint64_t>())
                                    : static_cast<Integer>(json.get<int64_t>());
    return true;
}

// Reads `json` into `out`; false, leaving `out` as it was, when the kind of value does not fit.
template <typename T>
bool ReadJsonValue(const Json& json, T& out, const JsonPath& path, JsonProblems& problems);

template <typename T>
bool ReadBuiltinJsonValue(const Json& json, T& out, const JsonPath& path, JsonProblems& problems) {
    if (json.is_null()) {
        if constexpr (IsOptional<T>::value) out.reset();
        return true;
    }
    if constexpr (JsonRecord<T>) {
        if (!json.is_object()) {
            ReportMismatch(problems, path, "an object", json);
            return false;
        }
        std::apply(
            [&](const auto&... field) {
                const auto readField = [&](const auto& f) {
                    const auto member = json.find(std::string(f.name));
                    if (member == json.end()) return;
                    ReadJsonValue(*member, out.*f.member, JsonPath{&path, f.name}, problems);
                };
                (readField(field), ...);
            },
            FieldsOf<T>());
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            ReportMismatch(problems, path, "true or false", json);
            return false;
        }
        out = json.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!ReadInteger(json, number, path, problems)) return false;
        out = static_cast<T>(number);
        return true;
    } else if constexpr (kIsInteger<T>) {
        return ReadInteger(json, out, path, problems);
    } else if constexpr (std::is_floating_point_v<T>) {
        const std::optional<double> number = ReadJsonFloating(json);
        if (!number) {
            ReportMismatch(problems, path, "a number", json);
            return false;
        }
        if constexpr (std::is_same_v<T, float>) {
            out = NarrowToFloat(*number);
        } else {
            out = static_cast<T>(*number);
        }
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) {
            ReportMismatch(problems, path, "a string", json);
            return false;
        }
        out = json.get<std::string>();
        return true;
    } else if constexpr (IsOptional<T>::value) {
        typename T::value_type value{};
        if (!ReadJsonValue(json, value, path, problems)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) {
            ReportMismatch(problems, path, "an array", json);
            return false;
        }
        T elements;
        elements.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            ReadJsonValue(json[i], elements.emplace_back(), JsonPath{&path, {}, i, true}, problems);
        }
        out = std::move(elements);
        return true;
    } else if constexpr (IsStringMap<T>::value) {
        if (!json.is_object()) {
            ReportMismatch(problems, path, "an object", json);
            return false;
        }
        T elements;
        for (const auto& [key, element] : json.items()) {
            ReadJsonValue(element, elements[key], JsonPath{&path, key}, problems);
        }
        out = std::move(elements);
        return true;
    } else {
        static_assert(kUnsupported<T>, "this member type has no JSON form");
    }
}

template <typename T>
bool ReadJsonValue(const Json& json, T& out, const JsonPath& path, JsonProblems& problems) {
    if constexpr (CustomJsonValue<T>) {
        JsonProblems found;
        const bool fits = DriftwoodReadJson(json, out, found);
        const std::string where = path.ToString();
        for (const std::string& problem : found)
            problems.push_back(where.empty() ? problem : where + ": " + problem);
        return fits;
    } else {
        return ReadBuiltinJsonValue(json, out, path, problems);
    }
}

std::string JoinProblems(const JsonProblems& problems);

}  // namespace record_detail

template <typename T>
Json ToJson(const T& value) {
    return record_detail::ToJsonValue(value);
}

// The value in `json`, read as described above; problems are appended to `problems` when given.
template <typename T>
T FromJson(const Json& json, JsonProblems* problems = nullptr) {
    JsonProblems found;
    T value{};
    record_detail::ReadJsonValue(json, value, record_detail::JsonPath{}, found);
    if (problems != nullptr) problems->insert(problems->end(), found.begin(), found.end());
    return value;
}

template <typename T>
std::string SerializeRecord(const T& record, const JsonWriteOptions& options = {}) {
    return WriteJson(ToJson(record), options);
}

// False, leaving `out` unchanged, when the text is not JSON or not the kind of value T is. Members
// of the wrong type keep their initial values and are described in `error`, and the result is true.
template <typename T>
bool DeserializeRecord(std::string_view text, T& out, std::string* error = nullptr) {
    const std::optional<Json> json = ParseJson(text, error);
    if (!json) return false;
    JsonProblems problems;
    T value{};
    const bool fits = record_detail::ReadJsonValue(*json, value, record_detail::JsonPath{}, problems);
    if (error != nullptr) *error = record_detail::JoinProblems(problems);
    if (!fits) return false;
    out = std::move(value);
    return true;
}

}  // namespace engine

// The conversions of a large record or list type, compiled once: its header says
// DRIFTWOOD_EXTERN_RECORD_JSON(Type) after the type, and one unit each says
// DRIFTWOOD_RECORD_TO_JSON(Type) and DRIFTWOOD_RECORD_READ_JSON(Type). Other units then call them
// instead of instantiating the conversion of every member again. At global scope.
#define DRIFTWOOD_EXTERN_RECORD_JSON(Type)                   \
    DRIFTWOOD_RECORD_TO_JSON_FUNCTION(extern template, Type) \
    DRIFTWOOD_RECORD_READ_JSON_FUNCTION(extern template, Type)
#define DRIFTWOOD_RECORD_TO_JSON(Type) DRIFTWOOD_RECORD_TO_JSON_FUNCTION(template, Type)
#define DRIFTWOOD_RECORD_READ_JSON(Type) DRIFTWOOD_RECORD_READ_JSON_FUNCTION(template, Type)
#define DRIFTWOOD_RECORD_TO_JSON_FUNCTION(kind, Type) \
    kind ::engine::Json engine::record_detail::ToJsonValue<Type>(const Type&);
#define DRIFTWOOD_RECORD_READ_JSON_FUNCTION(kind, Type)   \
    kind bool engine::record_detail::ReadJsonValue<Type>( \
        const ::engine::Json&, Type&, const ::engine::record_detail::JsonPath&, ::engine::JsonProblems&);
