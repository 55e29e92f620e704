/*
 * Checks Crc32 against known values and NameHash as the same 32 bits read as a signed number, with
 * upper and lower case hashing differently.
 */
#include "engine/math/Hash.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Hash, Crc32MatchesTheStandardCheckValue) {
    EXPECT_EQ(Crc32(""), 0u);
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(Crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
}

TEST(Hash, NameHashIsTheSameBitsSigned) {
    EXPECT_EQ(NameHash("123456789"), static_cast<int32_t>(0xCBF43926u));
    // The top bit of 0xCBF43926 is set, so the signed value is negative.
    EXPECT_LT(NameHash("123456789"), 0);
    EXPECT_NE(NameHash("Idle"), NameHash("idle"));
}

}  // namespace
}  // namespace engine
