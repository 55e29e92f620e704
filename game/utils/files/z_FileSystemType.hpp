#pragma once

#include <cstdint>

// The file systems that the file-system manager hands out.
enum class z_FileSystemType : int32_t {
    Device = 0,
    Temp = 1,
    PlayerSynced = 2,
    PlayerNotSynced = 3,
};
