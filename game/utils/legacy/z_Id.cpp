/*
 * Hashes an id's text, keeping 32 bits and adding in unsigned arithmetic, where overflow is
 * defined.
 */
#include "game/utils/legacy/z_Id.hpp"

#include <functional>
#include <string_view>

int32_t z_Id::GetHashCode() const {
    const uint32_t textHash = _id ? static_cast<uint32_t>(std::hash<std::string_view>()(*_id)) : 0u;
    return static_cast<int32_t>(textHash + static_cast<uint32_t>(-1324198676));
}
