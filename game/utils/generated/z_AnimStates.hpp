#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

// The names of the animation controllers' states with their hashes (the CRC-32 of the name, read
// as a signed number), in both directions. Filled from scripts/tables/anim_states.txt.
struct z_AnimStates {
    struct Row {
        std::string_view name;
        int32_t hash;
    };

    static const std::array<Row, 316> rows;
    static const std::unordered_map<std::string, int32_t> nameToHash;
    static const std::unordered_map<int32_t, std::string> hashToName;
};
