/*
 * Holds Base64Encode and Base64Decode to fixed pairs and to each other, and requires the decoder
 * to refuse text that the encoder would not produce.
 */
#include "engine/serial/Base64.hpp"

#include <gtest/gtest.h>
#include "tests/support/TextBytes.hpp"

namespace engine {
namespace {

using testing_support::TextBytes;

TEST(Base64, StandardVectorsBothWays) {
    // The last pair covers both symbols of the alphabet: FB FF splits into the six-bit groups 62,
    // 63 and 60, written as +, / and 8.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xFB\xFF", "+/8="},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64Encode(TextBytes(plain)), encoded);
        EXPECT_EQ(Base64Decode(encoded), TextBytes(plain)) << encoded;
    }
}

TEST(Base64, EveryByteValueRoundTrips) {
    std::vector<uint8_t> bytes(256);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i);
    EXPECT_EQ(Base64Decode(Base64Encode(bytes)), bytes);
}

TEST(Base64, StrictDecodingRefusesAnythingElse) {
    // "Zh==" and "Zm9=" have correct padding but leave set bits in the unused tail of the last
    // symbol.
    for (const char* text : {"Zg=", "Zg", "Zg===", "Z===", "====", "Zh==", "Zm9=", "Zm9v\n", "Zm=v",
                             "Zm9vYg=A", "Zm9v Zm9v", "!!!!", "Zm9v-_8="}) {
        EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace engine
