/*
 * Pins the text that WriteJson produces for numbers, strings, layouts and skipped nulls. Tables of
 * expected strings cover the edge cases. Two randomised tests with fixed seeds send floats and
 * byte strings through WriteJson and ParseJson and compare what comes back. The string test also
 * ties the writer's repair of bad bytes to SanitizeUtf8.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/math/Random.hpp"
#include "engine/serial/Json.hpp"
#include "engine/serial/JsonNumbers.hpp"
#include "engine/serial/Utf8.hpp"

namespace engine {
namespace {

struct NumberCase {
    Json value;
    const char* expected;
};

TEST(JsonWriter, NumbersAreWrittenAtTheirOwnPrecision) {
    // The cases mark where the form changes: 1e14 is written out and 1e15 takes an exponent,
    // 0.0001 is plain and 0.00001 becomes 1E-05. Size alone does not decide, as 1234567890123456.8
    // stays plain. Whole floating values in plain form keep a ".0", which sets them apart from
    // integers. JsonFloat writes 0.1f as 0.1, not with the extra digits it would show as a double.
    const NumberCase cases[] = {
        {JsonFloat(0.1f), "0.1"},
        {JsonFloat(1.0f), "1.0"},
        {JsonFloat(-2.5f), "-2.5"},
        {JsonFloat(3.4028235e38f), "3.4028235E+38"},
        {JsonFloat(16777216.0f), "16777216.0"},
        {JsonFloat(1e-7f), "1E-07"},
        {JsonDouble(0.1), "0.1"},
        {JsonDouble(-0.0), "-0.0"},
        {JsonDouble(123.456), "123.456"},
        {JsonDouble(1e14), "100000000000000.0"},
        {JsonDouble(1e15), "1E+15"},
        {JsonDouble(1234567890123456.8), "1234567890123456.8"},
        {JsonDouble(0.0001), "0.0001"},
        {JsonDouble(0.00001), "1E-05"},
        {JsonDouble(1.7976931348623157e308), "1.7976931348623157E+308"},
        {JsonDouble(5e-324), "5E-324"},
        {JsonDouble(-1.5e20), "-1.5E+20"},
        {JsonDouble(0.000123), "0.000123"},
        {JsonDouble(123456789012345.0), "123456789012345.0"},
        {JsonDouble(1.25e-5), "1.25E-05"},
        {JsonDouble(1e100), "1E+100"},
        {Json(1), "1"},
        {Json(-9223372036854775807LL - 1), "-9223372036854775808"},
        {Json(18446744073709551615ULL), "18446744073709551615"},
    };
    for (const auto& c : cases) EXPECT_EQ(WriteJson(c.value), c.expected);
}

TEST(JsonWriter, NonFiniteValuesAreStrings) {
    EXPECT_EQ(WriteJson(JsonFloat(std::numeric_limits<float>::quiet_NaN())), "\"NaN\"");
    EXPECT_EQ(WriteJson(JsonDouble(std::numeric_limits<double>::infinity())), "\"Infinity\"");
    // JSON has no literal for these values. A plain Json holding an infinity is treated like one
    // made by JsonDouble.
    EXPECT_EQ(WriteJson(Json(-std::numeric_limits<double>::infinity())), "\"-Infinity\"");
    EXPECT_TRUE(std::isnan(*ReadJsonFloating(Json("NaN"))));
    EXPECT_EQ(ReadJsonFloating(Json("-Infinity")), -std::numeric_limits<double>::infinity());
    // The spelling is matched by case: "NaN" is read, "nan" is not.
    EXPECT_EQ(ReadJsonFloating(Json("nan")), std::nullopt);
}

TEST(JsonWriter, EveryFloatReadsBackExactly) {
    Random random(99);
    for (int i = 0; i < 20000; ++i) {
        // Using random bits as a float reaches tiny and huge magnitudes alike, which a random
        // number from a range would rarely do.
        const float value = std::bit_cast<float>(random.NextUInt());
        // Infinities and NaNs are written as strings, so they could not be read as a double below.
        if (!std::isfinite(value)) continue;
        const auto parsed = ParseJson(WriteJson(JsonFloat(value)));
        ASSERT_TRUE(parsed);
        // The text is parsed as a double and then narrowed, and that detour must still land on the
        // same float.
        ASSERT_EQ(static_cast<float>(parsed->get<double>()), value) << WriteJson(JsonFloat(value));
    }
}

// Holds what the layouts and the null option treat specially: keys out of alphabetical order, a
// null in an array and one in a nested object, and both kinds of empty container.
Json SampleDocument() {
    Json document = Json::object();
    document["zeta"] = 1;
    document["alpha"] = Json::array({true, nullptr, "x"});
    // nlohmann turns a brace list of pairs that start with strings into an object, so this is an
    // object with two members.
    document["nested"] = {{"gone", nullptr}, {"kept", 2}};
    document["empty"] = Json::object();
    document["none"] = Json::array();
    return document;
}

TEST(JsonWriter, CompactAndIndentedLayoutsKeepMemberOrder) {
    EXPECT_EQ(WriteJson(SampleDocument()),
              R"({"zeta":1,"alpha":[true,null,"x"],"nested":{"gone":null,"kept":2},"empty":{},"none":[]})");
    // Each level adds two spaces, empty containers stay on one line, and no newline follows the
    // last brace.
    EXPECT_EQ(WriteJson(SampleDocument(), {.indented = true}),
              "{\n"
              "  \"zeta\": 1,\n"
              "  \"alpha\": [\n"
              "    true,\n"
              "    null,\n"
              "    \"x\"\n"
              "  ],\n"
              "  \"nested\": {\n"
              "    \"gone\": null,\n"
              "    \"kept\": 2\n"
              "  },\n"
              "  \"empty\": {},\n"
              "  \"none\": []\n"
              "}");
}

TEST(JsonWriter, SkippingNullsReachesNestedObjectsButKeepsArrayElements) {
    // The null in the array stays, since dropping it would move "x" from index 2 to index 1.
    EXPECT_EQ(WriteJson(SampleDocument(), {.writeNulls = false}),
              R"({"zeta":1,"alpha":[true,null,"x"],"nested":{"kept":2},"empty":{},"none":[]})");
    // An object whose members are all skipped is laid out like an empty one, without line breaks.
    EXPECT_EQ(WriteJson(Json{{"a", nullptr}}, {.indented = true, .writeNulls = false}), "{}");
}

TEST(JsonWriter, StringsAreEscapedAndRepaired) {
    // Characters such as é pass through as raw bytes, while U+2028 and U+0085 are escaped. EF BF
    // BD is the replacement character in UTF-8. Texts with an embedded zero need an explicit
    // length, here 17 for 8 + 1 + 8 characters, or they would end at the zero.
    const std::pair<std::string, std::string> cases[] = {
        {"say \"hi\"\\", R"("say \"hi\"\\")"},
        {"tab\tline\nend\r", R"("tab\tline\nend\r")"},
        {std::string("\x01\x1f", 2), R"("\u0001\u001f")"},
        {"caf\xC3\xA9", "\"caf\xC3\xA9\""},
        {"a\xE2\x80\xA8"
         "b\xC2\x85",
         R"("a\u2028b\u0085")"},
        {"bad\xFF", "\"bad\xEF\xBF\xBD\""},
        {"</script>", "\"</script>\""},
        // Long ASCII runs around every kind of byte that needs care.
        {"0123456789abcdef\"0123456789abcdef", R"("0123456789abcdef\"0123456789abcdef")"},
        {"01234567\\89abcdef\x7f", "\"01234567\\\\89abcdef\x7f\""},
        {"abcdefgh\x1f", R"("abcdefgh\u001f")"},
        {std::string("abcdefgh\0ijklmnop", 17), R"("abcdefgh\u0000ijklmnop")"},
        {"\xF0\x9F\x98\x80 smile \xE2\x82\xAC", "\"\xF0\x9F\x98\x80 smile \xE2\x82\xAC\""},
        // Each bad byte is one replacement, also beside valid sequences and separators.
        {"\x85", "\"\xEF\xBF\xBD\""},
        {"\xE2\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xE2\x80\xA8\xA8", "\"\\u2028\xEF\xBF\xBD\""},
        {"\xC3\xA9\xC3", "\"\xC3\xA9\xEF\xBF\xBD\""},
        {"\xED\xA0\x80ok", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDok\""},
        {"long plain text \xC0\xAF then more", "\"long plain text \xEF\xBF\xBD\xEF\xBF\xBD then more\""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(WriteJson(Json(text)), expected) << text;
}

TEST(JsonWriter, AnyBytesReadBackAsTheirRepairedText) {
    // Bytes from a small alphabet of everything a string may hold: plain text, escapes, every
    // UTF-8 lead and continuation shape, separators' bytes.
    constexpr std::string_view kAlphabet("ab \"\\\n\x01\x7f\x80\x85\xA8\xBF\xC2\xC3\xE2\xED\xF0\xF4\xFF");
    Random random(5);
    for (int i = 0; i < 5000; ++i) {
        std::string text;
        const int length = random.Range(0, 40);
        for (int j = 0; j < length; ++j)
            text.push_back(
                kAlphabet[static_cast<size_t>(random.Range(0, static_cast<int>(kAlphabet.size())))]);
        const std::string written = WriteJson(Json(text));
        const auto parsed = ParseJson(written);
        ASSERT_TRUE(parsed) << written;
        // The writer has to repair text exactly as SanitizeUtf8 does, so a change to either rule
        // must be made in both.
        ASSERT_EQ(parsed->get<std::string>(), SanitizeUtf8(text)) << written;
        // Compact output adds no line breaks of its own, so a byte below 0x20 would be an
        // unescaped control character. Taking unsigned char matters: as signed values, bytes from
        // 0x80 up would be negative and count as below 0x20.
        ASSERT_FALSE(std::ranges::any_of(written, [](unsigned char c) { return c < 0x20; })) << written;
    }
}

}  // namespace
}  // namespace engine
