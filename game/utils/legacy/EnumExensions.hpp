#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/Enum.hpp"
#include "game/utils/singletons/TypeName.hpp"

// Flag tests on enumerations. An enumeration is a flag set when its namespace declares
// `constexpr bool DriftwoodEnumIsFlags(const E*) { return true; }`.
namespace Torvane::Utils::Extension::EnumExensions {

template <class T>
constexpr bool IsFlagsEnum() {
    if constexpr (requires(const T* e) { DriftwoodEnumIsFlags(e); })
        return DriftwoodEnumIsFlags(static_cast<const T*>(nullptr));
    else
        return false;
}

// Throws std::invalid_argument when T is no enumeration, or is no flag set and `withFlags` is set.
template <class T>
void CheckIsEnum(bool withFlags) {
    if (!std::is_enum_v<T>) throw std::invalid_argument("Type '" + type_name::Full<T>() + "' is not an enum");
    if (withFlags && !IsFlagsEnum<T>())
        throw std::invalid_argument("Type '" + type_name::Full<T>() + "' doesn't have the 'Flags' attribute");
}

template <class T>
uint64_t Widened(T value) {
    return static_cast<uint64_t>(static_cast<int64_t>(static_cast<std::underlying_type_t<T>>(value)));
}

// Whether the two values share any set bit.
template <class T>
bool IsFlagSet(T value, T flag) {
    CheckIsEnum<T>(true);
    return (Widened(value) & Widened(flag)) != 0;
}

// The declared values that share a bit with `value`, in ascending order of their bits read as
// unsigned. Nothing runs until an enumeration begins; each begins from the start.
template <engine::NamedEnum T>
class FlagSequence {
public:
    explicit FlagSequence(T value) : value_(value) {}

    class iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        explicit iterator(std::shared_ptr<const std::vector<T>> flags) : flags_(std::move(flags)) {}
        T operator*() const { return (*flags_)[index_]; }
        iterator& operator++() {
            ++index_;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(std::default_sentinel_t) const { return index_ >= flags_->size(); }

    private:
        std::shared_ptr<const std::vector<T>> flags_;
        size_t index_ = 0;
    };

    iterator begin() const {
        CheckIsEnum<T>(true);
        std::vector<T> declared;
        for (const auto& entry : engine::EnumEntries<T>()) declared.push_back(entry.value);
        std::stable_sort(declared.begin(), declared.end(), [](T a, T b) { return Widened(a) < Widened(b); });
        auto flags = std::make_shared<std::vector<T>>();
        for (const T flag : declared)
            if (IsFlagSet(value_, flag)) flags->push_back(flag);
        return iterator(std::move(flags));
    }
    std::default_sentinel_t end() const { return {}; }

private:
    T value_;
};

template <engine::NamedEnum T>
FlagSequence<T> GetFlags(T value) {
    return FlagSequence<T>(value);
}

}  // namespace Torvane::Utils::Extension::EnumExensions
