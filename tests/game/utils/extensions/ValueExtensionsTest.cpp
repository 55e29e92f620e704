#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/math/VectorMath.hpp"
#include "game/utils/extensions/z_CommonExtension.hpp"
#include "game/utils/extensions/z_DebugExtension.hpp"
#include "game/utils/extensions/z_NumberExtensions.hpp"
#include "game/utils/extensions/z_OtherExtension.hpp"
#include "game/utils/extensions/z_StringExtension.hpp"
#include "game/utils/extensions/z_VectorExtension.hpp"
#include "tests/support/TestApp.hpp"

using engine::Vector3;
using testing::ElementsAre;
using namespace std::chrono_literals;

namespace {

TEST(StringExtensionTest, RemovingParts) {
    EXPECT_EQ(z_StringExtension::RemovePrefix("z_SettingsGameManager", "z_"), "SettingsGameManager");
    EXPECT_EQ(z_StringExtension::RemovePrefix("abc", ""), "abc");
    EXPECT_EQ(z_StringExtension::RemoveSuffix("abc", "abcd"), "abc");
    EXPECT_EQ(z_StringExtension::RemoveSuffix("SettingsManager", "Manager"), "Settings");
    EXPECT_EQ(z_StringExtension::Remove("abcab", "ab"), "c");
    EXPECT_THROW(z_StringExtension::Remove("abc", ""), std::invalid_argument);
    EXPECT_EQ(z_StringExtension::FixDirectorySeparators("Game\\Temp/1\\a.json"), "Game/Temp/1/a.json");
    const std::string empty;
    EXPECT_TRUE(z_StringExtension::IsNullOrEmpty(nullptr));
    EXPECT_TRUE(z_StringExtension::IsNullOrEmpty(&empty));
}

TEST(StringExtensionTest, BytesRoundTripAndKeepAByteOrderMark) {
    const std::string text = "Flo\xC3\x9F \xE2\x9B\xB5";
    EXPECT_EQ(z_StringExtension::ToStringFromBytes(z_StringExtension::GetBytes(text)), text);
    EXPECT_EQ(z_StringExtension::ToStringFromBytes({0xEF, 0xBB, 0xBF, 'a'}),
              "\xEF\xBB\xBF"
              "a");
    EXPECT_EQ(z_StringExtension::ToStringFromBytes({'a', 0xFF}), "a\xEF\xBF\xBD");
}

class ColourTest : public testing_support::AppTest {};

TEST_F(ColourTest, HexTextsBothWays) {
    const engine::Color halfRed = z_StringExtension::HexToColor("#FF000080");
    EXPECT_FLOAT_EQ(halfRed.r, 1.0f);
    EXPECT_FLOAT_EQ(halfRed.a, 128.0f / 255.0f);
    EXPECT_EQ(z_CommonExtension::ToHex(engine::Color{1.0f, 0.5f, 0.0f, 1.0f}), "FF8000FF");
    EXPECT_EQ(z_CommonExtension::ToHex(engine::Color{2.0f, -1.0f, 0.0f, 0.0f}), "FF000000");

    const engine::Color bad = z_StringExtension::HexToColor("notacolour");
    EXPECT_EQ(z_CommonExtension::ToHex(bad), "FF00FFFF");
    EXPECT_TRUE(log().Contains("Can not parse hex color notacolour", engine::LogLevel::Warning));
}

struct TimerCase {
    float seconds;
    const char* format;
    const char* expected;
};

void PrintTo(const TimerCase& c, std::ostream* os) {
    *os << c.seconds << " s as " << c.format;
}

class TimerTexts : public testing::TestWithParam<TimerCase> {};

TEST_P(TimerTexts, WriteMinutesAndSecondsUnderAnHourAndHoursAbove) {
    EXPECT_EQ(z_NumberExtensions::SecondsToTimerString(GetParam().seconds, GetParam().format),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, TimerTexts,
                         testing::Values(TimerCase{307.0f, "mm\\:ss", "05:07"},
                                         TimerCase{3599.9f, "mm\\:ss", "59:59"},
                                         TimerCase{65.0f, "m\\:ss", "1:05"},
                                         TimerCase{3725.0f, "m\\:ss", "1:02:05"},
                                         TimerCase{90000.0f, "mm\\:ss", "25:00:00"}));

TEST(NumberExtensionsTest, RoundingAndDurations) {
    EXPECT_EQ(z_NumberExtensions::Round(0.5f), 0);
    EXPECT_EQ(z_NumberExtensions::Round(1.5f), 2);
    EXPECT_EQ(z_NumberExtensions::Round(-2.5f), -2);
    EXPECT_EQ(z_NumberExtensions::Max0(-3), 0);
    EXPECT_EQ(z_NumberExtensions::ToTimerString(1h), "1:00:00");
    EXPECT_EQ(z_NumberExtensions::ToTimerString(5min + 7s), "05:07");
    EXPECT_EQ(z_NumberExtensions::ToTimerString(1h + 30min + 5s), "1:30:05");
}

TEST(VectorExtensionTest, AnglesDirectionsAndComparisons) {
    const Vector3 clamped = z_VectorExtension::ClampAngles({350, 10, 190}, {-30, -30, -30}, {30, 30, 30});
    EXPECT_EQ(clamped, Vector3(-10, 10, -30));
    EXPECT_EQ(z_VectorExtension::DirToRotation(engine::vec3::zero), engine::kIdentityRotation);
    EXPECT_LT(engine::Distance(z_VectorExtension::DirToRotation({1, 0, 0}) * engine::vec3::forward,
                               Vector3(1, 0, 0)),
              1e-5f);
    EXPECT_TRUE(z_VectorExtension::IsVerticalNormal({0, 0.6f, 0.8f}));
    EXPECT_FALSE(z_VectorExtension::IsVerticalNormal({0.8f, 0.4f, 0.447f}));
    EXPECT_TRUE(z_VectorExtension::AlmostEqual({0, 0, 0}, {0.1f, 0, 0}, 0.1f));
    EXPECT_FALSE(z_VectorExtension::AlmostEqual({0, 0, 0}, {0.2f, 0, 0}, 0.1f));
    EXPECT_EQ(z_VectorExtension::Max(Vector3(1, 3, 2)), 3.0f);
    EXPECT_EQ(z_VectorExtension::SetY({1, 2, 3}, 9), Vector3(1, 9, 3));
}

struct Hit {
    float distance;
    int id;
};

std::vector<int> Ids(const std::array<Hit, 4>& hits) {
    return {hits[0].id, hits[1].id, hits[2].id, hits[3].id};
}

TEST(OtherExtensionTest, SortByDistanceKeepsEqualHitsInOrderAndTouchesOnlySize) {
    std::array<Hit, 4> hits{{{3, 0}, {1, 1}, {2, 2}, {1, 3}}};
    z_OtherExtension::SortByDistance(hits, 4);
    EXPECT_THAT(Ids(hits), ElementsAre(1, 3, 2, 0));
    z_OtherExtension::SortByDistance(hits, 4, true);
    EXPECT_THAT(Ids(hits), ElementsAre(0, 2, 1, 3));

    std::array<Hit, 4> partial{{{3, 0}, {1, 1}, {0, 2}, {1, 3}}};
    z_OtherExtension::SortByDistance(partial, 2);
    EXPECT_THAT(Ids(partial), ElementsAre(1, 0, 2, 3));
    EXPECT_THROW(z_OtherExtension::SortByDistance(partial, 5), std::out_of_range);

    EXPECT_TRUE(z_OtherExtension::None(std::vector<int>{}, [](int) { return true; }));
    EXPECT_FALSE(z_OtherExtension::None(std::vector<int>{1, 2}, [](int v) { return v == 2; }));
}

class CommonExtensionTest : public testing_support::AppTest {};

TEST_F(CommonExtensionTest, ChanceRollsUseTheSharedGenerator) {
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(z_CommonExtension::TryChance(0.0f));
    app().random().Seed(3);
    const bool first = z_CommonExtension::TryChance(0.5f);
    app().random().Seed(3);
    EXPECT_EQ(z_CommonExtension::TryChance(0.5f), first);
}

TEST_F(CommonExtensionTest, ComponentInParentsAndNullTests) {
    engine::SceneObject& root = engine::SceneObject::Create("Root");
    root.AddComponent<engine::Behaviour>();
    engine::SceneObject& leaf = engine::SceneObject::Create("Leaf", &root.transform());
    root.SetActive(false);
    EXPECT_EQ(z_CommonExtension::GetComponentInParents<engine::Behaviour>(&leaf),
              root.GetComponent<engine::Behaviour>());
    EXPECT_EQ(z_CommonExtension::GetComponentInParents<engine::Behaviour>(nullptr), nullptr);

    engine::DestroyImmediate(leaf);
    EXPECT_TRUE(z_CommonExtension::IsNull(&leaf));
    EXPECT_FALSE(z_CommonExtension::IsNull(&root));
}

TEST_F(CommonExtensionTest, SequenceLogLines) {
    engine::SceneObject& chest = engine::SceneObject::Create("Chest");
    z_CommonExtension::DebugLog(std::vector<int>{});
    z_CommonExtension::DebugLog(std::string("as is"));
    z_CommonExtension::DebugLog(std::vector<engine::SceneObject*>{&chest});
    z_DebugExtension::DebugLog(std::map<std::string, int>{{"a", 1}, {"b", 2}});
    z_DebugExtension::DebugLog(std::map<std::string, std::string>{{"{1}", "{0}"}}, "{0} is {1}");

    std::vector<std::string> lines;
    for (const engine::LogEntry& entry : log().captured())
        lines.push_back(entry.message + "|" + entry.context);
    EXPECT_THAT(lines,
                ElementsAre("Empty|", "as is|", "Chest (SceneObject)|Chest", "a=1|", "b=2|", "{1} is {0}|"));
}

struct Loot {
    int count = 0;
    std::string name;
};
DRIFTWOOD_FIELDS(Loot, count, name)

TEST(DebugExtensionTest, TextsForLogs) {
    const nlohmann::ordered_map<std::string, nlohmann::ordered_map<std::string, int>> nested = {
        {"n", {{"x", 1}}}};
    EXPECT_EQ(
        z_DebugExtension::ToStringForDebugLog(nlohmann::ordered_map<std::string, std::string>{{"b", "x"}}),
        "{\n\"b\": x,\n}");
    EXPECT_EQ(z_DebugExtension::ToStringForDebugLog(std::map<std::string, int>{{"a", 1}, {"b", 2}}),
              "{\n\"a\": 1,\n\"b\": 2,\n}");
    EXPECT_EQ(z_DebugExtension::ToStringForDebugLog(nested), "{\n\"n\": {\n\"x\": 1,\n},\n}");
    EXPECT_EQ(z_DebugExtension::ToStringForDebugLog(0.1f), "0.1");
    EXPECT_EQ(z_DebugExtension::ToStringForDebugLog(Loot{2, "rope"}, false), R"({"count":2,"name":"rope"})");
    EXPECT_EQ(z_DebugExtension::ToStringForDebugLog(Loot{2, "rope"}),
              "{\n  \"count\": 2,\n  \"name\": \"rope\"\n}");
    EXPECT_EQ(z_DebugExtension::ToStringForDebugLog("as is"), "as is");
    const Loot* absent = nullptr;
    EXPECT_THROW(z_DebugExtension::ToStringForDebugLog(absent), engine::MissingReferenceError);
}

}  // namespace
