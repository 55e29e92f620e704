#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/ordered_map.hpp>

#include "engine/core/App.hpp"
#include "game/utils/collections/LibraryRandom.hpp"
#include "game/utils/collections/PendingRemovals.hpp"
#include "game/utils/extensions/TextForm.hpp"

// Operations on lists, arrays and dictionaries; the collection comes first.
namespace z_ArrayExtension {

template <class C>
concept Dictionary = requires {
    typename C::key_type;
    typename C::mapped_type;
};

// Index of the first element equal to `item`; -1 when none.
template <class List, class T>
int IndexOf(const List& list, const T& item) {
    const auto found = std::find(std::begin(list), std::end(list), item);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

template <class T>
bool AddUnique(std::vector<T>& list, const T& item) {
    if (IndexOf(list, item) >= 0) return false;
    list.push_back(item);
    return true;
}

template <class Collection, class T>
void Fill(Collection& collection, const T& value, int count) {
    collection.clear();
    for (int i = 0; i < count; ++i) collection.insert(collection.end(), value);
}

// Calls `action` on every element now; a throwing action stops the walk.
template <class Sequence, class Action>
Sequence& ForEach(Sequence& sequence, Action&& action) {
    for (auto& element : sequence) action(element);
    return sequence;
}

// The element `inc` places after the first occurrence of `current`, wrapping once; throws
// std::out_of_range on an empty list.
template <class List, class T>
const auto& GetNext(const List& list, const T& current, int inc = 1) {
    const int count = static_cast<int>(std::size(list));
    int i = IndexOf(list, current) + inc;
    if (i >= count)
        i = 0;
    else if (i < 0)
        i = count - 1;
    return list.at(static_cast<size_t>(i));
}

// Advances the caller's index by `inc`, wrapping with `cycle` or clamping without; throws
// std::out_of_range on an empty sequence.
template <class List>
const auto& GetNext(const List& list, int& index, int inc = 1, bool cycle = true) {
    const int count = static_cast<int>(std::size(list));
    index += inc;
    if (index < count) {
        if (index < 0) index = cycle ? count - 1 : 0;
    } else {
        index = cycle ? 0 : std::max(count - 1, 0);
    }
    return list.at(static_cast<size_t>(index));
}

// A uniformly random element from the engine's shared generator; throws std::out_of_range on an
// empty list.
template <class List>
const auto& GetRandom(const List& list) {
    const int index = engine::SharedRandom().Range(0, static_cast<int>(std::size(list)));
    return list.at(static_cast<size_t>(index));
}

template <Dictionary Map>
typename Map::mapped_type GetSafe(const Map& map, const typename Map::key_type& key,
                                  typename Map::mapped_type defaultValue = {}) {
    const auto found = map.find(key);
    return found == map.end() ? std::move(defaultValue) : found->second;
}

template <class T, class Values>
bool IsAnyOf(const T& value, const Values& values) {
    return IndexOf(values, value) >= 0;
}

template <class List, class T>
bool IsLast(const List& list, const T& element) {
    return IndexOf(list, element) + 1 == static_cast<int>(std::size(list));
}

template <class Collection>
bool IsNullOrEmpty(const Collection* collection) {
    return !collection || std::empty(*collection);
}
template <class Collection>
bool IsNotNullOrEmpty(const Collection* collection) {
    return !IsNullOrEmpty(collection);
}
template <class Collection>
bool IsNotNullAndNotEmpty(const Collection* collection) {
    return !IsNullOrEmpty(collection);
}

// The elements' text forms with `delimiter` between them; an empty reference gives "".
template <class Sequence>
std::string Join(const Sequence& sequence, std::string_view delimiter = "\t") {
    std::string text;
    bool first = true;
    for (const auto& element : sequence) {
        if (!first) text += delimiter;
        first = false;
        text += text_form::Of(element);
    }
    return text;
}

template <class T>
void RemoveAll(std::vector<T>& list, const T& item) {
    std::erase(list, item);
}

template <class T>
void RemoveFirst(std::vector<T>& list) {
    if (!list.empty()) list.erase(list.begin());
}

// Records `item` for removal from this collection object by the next RemoveLaterRun on it.
template <class Collection, class T>
void RemoveLater(const Collection& collection, const T& item) {
    PendingRemovals::Get().Add<typename Collection::value_type>(&collection, item);
}

// Removes one occurrence of each pending item; returns how many were pending.
template <class Collection>
int RemoveLaterRun(Collection& collection) {
    const auto pending = PendingRemovals::Get().Take<typename Collection::value_type>(&collection);
    for (const auto& item : pending) {
        const auto found = std::find(collection.begin(), collection.end(), item);
        if (found != collection.end()) collection.erase(found);
    }
    return static_cast<int>(pending.size());
}

// Shuffles in place with the library's own generator (never the engine's shared one).
template <class T>
void Shuffle(std::vector<T>& list) {
    engine::Random& rng = LibraryRandom::Get();
    for (int n = static_cast<int>(list.size()); n > 1;) {
        const int k = rng.Range(0, n);
        --n;
        std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
    }
}

// A new table with the same entries in a random order, which it keeps when enumerated.
template <Dictionary Map>
nlohmann::ordered_map<typename Map::key_type, typename Map::mapped_type> Shuffle(const Map& map) {
    engine::Random rng(ClockSeed());
    std::vector<std::pair<int, const typename Map::value_type*>> keyed;
    for (const auto& entry : map) keyed.emplace_back(rng.Range(0, 0x7FFFFFFF), &entry);
    std::ranges::stable_sort(keyed, {}, &decltype(keyed)::value_type::first);
    nlohmann::ordered_map<typename Map::key_type, typename Map::mapped_type> shuffled;
    for (const auto& [draw, entry] : keyed) shuffled.insert(*entry);
    return shuffled;
}

// A lazy view of the elements that are not empty references; it filters on every walk.
template <std::ranges::viewable_range Sequence>
auto WhereNotNull(Sequence&& sequence) {
    return std::forward<Sequence>(sequence) |
           std::views::filter([](const auto& element) { return !text_form::IsEmptyReference(element); });
}

}  // namespace z_ArrayExtension
