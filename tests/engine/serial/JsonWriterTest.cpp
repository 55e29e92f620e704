#include <gtest/gtest.h>

#include <bit>
#include <limits>

#include "engine/math/Random.hpp"
#include "engine/serial/Json.hpp"
#include "engine/serial/JsonNumbers.hpp"

namespace engine {
namespace {

struct NumberCase {
    Json value;
    const char* expected;
};

TEST(JsonWriter, NumbersAreWrittenAtTheirOwnPrecision) {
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
        {Json(1), "1"},
        {Json(-9223372036854775807LL - 1), "-9223372036854775808"},
        {Json(18446744073709551615ULL), "18446744073709551615"},
    };
    for (const auto& c : cases) EXPECT_EQ(WriteJson(c.value), c.expected);
}

TEST(JsonWriter, NonFiniteValuesAreStrings) {
    EXPECT_EQ(WriteJson(JsonFloat(std::numeric_limits<float>::quiet_NaN())), "\"NaN\"");
    EXPECT_EQ(WriteJson(JsonDouble(std::numeric_limits<double>::infinity())), "\"Infinity\"");
    EXPECT_EQ(WriteJson(Json(-std::numeric_limits<double>::infinity())), "\"-Infinity\"");
    EXPECT_TRUE(std::isnan(*ReadJsonFloating(Json("NaN"))));
    EXPECT_EQ(ReadJsonFloating(Json("-Infinity")), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(ReadJsonFloating(Json("nan")), std::nullopt);
}

TEST(JsonWriter, EveryFloatReadsBackExactly) {
    Random random(99);
    for (int i = 0; i < 20000; ++i) {
        const float value = std::bit_cast<float>(random.NextUInt());
        if (!std::isfinite(value)) continue;
        const auto parsed = ParseJson(WriteJson(JsonFloat(value)));
        ASSERT_TRUE(parsed);
        ASSERT_EQ(static_cast<float>(parsed->get<double>()), value) << WriteJson(JsonFloat(value));
    }
}

Json SampleDocument() {
    Json document = Json::object();
    document["zeta"] = 1;
    document["alpha"] = Json::array({true, nullptr, "x"});
    document["nested"] = {{"gone", nullptr}, {"kept", 2}};
    document["empty"] = Json::object();
    document["none"] = Json::array();
    return document;
}

TEST(JsonWriter, CompactAndIndentedLayoutsKeepMemberOrder) {
    EXPECT_EQ(WriteJson(SampleDocument()),
              R"({"zeta":1,"alpha":[true,null,"x"],"nested":{"gone":null,"kept":2},"empty":{},"none":[]})");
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
    EXPECT_EQ(WriteJson(SampleDocument(), {.writeNulls = false}),
              R"({"zeta":1,"alpha":[true,null,"x"],"nested":{"kept":2},"empty":{},"none":[]})");
    EXPECT_EQ(WriteJson(Json{{"a", nullptr}}, {.indented = true, .writeNulls = false}), "{}");
}

TEST(JsonWriter, StringsAreEscapedAndRepaired) {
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
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(WriteJson(Json(text)), expected);
}

}  // namespace
}  // namespace engine
