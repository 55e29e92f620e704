/*
 * Checks how a Color inside a record is written to JSON and read back. One test fixes the written
 * text, and a parameterised test reads several forms of the member. Each of those reads succeeds
 * as a whole; the cases differ in the colour that results and in whether a problem is reported.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/serial/Record.hpp"

namespace engine::color_record_test {
namespace {

// A saved piece with a colour, as building and customization records carry them.
struct PaintedPiece {
    int32_t id = 0;
    // White as the default lets the cases tell a kept value from Color{}, which a null produces.
    Color color = color::white;
};
DRIFTWOOD_FIELDS(PaintedPiece, id, color)

TEST(ColorRecordTest, AColourMemberIsWrittenAlphaFirstAndReadsBack) {
    // The initialiser gives red first and alpha last, while the JSON puts alpha first. These
    // fractions are exact in binary, so the colours can be compared with ==.
    const PaintedPiece piece{7, Color{0.5f, 0.25f, 0.0f, 1.0f}};
    const std::string text = SerializeRecord(piece);
    EXPECT_EQ(text, R"({"id":7,"color":{"a":1.0,"r":0.5,"g":0.25,"b":0.0}})");
    PaintedPiece read;
    ASSERT_TRUE(DeserializeRecord(text, read));
    EXPECT_EQ(read.color, piece.color);
}

struct ReadCase {
    const char* name;
    const char* json;
    Color expected;
    // True when error text is expected even though the read returns true.
    bool problem;
};

class ColorRecordReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ColorRecordReadTest, ReadsTheMembersByName) {
    PaintedPiece read;
    std::string error;
    ASSERT_TRUE(DeserializeRecord(GetParam().json, read, &error));
    EXPECT_EQ(read.color, GetParam().expected);
    EXPECT_EQ(!error.empty(), GetParam().problem) << error;
}

// A colour is taken whole or not at all: with "a" missing, the zeros given for r, g and b are not
// applied and white stays. The extra member "x" is passed over without a report. The names become
// test name suffixes, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Forms, ColorRecordReadTest,
    testing::Values(
        ReadCase{"AnyOrder", R"({"color":{"r":0.5,"g":0.25,"b":0,"a":1,"x":3}})",
                 Color{0.5f, 0.25f, 0.0f, 1.0f}, false},
        ReadCase{"NullIsAllZero", R"({"color":null})", Color{}, false},
        ReadCase{"MissingMemberKeepsTheValue", R"({"color":{"r":0,"g":0,"b":0}})", color::white, true},
        ReadCase{"TextMemberKeepsTheValue", R"({"color":{"r":"0","g":0,"b":0,"a":0}})", color::white, true},
        ReadCase{"NoObjectKeepsTheValue", R"({"color":"FF0000FF"})", color::white, true},
        ReadCase{"AbsentKeepsTheValue", R"({"id":1})", color::white, false}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::color_record_test
