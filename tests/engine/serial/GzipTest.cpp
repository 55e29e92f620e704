/*
 * Checks GzipCompress and GzipDecompress against each other, against the gzip framing, and against
 * damaged or oversized input, which GzipDecompress answers with an empty result.
 */
#include "engine/serial/Gzip.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/math/Random.hpp"
#include "tests/support/TextBytes.hpp"

namespace engine {
namespace {

std::vector<uint8_t> NoisyBytes(size_t size) {
    // The fixed seed gives the same bytes on each run. Such noise hardly compresses, unlike the
    // run of 'a' used beside it.
    Random random(5);
    std::vector<uint8_t> bytes(size);
    for (auto& byte : bytes) byte = static_cast<uint8_t>(random.Range(0, 256));
    return bytes;
}

using testing_support::TextBytes;

TEST(Gzip, RoundTripsAndWritesGzipFormat) {
    const std::vector<uint8_t> inputs[] = {
        {}, TextBytes("driftwood"), std::vector<uint8_t>(3'000'000, 'a'), NoisyBytes(300'000)};
    for (const auto& input : inputs) {
        const std::vector<uint8_t> compressed = GzipCompress(input);
        // A gzip member has a ten-byte header and an eight-byte trailer, so 18 is a lower bound.
        // It also guards the two reads below.
        ASSERT_GE(compressed.size(), 18u);
        EXPECT_EQ(compressed[0], 0x1F);
        EXPECT_EQ(compressed[1], 0x8B);
        const auto restored = GzipDecompress(compressed);
        ASSERT_TRUE(restored) << input.size();
        EXPECT_EQ(*restored, input);
    }
}

TEST(Gzip, DamagedInputIsRefused) {
    const std::vector<uint8_t> compressed = GzipCompress(NoisyBytes(10'000));
    // The cuts leave nothing, part of the header, half of the stream, and all but the last trailer
    // byte.
    for (const size_t kept : {size_t{0}, size_t{5}, compressed.size() / 2, compressed.size() - 1}) {
        EXPECT_FALSE(GzipDecompress(std::span(compressed).first(kept))) << "truncated to " << kept;
    }
    std::vector<uint8_t> badChecksum = compressed;
    // The trailer holds four checksum bytes and then four size bytes, so the sixth byte from the
    // end belongs to the checksum.
    badChecksum[badChecksum.size() - 6] ^= 0xFF;
    EXPECT_FALSE(GzipDecompress(badChecksum));
    std::vector<uint8_t> trailing = compressed;
    trailing.push_back(0);
    EXPECT_FALSE(GzipDecompress(trailing));
    EXPECT_FALSE(GzipDecompress(TextBytes("this is not gzip at all")));
}

TEST(Gzip, OutputIsCappedWhateverTheHeaderClaims) {
    const std::vector<uint8_t> bomb = GzipCompress(std::vector<uint8_t>(1 << 20, 0));
    EXPECT_LT(bomb.size(), 2000u);
    EXPECT_TRUE(GzipDecompress(bomb, 1 << 20));
    // The cap is inclusive: an output of exactly 1 << 20 bytes passes, and a cap one byte lower
    // refuses it.
    EXPECT_FALSE(GzipDecompress(bomb, (1 << 20) - 1));
    // The trailer claims 10 bytes; the cap, not the claim, decides.
    std::vector<uint8_t> lyingSize = bomb;
    // The size field is little-endian, so clearing its four bytes and setting the first makes it
    // read 10.
    std::fill(lyingSize.end() - 4, lyingSize.end(), 0);
    lyingSize[lyingSize.size() - 4] = 10;
    EXPECT_FALSE(GzipDecompress(lyingSize, 100));
}

}  // namespace
}  // namespace engine
