#pragma once

#include <functional>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/core/App.hpp"

// Operations on sequences; the sequence comes first.
namespace z_LinqExtension {

// A uniformly random element from the engine's shared generator; the element type's default for
// an empty sequence, without a draw.
template <std::ranges::input_range Sequence>
std::ranges::range_value_t<Sequence> Random(const Sequence& sequence) {
    if constexpr (std::ranges::random_access_range<const Sequence> &&
                  std::ranges::sized_range<const Sequence>) {
        const int count = static_cast<int>(std::ranges::size(sequence));
        if (count == 0) return {};
        return std::ranges::begin(sequence)[engine::SharedRandom().Range(0, count)];
    } else {
        std::vector<std::ranges::range_value_t<Sequence>> copy(std::ranges::begin(sequence),
                                                               std::ranges::end(sequence));
        return Random(copy);
    }
}

// A lazy view of the elements that are not equal to `second`.
template <std::ranges::viewable_range Sequence, class T>
auto Except(Sequence&& sequence, T second) {
    return std::forward<Sequence>(sequence) |
           std::views::filter(
               [second = std::move(second)](const auto& element) { return !(element == second); });
}

// Whether `predicate` holds for some index from 0 to length - 1, asked in order up to the first.
inline bool Any(int length, const std::function<bool(int)>& predicate) {
    for (int i = 0; i < length; ++i)
        if (predicate(i)) return true;
    return false;
}

}  // namespace z_LinqExtension
