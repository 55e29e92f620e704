/*
 * Checks ParseJson: the documents it builds, the errors it reports and its nesting limit,
 * kMaxJsonDepth. nlohmann's own parser serves as the reference for contents. A failed parse gives
 * an empty result and, if the caller passed a string, a message in it.
 */
#include <gtest/gtest.h>

#include "engine/serial/Json.hpp"

namespace engine {
namespace {

TEST(JsonParser, ReadsDocumentsWithOrWithoutByteOrderMark) {
    for (const std::string text : {R"({"b":1,"a":[2.5]})", "\xEF\xBB\xBF{\"b\":1,\"a\":[2.5]}"}) {
        std::string error;
        const auto parsed = ParseJson(text, &error);
        ASSERT_TRUE(parsed) << error;
        // The first key is "b", as in the text, so members keep their order and are not sorted.
        EXPECT_EQ(parsed->begin().key(), "b");
        EXPECT_EQ((*parsed)["a"][0].get<double>(), 2.5);
    }
}

TEST(JsonParser, BuildsTheSameDocumentAsNlohmannsParser) {
    const char* texts[] = {
        "null",
        "-12.5e3",
        "18446744073709551615",
        R"("caf\u00e9 \ud83d\ude00")",
        R"([1, -2, 3.0, true, false, null, "x", [], {}, [[{"a": [{}]}]]])",
        R"({"z": 1, "a": {"nested": [1, {"deep": {"er": null}}]}, "m": [true]})",
        // A repeated member keeps its first place and takes the last value.
        R"({"b": 1, "a": 2, "b": {"c": 3}})",
        R"([{"k": [1, 2]}, {"k": [3]}, {"k": []}])",
    };
    for (const char* text : texts) {
        const auto parsed = ParseJson(text);
        ASSERT_TRUE(parsed) << text;
        const Json expected = Json::parse(text);
        EXPECT_EQ(*parsed, expected) << text;
        // In nlohmann's comparison the integer 1 equals 1.0; the dumped text tells such number
        // types apart.
        EXPECT_EQ(parsed->dump(), expected.dump()) << text;
    }
}

TEST(JsonParser, MalformedTextGivesAPositionedError) {
    for (const char* text : {"", "{", R"({"a":})", "[1,]", "tru", "{\"a\":1} x", "\"bad\xFF\""}) {
        std::string error;
        EXPECT_FALSE(ParseJson(text, &error)) << text;
        EXPECT_NE(error.find("parse error"), std::string::npos) << error;
        // The message keeps the library's wording but not its exception tag.
        EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
    }
    std::string error;
    // The bad token stands on the second line of the text, and the message has to say so.
    ParseJson("{\n  \"a\": nope\n}", &error);
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

TEST(JsonParser, RefusesExcessiveNestingWithoutRecursing) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(ParseJson(nested(kMaxJsonDepth)));
    std::string error;
    EXPECT_FALSE(ParseJson(nested(kMaxJsonDepth + 1), &error));
    EXPECT_NE(error.find("deeper"), std::string::npos);
    // A parser that recursed once per bracket would need a million stack frames here. The text is
    // malformed anyway, so the point is that the call returns.
    EXPECT_FALSE(ParseJson(std::string(1'000'000, '[')));
    // Brackets inside strings are text, not nesting.
    EXPECT_TRUE(ParseJson("[\"" + std::string(2000, '[') + "\\\"\"]"));
}

TEST(JsonParser, NestingIsCountedOutsideStringsOnly) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // These strings are awkward for a scan that looks for their end. After an even run of
    // backslashes a quote closes the string, after an odd run it is escaped and the string goes
    // on. Misjudging one would count brackets in the text as nesting, or miss the real ones after
    // it.
    const std::string strings[] = {
        R"("plain")",
        R"("ends in a backslash \\")",
        R"("quoted \"[[[[\" inside, and a long run of text after it")",
        "\"" + std::string(100, '{') + "\"",
        R"("\\\"")",
        R"("\u005b\\[")",
    };
    for (const std::string& text : strings) {
        // One array holding the string and then arrays nested to the limit: one level too many.
        EXPECT_FALSE(ParseJson("[" + text + "," + nested(kMaxJsonDepth) + "]")) << text;
        // The outer array plus kMaxJsonDepth - 1 levels is exactly the limit. The second copy of
        // the string is scanned after the depth has dropped back to one.
        EXPECT_TRUE(ParseJson("[" + text + "," + nested(kMaxJsonDepth - 1) + "," + text + "]")) << text;
    }
}

}  // namespace
}  // namespace engine
