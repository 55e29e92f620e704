/*
 * Checks decoding from UTF-8, encoding to it, and SanitizeUtf8, which repairs bytes in place of
 * refusing them. All three share one rule: what is not valid becomes the replacement character.
 */
#include "engine/serial/Utf8.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr char32_t kBad = kReplacementCharacter;

TEST(Utf8, DecodesValidSequencesOfEveryLength) {
    // One character each of one, two, three and four bytes.
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"),
              (std::u32string{U'a', 0xE9, 0x20AC, 0x1F600}));
    EXPECT_EQ(DecodeUtf8(std::string_view("\0", 1)), std::u32string(1, U'\0'));
}

TEST(Utf8, EachBadByteBecomesOneReplacement) {
    // The count follows bytes, not sequences: the cut-off E2 82 gives two replacements. A failed
    // lead byte uses up only itself, so the 'A' after C3 survives. Some literals are split because
    // a letter such as 'b' would otherwise be read as part of the hex escape.
    const std::pair<std::string_view, std::u32string> cases[] = {
        {"\x80", {kBad}},                                // lone continuation
        {"\xC0\xAF", {kBad, kBad}},                      // overlong '/'
        {"\xE0\x80\xAF", {kBad, kBad, kBad}},            // overlong, three bytes
        {"\xED\xA0\x80", {kBad, kBad, kBad}},            // surrogate
        {"\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},  // past U+10FFFF
        {"\xE2\x82", {kBad, kBad}},                      // truncated at the end
        {"a\xFF"
         "b",
         {U'a', kBad, U'b'}},  // invalid byte between valid ones
        {"\xC3"
         "A",
         {kBad, U'A'}},  // continuation missing
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(DecodeUtf8(text), expected);
}

TEST(Utf8, EncodingReplacesWhatIsNotAScalarValue) {
    EXPECT_EQ(EncodeUtf8(U"a\u00E9\u20AC\U0001F600"), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    // D800 is a surrogate and 110000 lies past the last code point, 10FFFF.
    EXPECT_EQ(EncodeUtf8(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf8, SanitizeKeepsValidTextAndRepairsTheRest) {
    EXPECT_EQ(SanitizeUtf8("plain \xC3\xA9t\xC3\xA9"), "plain \xC3\xA9t\xC3\xA9");
    EXPECT_EQ(SanitizeUtf8("x\xC0y"), "x\xEF\xBF\xBDy");
}

}  // namespace
}  // namespace engine
