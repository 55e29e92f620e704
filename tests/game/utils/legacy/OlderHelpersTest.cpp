/*
 * Covers three unrelated legacy helpers: the name tables and their random draws, a comparer that
 * serves points as hash keys, and the JSON converter for colours. Only the draw test starts an
 * app; the others work on values in memory. The converter tests also fix which input it refuses,
 * since reading is strict about missing members, types and ranges.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "engine/serial/Json.hpp"
#include "game/utils/legacy/NameGenerator.hpp"
#include "game/utils/legacy/Point.hpp"
#include "game/utils/legacy/TorvaneColorConverter.hpp"
#include "tests/support/TestApp.hpp"

using Torvane::JsonConverter::TorvaneColorConverter;
using Torvane::Utils::NameGenerator;

namespace {

TEST(NameGeneratorTest, TablesHoldDistinctSingleWordNamesAndNeverShareOne) {
    // One capital followed by two to ten small letters, so names have 3 to 11 letters and no
    // spaces or hyphens.
    const std::regex form("[A-Z][a-z]{2,10}");
    std::set<std::string_view> male(NameGenerator::s_maleNames.begin(), NameGenerator::s_maleNames.end());
    std::set<std::string_view> female(NameGenerator::s_femaleNames.begin(),
                                      NameGenerator::s_femaleNames.end());
    // The sets drop duplicates, so a size of 100 also proves that the names within a table are
    // distinct.
    EXPECT_EQ(male.size(), 100u);
    EXPECT_EQ(female.size(), 100u);
    for (std::string_view name : male) {
        EXPECT_TRUE(std::regex_match(std::string(name), form)) << name;
        // Checking this direction is enough: if no male name is in the female table, the reverse
        // holds too.
        EXPECT_EQ(female.count(name), 0u) << name;
    }
    for (std::string_view name : female) EXPECT_TRUE(std::regex_match(std::string(name), form)) << name;
}

TEST(NameGeneratorTest, DrawsFromTheAskedTable) {
    // Declared before the app so that it is destroyed after it, and the folder outlasts the app
    // that uses it.
    testing_support::TempFolder data;
    engine::App app(testing_support::TestAppOptions(data.path()));
    const auto& male = NameGenerator::s_maleNames;
    for (int i = 0; i < 30; ++i) {
        const std::string name = NameGenerator::GenerateMaleName();
        EXPECT_NE(std::find(male.begin(), male.end(), name), male.end()) << name;
        EXPECT_FALSE(NameGenerator::GenerateFemaleName().empty());
    }
}

TEST(PointComparerTest, ComparesCoordinatesAndHashesByXorOfThem) {
    const Torvane::PointComparer comparer;
    const Torvane::Point a(2, 3), b(2, 3), c(3, 2);
    EXPECT_TRUE(comparer.Equals(&a, &b));
    EXPECT_FALSE(comparer.Equals(&a, &c));
    EXPECT_TRUE(comparer.Equals(nullptr, nullptr));
    EXPECT_FALSE(comparer.Equals(&a, nullptr));
    // 2 xor 3 is 1. The point (3, 2) gives the same hash, so different points may collide and
    // Equals has to tell them apart.
    EXPECT_EQ(comparer.GetHashCode(&a), 1);
    EXPECT_THROW(comparer.GetHashCode(nullptr), std::invalid_argument);

    // The comparer is passed twice, once as the hash function and once as the key equality.
    std::unordered_map<Torvane::Point, int, Torvane::PointComparer, Torvane::PointComparer> cells;
    cells.emplace(a, 1);
    EXPECT_EQ(cells.count(b), 1u);
}

TEST(TorvaneColorConverterTest, WritesAlphaFirstAndReadsMembersInAnyOrder) {
    // These components are exact in binary, so the text and the colour read back can be compared
    // without a tolerance.
    const engine::Color color{0.5f, 0.25f, 0.0f, 1.0f};
    const engine::Json written = TorvaneColorConverter::WriteJson(&color);
    EXPECT_EQ(written.dump(), R"({"a":1.0,"r":0.5,"g":0.25,"b":0.0})");
    EXPECT_EQ(TorvaneColorConverter::ReadColor(written), color);
    EXPECT_EQ(
        TorvaneColorConverter::ReadColor(engine::Json::parse(R"({"r":0.5,"g":0.25,"b":0,"a":1,"x":3})")),
        color);
    // The cast gives the null pointer a colour type. Null is written as JSON null, and JSON null
    // reads back as a default colour.
    EXPECT_TRUE(TorvaneColorConverter::WriteJson(static_cast<const engine::Color*>(nullptr)).is_null());
    EXPECT_EQ(TorvaneColorConverter::ReadColor(engine::Json(nullptr)), engine::Color{});
}

TEST(TorvaneColorConverterTest, ByteColoursReadButAreNeverWritten) {
    // The JSON names alpha first, while Color32 takes it last.
    EXPECT_EQ(TorvaneColorConverter::ReadColor32(engine::Json::parse(R"({"a":255,"r":10,"g":20,"b":30})")),
              (engine::Color32{10, 20, 30, 255}));
    const engine::Color32 bytes{1, 2, 3, 4};
    EXPECT_THROW(TorvaneColorConverter::WriteJson(&bytes), std::bad_cast);
    // The converter accepts this type although writing it throws, so a true result here promises
    // reading only.
    EXPECT_TRUE(TorvaneColorConverter::CanConvert(typeid(engine::Color32)));
    EXPECT_FALSE(TorvaneColorConverter::CanConvert(typeid(float)));
}

TEST(TorvaneColorConverterTest, MissingOrWrongMembersFail) {
    // Alpha is missing, and that fails instead of falling back to a default.
    EXPECT_THROW(TorvaneColorConverter::ReadColor(engine::Json::parse(R"({"r":1,"g":1,"b":1})")),
                 std::invalid_argument);
    EXPECT_THROW(TorvaneColorConverter::ReadColor(engine::Json::parse(R"({"r":"1","g":1,"b":1,"a":1})")),
                 std::invalid_argument);
    // 256 is one above the byte range and is refused, not wrapped to 0.
    EXPECT_THROW(TorvaneColorConverter::ReadColor32(engine::Json::parse(R"({"r":256,"g":1,"b":1,"a":1})")),
                 std::invalid_argument);
}

}  // namespace
