/*
 * Checks the forms an island route takes, as item page, text key, network bytes, stored record and
 * coordinate text, and the factory that draws random routes. The fixture puts an island manager
 * with the full catalogue into the app, and the factory's static methods depend on that catalogue.
 * Fixed examples pin the exact output, while repeated draws check ranges that must hold for random
 * results.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "content/world/IslandCatalogue.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/serial/Record.hpp"
#include "game/world/IslandManager.hpp"
#include "game/world/IslandRouteForms.hpp"
#include "game/world/IslandRouteListData.hpp"
#include "game/world/IslandRouteListFactory.hpp"
#include "tests/support/TestApp.hpp"

namespace island_routes_test {
namespace {

using Torvane::ItemType;
using Size = IslandRouteListData::IslandSize;
using Type = IslandRouteListData::IslandType;

// The default coordinates aren't empty, so a test that expects them to be left out has something
// that could leak through.
IslandRouteListData Route(Size size, Type type, std::string latitude = "N12.5",
                          std::string longitude = "W170") {
    IslandRouteListData route;
    route.islandSize = size;
    route.islandType = type;
    route.latitude = std::move(latitude);
    route.longitude = std::move(longitude);
    return route;
}

// The number after the hemisphere letter, read with "." as the only decimal separator.
double NumberOf(const std::string& coordinate) {
    // from_chars leaves the value untouched when it finds no number, so a failed read returns -1,
    // which the callers' check for at least 0 also catches.
    double value = -1.0;
    // Starts one character in to skip the letter, so the text mustn't be empty. The end pointer
    // has to reach the end of the text: "N12,5" would stop at the comma after reading 12 and fail
    // the check below.
    const auto result = std::from_chars(coordinate.data() + 1, coordinate.data() + coordinate.size(), value);
    EXPECT_EQ(result.ptr, coordinate.data() + coordinate.size()) << coordinate;
    return value;
}

class IslandRoutesTest : public testing_support::AppTest {
protected:
    // The manager and its catalogue have to exist before a factory call. The member stays within
    // reach so that a test can empty the catalogue and see how the factory copes.
    IslandRoutesTest() {
        islands_ = engine::SceneObject::Create("Islands").AddComponent<IslandManager>();
        islands_->islandInfos = content::IslandCatalogue();
    }
    engine::Ref<IslandManager> islands_;
};

TEST_F(IslandRoutesTest, PagesAndSizeKeysFollowTheSizeButTheChristmasIslandHasItsOwnKey) {
    struct Case {
        Size size;
        Type type;
        ItemType page;
        const char* key;
    };
    // ChristmasIsland1 appears with two sizes: its page changes from small to big while its key
    // stays the same. This means the type has to be looked at before the size when the key is
    // chosen, but not when the page is. Large maps to names with "Big" in them.
    for (const Case& c : std::vector<Case>{
             {Size::Small, Type::ChristmasIsland1, ItemType::IslandScannerRoutePageSmall,
              "IslandRouteListData/ChristmasIsland"},
             {Size::Large, Type::ChristmasIsland1, ItemType::IslandScannerRoutePageBig,
              "IslandRouteListData/ChristmasIsland"},
             {Size::Small, Type::Island3, ItemType::IslandScannerRoutePageSmall,
              "IslandRouteListData/SmallIsland"},
             {Size::Medium, Type::Island4, ItemType::IslandScannerRoutePageMedium,
              "IslandRouteListData/MediumIsland"},
             {Size::Large, Type::Island7, ItemType::IslandScannerRoutePageBig,
              "IslandRouteListData/BigIsland"},
         }) {
        const IslandRouteListData route = Route(c.size, c.type);
        EXPECT_EQ(island_route::GetItemTypeFromSize(route), c.page) << engine::EnumName(c.type);
        EXPECT_EQ(island_route::GetLocalizedKeySize(route), c.key) << engine::EnumName(c.type);
    }
}

// The form is two bytes, the size and then the type, so Large with Island10 becomes 2 and 9. The
// coordinates that Route fills in by default must not add to it.
TEST_F(IslandRoutesTest, TheNetworkFormIsSizeAndTypeAndRefusesShortOrUnknownValues) {
    const engine::Bytes bytes = island_route::Serialize(Route(Size::Large, Type::Island10));
    EXPECT_EQ(bytes, (engine::Bytes{2, 9}));
    // The two trailing bytes must be ignored: 1 and 10 give Medium and ChristmasIsland1, and the
    // sevens after them have no effect.
    const engine::Bytes longer{1, 10, 7, 7};
    const auto back = island_route::Deserialize(longer);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->islandSize, Size::Medium);
    EXPECT_EQ(back->islandType, Type::ChristmasIsland1);
    EXPECT_TRUE(back->latitude.empty() && back->longitude.empty()) << "no coordinates travel";

    // The first two inputs are too short. The other two lie just past the limits: size 3 follows
    // Large at 2, and type 11 follows ChristmasIsland1 at 10, so a bounds check that is off by one
    // would let them in. Each kind of refusal has its own warning.
    for (const engine::Bytes& bad :
         {engine::Bytes{}, engine::Bytes{1}, engine::Bytes{3, 0}, engine::Bytes{0, 11}})
        EXPECT_FALSE(island_route::Deserialize(bad).has_value()) << bad.size();
    EXPECT_TRUE(log().Contains("fewer than two bytes", engine::LogLevel::Warning));
    EXPECT_TRUE(log().Contains("outside the island sizes or types", engine::LogLevel::Warning));
}

// The text is compared character by character, so renaming or reordering a field, or renumbering
// an enum, breaks this test. Large is stored as 2 and Island8 as 7. Reading it back must restore
// the coordinates too, unlike the network form.
TEST_F(IslandRoutesTest, AStoredPageHoldsTheFourFieldsInOrderAndReadsBackEqual) {
    const IslandRouteListData route = Route(Size::Large, Type::Island8, "S0.123456", "E180");
    const std::string stored = engine::SerializeRecord(route);
    EXPECT_EQ(stored, R"({"islandSize":2,"islandType":7,"latitude":"S0.123456","longitude":"E180"})");
    IslandRouteListData back;
    ASSERT_TRUE(engine::DeserializeRecord(stored, back));
    EXPECT_EQ(back, route);
}

// The fixed examples cover the format, and the 400 random draws cover the limits: up to 90 for
// latitude and up to 180 for longitude, with both ends allowed.
TEST_F(IslandRoutesTest, CoordinatesStayWithinTheirRangesWithAtMostSixDecimalsAndAPoint) {
    EXPECT_EQ(IslandRouteListFactory::FormatCoordinate('N', 90.0f), "N90") << "a whole draw has no decimals";
    EXPECT_EQ(IslandRouteListFactory::FormatCoordinate('W', 12.5f), "W12.5");
    EXPECT_EQ(IslandRouteListFactory::FormatCoordinate('S', 0.0f), "S0");
    for (int draw = 0; draw < 400; ++draw) {
        const IslandRouteListData route = IslandRouteListFactory::GenerateIslandData();
        ASSERT_TRUE(route.latitude[0] == 'N' || route.latitude[0] == 'S') << route.latitude;
        ASSERT_TRUE(route.longitude[0] == 'E' || route.longitude[0] == 'W') << route.longitude;
        for (const auto& [text, limit] :
             {std::pair{route.latitude, 90.0}, std::pair{route.longitude, 180.0}}) {
            const double number = NumberOf(text);
            EXPECT_GE(number, 0.0) << text;
            EXPECT_LE(number, limit) << text;
            EXPECT_EQ(text.find(','), std::string::npos) << text;
            // A whole number such as "N90" has no point, so decimals are counted only when one is
            // found. For "S0.123456" that is 9 - 2 - 1 = 6 digits, the longest that is allowed.
            const size_t point = text.find('.');
            if (point != std::string::npos) {
                EXPECT_LE(text.size() - point - 1, 6u) << text;
            }
        }
    }
}

// The argument's type selects the overload: a size, a bool or an island type. In each form the
// route's size has to agree with the catalogue entry of its type, and drawing with false must not
// give ChristmasIsland1, which is requested by name at the end.
TEST_F(IslandRoutesTest, RandomRoutesTakeTheirSizeFromTheCatalogue) {
    for (int draw = 0; draw < 200; ++draw) {
        const IslandRouteListData small = IslandRouteListFactory::GetRandomIslandRouteList(Size::Small);
        EXPECT_EQ(small.islandSize, Size::Small);
        EXPECT_EQ(islands_->GetIslandInfo(small.islandType)->size, Size::Small);
        const IslandRouteListData any = IslandRouteListFactory::GetRandomIslandRouteList(false);
        EXPECT_NE(any.islandType, Type::ChristmasIsland1);
        EXPECT_EQ(any.islandSize, islands_->GetIslandInfo(any.islandType)->size);
    }
    const IslandRouteListData christmas =
        IslandRouteListFactory::GetRandomIslandRouteList(Type::ChristmasIsland1);
    EXPECT_EQ(christmas.islandSize, islands_->GetIslandInfo(Type::ChristmasIsland1)->size);
    EXPECT_FALSE(christmas.latitude.empty());
}

// With an empty catalogue the factory still returns a route with a latitude, and its type reads
// Island1 although no island was found. The route alone doesn't reveal the failure to a caller;
// the logged error does.
TEST_F(IslandRoutesTest, ASizeWithoutCatalogueIslandsGivesCoordinatesOnlyWithAnError) {
    islands_->islandInfos.clear();
    const IslandRouteListData route = IslandRouteListFactory::GetRandomIslandRouteList(Size::Large);
    EXPECT_EQ(route.islandType, Type::Island1);
    EXPECT_FALSE(route.latitude.empty());
    EXPECT_TRUE(log().Contains("no island of size Large", engine::LogLevel::Error));
}

}  // namespace
}  // namespace island_routes_test
