#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/serial/RecordFields.hpp"

// A text id, the key of recipe and island records: two ids are equal when their texts are equal,
// ordinally, two missing texts included.
struct z_Id {
    z_Id() = default;
    explicit z_Id(std::optional<std::string> id) : _id(std::move(id)) {}

    const std::optional<std::string>& Value() const { return _id; }
    // The id text; empty for a missing one.
    std::string ToString() const { return _id.value_or(std::string()); }
    // False for none.
    bool Equals(const z_Id* other) const { return other && *this == *other; }
    // The text's hash (0 for a missing text) plus -1324198676, wrapping around.
    int32_t GetHashCode() const;

    bool operator==(const z_Id&) const = default;

    std::optional<std::string> _id;
};
DRIFTWOOD_FIELDS(z_Id, _id)

template <>
struct std::hash<z_Id> {
    size_t operator()(const z_Id& id) const {
        return static_cast<size_t>(static_cast<uint32_t>(id.GetHashCode()));
    }
};
