/*
 * Turns network values into short readable text. The member ToString visits whichever alternative
 * the variant holds and picks a format by its type, while the two free functions wrap lists in
 * brackets and property tables in braces. An object array holds further values, so formatting
 * recurses from the member to the free function and back until it reaches plain values.
 */
#include "engine/net/NetValue.hpp"

#include <sstream>

namespace engine {
namespace {

// Puts the separator before every item but the first, so an empty list gives "[]" and one item
// gives "[a]". Callers name T explicitly, because a lambda would not be deduced as the function
// pointer parameter.
template <class T>
std::string JoinList(const std::vector<T>& items, std::string (*format)(const T&)) {
    std::string text = "[";
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += ", ";
        text += format(items[i]);
    }
    return text + "]";
}

// Default stream formatting keeps six significant digits: 0.5 prints as "0.5" and 1234567 as
// "1.23457e+06". The text therefore cannot be relied on to restore the exact number.
std::string FormatFloat(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

std::string FormatVector2(const Vector2& v) {
    return "(" + FormatFloat(v.x) + ", " + FormatFloat(v.y) + ")";
}

}  // namespace

std::string NetValue::ToString() const {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // The branches must be chosen at compile time, since the visitor is instantiated for
            // every alternative and most bodies compile only for their own type.
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<T, uint8_t> || std::is_same_v<T, int16_t> ||
                                 std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
                return std::to_string(v);
            } else if constexpr (std::is_same_v<T, float>) {
                return FormatFloat(v);
            } else if constexpr (std::is_same_v<T, double>) {
                std::ostringstream out;
                out << v;
                return out.str();
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, Bytes>) {
                return "byte[" + std::to_string(v.size()) + "]";
            } else if constexpr (std::is_same_v<T, std::vector<int16_t>> ||
                                 std::is_same_v<T, std::vector<int32_t>>) {
                using E = typename T::value_type;
                return JoinList<E>(v, [](const E& x) { return std::to_string(x); });
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                return JoinList<std::string>(v, [](const std::string& x) { return x; });
            } else if constexpr (std::is_same_v<T, std::vector<Vector2>>) {
                return JoinList<Vector2>(v, [](const Vector2& x) { return FormatVector2(x); });
            } else if constexpr (std::is_same_v<T, ObjectArray>) {
                // The qualification is required: inside the class the plain name finds the member
                // ToString, which takes no arguments.
                return engine::ToString(v);
            } else if constexpr (std::is_same_v<T, Vector2>) {
                return FormatVector2(v);
            } else if constexpr (std::is_same_v<T, Vector3>) {
                return "(" + FormatFloat(v.x) + ", " + FormatFloat(v.y) + ", " + FormatFloat(v.z) + ")";
            } else if constexpr (std::is_same_v<T, Quaternion>) {
                return "(" + FormatFloat(v.x) + ", " + FormatFloat(v.y) + ", " + FormatFloat(v.z) + ", " +
                       FormatFloat(v.w) + ")";
            } else if constexpr (std::is_same_v<T, PlayerRef>) {
                return "#actor " + std::to_string(v.actorNumber);
            } else {
                // The only alternative left here is CustomValue. Its content is type-erased, so
                // just the code can be printed.
                return "custom " + std::to_string(v.code);
            }
        },
        storage_);
}

std::string ToString(const ObjectArray& values) {
    return JoinList<NetValue>(values, [](const NetValue& x) { return x.ToString(); });
}

// Entries come out in ascending key order because the table is a std::map, so equal tables give
// equal text. An empty table gives "{}".
std::string ToString(const Properties& properties) {
    std::string text = "{";
    bool first = true;
    for (const auto& [key, value] : properties) {
        if (!first) text += ", ";
        first = false;
        text += key + "=" + value.ToString();
    }
    return text + "}";
}

}  // namespace engine
