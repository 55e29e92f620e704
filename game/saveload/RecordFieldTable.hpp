#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "engine/serial/RecordFields.hpp"

// The members of a record declared with DRIFTWOOD_FIELDS as a flat table made at compile time, one
// entry per member in saved order. Converting a record of a couple of hundred members by expanding
// them all at once (a std::tuple of them, one function for all) costs the compiler gigabytes; a
// table of one small function per member costs it little.
namespace record_field_table {

template <std::size_t Index, typename Field>
struct Slot {
    Field field;
};

template <typename Indexes, typename... Fields>
struct FlatFields;

// Every member's field side by side, not nested as in std::tuple.
template <std::size_t... Index, typename... Fields>
struct FlatFields<std::index_sequence<Index...>, Fields...> : Slot<Index, Fields>... {};

template <std::size_t Index, typename Field>
constexpr const Field& FieldAt(const Slot<Index, Field>& slot) {
    return slot.field;
}

template <typename Record>
inline constexpr auto kFields = DriftwoodFields(static_cast<const Record*>(nullptr))([](auto... field) {
    return FlatFields<std::index_sequence_for<decltype(field)...>, decltype(field)...>{{field}...};
});

template <typename Record>
inline constexpr std::size_t kFieldCount =
    DriftwoodFields(static_cast<const Record*>(nullptr))([](auto... field) { return sizeof...(field); });

template <typename Entry, typename Record, std::size_t... Index>
consteval std::array<Entry, sizeof...(Index)> MakeTable(std::index_sequence<Index...>) {
    return {
        Entry::template For<FieldAt<Index>(kFields<Record>).member>(FieldAt<Index>(kFields<Record>).name)...};
}

}  // namespace record_field_table

// One Entry per member of Record, each made by `Entry::For<&Record::member>("member")`.
template <typename Entry, typename Record>
inline constexpr auto kRecordFieldTable = record_field_table::MakeTable<Entry, Record>(
    std::make_index_sequence<record_field_table::kFieldCount<Record>>{});
