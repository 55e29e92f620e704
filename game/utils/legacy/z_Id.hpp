#pragma once

#include <optional>
#include <string>

#include "engine/serial/RecordFields.hpp"

// A text id, the stable key of recipe and island records; two ids are equal when their texts are.
struct z_Id {
    std::optional<std::string> _id;

    const std::string& Value() const;
    const std::string& ToString() const { return Value(); }
    bool operator==(const z_Id&) const = default;
};
DRIFTWOOD_FIELDS(z_Id, _id)

inline const std::string& z_Id::Value() const {
    static const std::string kMissing;
    return _id ? *_id : kMissing;
}
