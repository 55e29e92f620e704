#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace testing_support {

// The bytes of a text, as files and streams take them.
inline std::vector<uint8_t> TextBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace testing_support
