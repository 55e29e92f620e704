#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// An enumeration with names: a `DriftwoodEnumEntries(const E*)` function, found by argument-dependent
// lookup, returns its entries in declaration order. DRIFTWOOD_ENUM declares both at once.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(const E* e) {
    DriftwoodEnumEntries(e);
};

template <NamedEnum E>
constexpr auto EnumEntries() {
    return DriftwoodEnumEntries(static_cast<const E*>(nullptr));
}

template <NamedEnum E>
constexpr auto ToUnderlying(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

// The declared name of a value; the first name when several share it; the number as text for a
// value without a name.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& entry : EnumEntries<E>())
        if (entry.value == value) return std::string(entry.name);
    return std::to_string(ToUnderlying(value));
}

// A value by its exact (case-sensitive) name, or by its number written as text.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    for (const auto& entry : EnumEntries<E>())
        if (entry.name == text) return entry.value;
    std::underlying_type_t<E> number{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    if (result.ec == std::errc() && result.ptr == text.data() + text.size()) return static_cast<E>(number);
    return std::nullopt;
}

template <NamedEnum E>
constexpr bool IsDefined(E value) {
    for (const auto& entry : EnumEntries<E>())
        if (entry.value == value) return true;
    return false;
}

}  // namespace engine

#define DRIFTWOOD_ENUM_MEMBER(name, value) name = value,
#define DRIFTWOOD_ENUM_NAME(name, value) \
    ::engine::EnumEntry<DriftwoodEnumType>{DriftwoodEnumType::name, #name},

// Declares `enum class Type : Underlying` from an X-macro list of (name, value) pairs together
// with its names, at namespace scope:
//   #define DOOR_STATES(X) X(Closed, 0) X(Open, 1)
//   DRIFTWOOD_ENUM(DoorState, int32_t, DOOR_STATES)
#define DRIFTWOOD_ENUM(Type, Underlying, LIST)                          \
    enum class Type : Underlying { LIST(DRIFTWOOD_ENUM_MEMBER) };       \
    [[maybe_unused]] constexpr auto DriftwoodEnumEntries(const Type*) { \
        using DriftwoodEnumType = Type;                                 \
        return std::array{LIST(DRIFTWOOD_ENUM_NAME)};                   \
    }

// The same inside a class body.
#define DRIFTWOOD_NESTED_ENUM(Type, Underlying, LIST)                          \
    enum class Type : Underlying { LIST(DRIFTWOOD_ENUM_MEMBER) };              \
    [[maybe_unused]] friend constexpr auto DriftwoodEnumEntries(const Type*) { \
        using DriftwoodEnumType = Type;                                        \
        return std::array{LIST(DRIFTWOOD_ENUM_NAME)};                          \
    }
