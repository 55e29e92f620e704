#pragma once

#include <cstdint>
#include <string>

// One listed file: its path ("/" separated), length in bytes and SHA-256 as 64 upper-case hex digits.
struct z_FileSystemFileInfo {
    std::string path;
    int64_t size = 0;
    std::string sha256;

    bool operator==(const z_FileSystemFileInfo&) const = default;
};
