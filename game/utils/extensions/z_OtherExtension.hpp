#pragma once

#include <iterator>
#include <stdexcept>
#include <utility>

// Sequence tests and sorting of ray-cast hits.
namespace z_OtherExtension {

template <class Sequence, class Predicate>
bool None(const Sequence& sequence, Predicate&& predicate) {
    for (const auto& element : sequence)
        if (predicate(element)) return false;
    return true;
}

// Orders the first `size` hits by their `distance`, nearest first (farthest with `desc`), by
// exchanges that keep equal distances in order; throws std::out_of_range when `size` exceeds
// the hits.
template <class Hits>
void SortByDistance(Hits& hits, int size, bool desc = false) {
    if (size > static_cast<int>(std::size(hits)))
        throw std::out_of_range("SortByDistance: size exceeds the hits");
    for (int i = 0; i + 1 < size; ++i)
        for (int j = 0; j + i + 1 < size; ++j) {
            auto& a = hits[static_cast<size_t>(j)];
            auto& b = hits[static_cast<size_t>(j + 1)];
            if (desc ? a.distance < b.distance : a.distance > b.distance) std::swap(a, b);
        }
}

}  // namespace z_OtherExtension
