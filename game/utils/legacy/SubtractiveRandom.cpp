/*
 * The constructor fills a table from the seed, and InternalSample then makes each number as the
 * difference of two entries and writes it back. Sample scales that number to a fraction, and Next
 * scales the fraction to a range. The arithmetic and its order fix the sequence, so altering
 * either changes what a given seed yields, seeded shuffles included.
 */
#include "game/utils/legacy/SubtractiveRandom.hpp"

#include <cstdlib>
#include <limits>

namespace Torvane::Utils::Extension {
namespace {

constexpr int32_t kBig = std::numeric_limits<int32_t>::max();
constexpr int32_t kSeed = 161803398;

}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
    // The absolute value of the smallest int32_t does not fit, so kBig stands in. A seed and its
    // negative give the same sequence.
    const int32_t subtraction = seed == std::numeric_limits<int32_t>::min() ? kBig : std::abs(seed);
    int32_t mj = kSeed - subtraction;
    seedArray_[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on reach each index from 1 to
        // 54 once; index 0 stays unused.
        const int ii = (21 * i) % 55;
        seedArray_[static_cast<size_t>(ii)] = mk;
        mk = mj - mk;
        if (mk < 0) mk += kBig;
        mj = seedArray_[static_cast<size_t>(ii)];
    }
    for (int k = 1; k < 5; ++k)
        for (size_t i = 1; i < 56; ++i) {
            seedArray_[i] -= seedArray_[1 + (i + 30) % 55];
            if (seedArray_[i] < 0) seedArray_[i] += kBig;
        }
}

int32_t SubtractiveRandom::InternalSample() {
    if (++inext_ >= 56) inext_ = 1;
    if (++inextp_ >= 56) inextp_ = 1;
    int32_t value = seedArray_[static_cast<size_t>(inext_)] - seedArray_[static_cast<size_t>(inextp_)];
    // kBig itself would scale to 1.0, so it is lowered by one to keep Sample below 1.
    if (value == kBig) --value;
    if (value < 0) value += kBig;
    seedArray_[static_cast<size_t>(inext_)] = value;
    return value;
}

double SubtractiveRandom::Sample() {
    return InternalSample() * (1.0 / kBig);
}

int32_t SubtractiveRandom::Next(int32_t maxValue) {
    return static_cast<int32_t>(Sample() * maxValue);
}

}  // namespace Torvane::Utils::Extension
