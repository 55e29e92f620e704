#pragma once

#include <charconv>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.hpp"

// The text form of a value as its own type gives it: "True"/"False" for a boolean, the name of
// an enumeration value (through an ADL `ToString`, else its number), the shortest round-trip
// digits of a number, a text itself, and "Name (Type)" for an engine object. An empty reference
// gives the empty text.
namespace text_form {

// "Name (Type)"; a component goes by its scene object's name.
std::string OfObject(const engine::Object& object);

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<engine::Ref<T>> : std::true_type {};

// Whether the value is a reference (pointer, Ref, smart pointer) that refers to nothing, a
// destroyed engine object included.
template <class T>
bool IsEmptyReference(const T& value) {
    if constexpr (IsRef<T>::value)
        return !value;
    else if constexpr (std::is_pointer_v<T>) {
        if constexpr (std::is_base_of_v<engine::Object, std::remove_cv_t<std::remove_pointer_t<T>>>)
            return !engine::IsAlive(value);
        else
            return value == nullptr;
    } else if constexpr (requires { value == nullptr; })
        return value == nullptr;
    else
        return false;
}

template <class T>
std::string Of(const T& value) {
    if constexpr (IsRef<T>::value || std::is_pointer_v<T>) {
        if (IsEmptyReference(value)) return {};
    }
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (requires { ToString(value); })
            return ToString(value);
        else
            return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
        return std::string(buffer, result.ptr);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_pointer_v<T> && std::is_polymorphic_v<std::remove_pointer_t<T>> &&
                         !std::is_base_of_v<engine::Object, std::remove_cv_t<std::remove_pointer_t<T>>> &&
                         !requires { value->ToString(); }) {
        // An interface: the object that implements it.
        const auto* object = dynamic_cast<const engine::Object*>(value);
        return object ? OfObject(*object) : std::string();
    } else if constexpr (IsRef<T>::value || std::is_pointer_v<T>) {
        if constexpr (std::is_base_of_v<engine::Object, std::remove_cv_t<std::remove_pointer_t<T>>> ||
                      IsRef<T>::value)
            return OfObject(*value);
        else
            return Of(*value);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else {
        static_assert(!sizeof(T*), "this type has no text form");
    }
}

}  // namespace text_form
