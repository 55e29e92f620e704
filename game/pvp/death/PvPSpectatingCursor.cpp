/*
 * Walks the spectating list from the saved cursor, asking isAlive about one entry per try.
 */
#include "game/pvp/death/PvPSpectatingCursor.hpp"

#include <algorithm>

int32_t PickSpectated(size_t count, int32_t& cursor, int32_t step,
                      const std::function<bool(size_t)>& isAlive) {
    const auto n = static_cast<int32_t>(count);
    for (int32_t tries = 0; tries < n; ++tries) {
        // A cursor of 4 kept from a longer list takes entry 1 of two.
        const int32_t taken = std::clamp(cursor, 0, n - 1);
        int32_t next = cursor + step;
        if (next < 0) next += n;
        cursor = next % n;
        if (isAlive(static_cast<size_t>(taken))) return taken;
    }
    return -1;
}
