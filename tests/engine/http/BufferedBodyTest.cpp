/*
 * Feeds a capped body buffer in pieces of many sizes and checks both its content and the memory it
 * holds on the way. The growth test reads the string's capacity after each piece, since the cap
 * limits storage and not just length. The second test checks that a refusal changes nothing, so
 * that smaller pieces still fit afterwards.
 */
#include "engine/http/BufferedBody.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using engine::http::BufferedBody;

namespace {

// A `last` of 0 adds no closing piece. For example, 244 pieces of 4096 and one of 579 make exactly
// 1,000,003 bytes.
std::vector<size_t> Repeated(size_t count, size_t size, size_t last = 0) {
    std::vector<size_t> chunks(count, size);
    if (last > 0) chunks.push_back(last);
    return chunks;
}

std::vector<size_t> OddFirst(size_t first, std::vector<size_t> rest) {
    rest.insert(rest.begin(), first);
    return rest;
}

struct GrowthCase {
    const char* name;
    size_t cap;
    std::vector<size_t> chunks;
    std::optional<uint64_t> declared = std::nullopt;
};

TEST(BufferedBody, StorageStaysWithinTheCapAndGrowsWithinOneAndAHalfCaps) {
    constexpr size_t kMiB = 1u << 20;
    const GrowthCase cases[] = {
        {"library-sized pieces to just under the cap", kMiB, Repeated(255, 4096, 4000)},
        {"an odd first piece, then library-sized ones", kMiB, OddFirst(100, Repeated(255, 4096))},
        {"the whole cap at once", kMiB, {kMiB}},
        {"a declared length, then its pieces", kMiB, Repeated(1000, 1000), 1'000'000},
        {"a cap that is no power of two", 1'000'003, Repeated(244, 4096, 579)},
        {"a small body", kMiB, {17}},
    };
    for (const GrowthCase& c : cases) {
        SCOPED_TRACE(c.name);
        BufferedBody body(c.cap);
        if (c.declared) {
            ASSERT_TRUE(body.Expect(*c.declared));
        }
        std::string expected;
        size_t capacity = body.text().capacity();
        for (size_t i = 0; i < c.chunks.size(); ++i) {
            // The letter changes from piece to piece, so a lost or swapped neighbour shows in the
            // final comparison.
            const std::string piece(c.chunks[i], static_cast<char>('a' + i % 26));
            ASSERT_TRUE(body.Append(piece.data(), piece.size()));
            expected += piece;
            const size_t grown = body.text().capacity();
            ASSERT_LE(grown, c.cap);
            // While the storage moves, the old and the new one are both held.
            if (grown != capacity) {
                // With a cap of 1 MiB, moving from 512 KiB to 1 MiB just fits, while moving from
                // 768 KiB would hold 1.75 MiB and fail.
                ASSERT_LE(capacity + grown, c.cap + c.cap / 2);
            }
            capacity = grown;
        }
        EXPECT_EQ(body.Take(), expected);
    }
}

TEST(BufferedBody, RefusesWhatWouldPassTheCapAndKeepsWhatCameBefore) {
    BufferedBody body(100);
    EXPECT_FALSE(body.Expect(101));
    const std::string sixty(60, 'x');
    EXPECT_TRUE(body.Append(sixty.data(), sixty.size()));
    // 60 + 41 is one byte over, and the piece is refused whole, not cut to the 40 that would fit.
    EXPECT_FALSE(body.Append(sixty.data(), 41));
    EXPECT_EQ(body.text(), sixty);
    // Reaching the cap exactly is allowed.
    EXPECT_TRUE(body.Append(sixty.data(), 40));
    EXPECT_EQ(body.text().size(), 100u);
    EXPECT_FALSE(body.Append(sixty.data(), 1));
}

}  // namespace
