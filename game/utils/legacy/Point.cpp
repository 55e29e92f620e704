/*
 * Compares and hashes points by their coordinates; only Equals accepts null pointers.
 */
#include "game/utils/legacy/Point.hpp"

#include <stdexcept>

namespace Torvane {

bool PointComparer::Equals(const Point* b1, const Point* b2) const {
    if (!b1 || !b2) return !b1 && !b2;
    return b1->x == b2->x && b1->y == b2->y;
}

int32_t PointComparer::GetHashCode(const Point* bx) const {
    if (!bx) throw std::invalid_argument("PointComparer.GetHashCode of a missing point");
    // XOR is symmetric, so (1, 2) and (2, 1) both hash to 3 and Equals has to tell them apart.
    return bx->x ^ bx->y;
}

}  // namespace Torvane
