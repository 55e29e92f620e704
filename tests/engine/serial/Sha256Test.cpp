/*
 * Holds Sha256Hex to known digests, compared as upper-case text, and requires its byte and text
 * forms to agree.
 */
#include "engine/serial/Sha256.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Sha256, MatchesKnownDigests) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
        {"abc", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
        {"The quick brown fox jumps over the lazy dog",
         "D7A8FBB307D7809469CA9ABCB0082E4F8D5651E46D3CDB762D02D0BF37C9E592"},
    };
    for (const auto& [text, digest] : cases) EXPECT_EQ(Sha256Hex(text), digest) << text;
}

TEST(Sha256, BytesAndTextGiveTheSameDigest) {
    const std::vector<uint8_t> bytes{'a', 'b', 'c', 0, 0xFF};
    // The explicit length 5 keeps the zero byte and the FF after it; without it the view would end
    // after "abc".
    EXPECT_EQ(Sha256Hex(bytes), Sha256Hex(std::string_view("abc\0\xFF", 5)));
}

}  // namespace
}  // namespace engine
