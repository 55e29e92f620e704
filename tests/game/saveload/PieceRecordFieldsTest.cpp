/*
 * Guards the saved form of the building pieces: member names, their order, default values and the
 * building type each record reports. Records are default-built and turned into JSON, so no scene
 * or app is needed. Misspelled member names are part of the written form and are compared as they
 * stand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/serial/Record.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"

namespace saveload_test {
namespace {

using Torvane::Building::Enums::BuildItemId;

// The members a record writes after the piece base's id, pid, position, rotation and colour.
template <typename Record>
std::vector<std::string> OwnMembers() {
    std::vector<std::string> names;
    // The comparison of orders works because the JSON object lists its members as they were
    // written.
    const engine::Json json = engine::ToJson(Record{});
    for (const auto& [key, value] : json.items()) names.push_back(key);
    const std::vector<std::string> base{"id", "pid", "position", "rotation", "color"};
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. Record must
    // write at least five members, since both ranges are counted from there.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5), base);
    return {names.begin() + 5, names.end()};
}

using Names = std::vector<std::string>;

TEST(PieceRecordFieldsTest, RecordsWriteTheirOwnFieldsInOrderAfterTheBase) {
    EXPECT_EQ(OwnMembers<SBIBarrel>(), Names{});
    EXPECT_EQ(OwnMembers<SBIRoof>(), Names{"parentRoofId"});
    // Lists of two or more names need the outer parentheses, as the macro would otherwise split
    // its arguments at the commas.
    EXPECT_EQ(OwnMembers<SBIDoor>(), (Names{"isFromLog", "hasDoor", "hasIronDoor"}));
    EXPECT_EQ(OwnMembers<SBIAnchorMetal>(), (Names{"state", "health"}));
    EXPECT_EQ(OwnMembers<SBILamp>(), (Names{"batteryCharge", "isOn"}));
    EXPECT_EQ(OwnMembers<SBITorch>(), (Names{"isFiredNow", "timer", "gotFat"}));
    EXPECT_EQ(OwnMembers<SBIFishNet>(), (Names{"catchedItem", "active", "timerFishing"}));
    EXPECT_EQ(OwnMembers<SBIThunderCharger>(), (Names{"hasBattery", "batteryCapacity", "batterMaxCapacity"}));
    EXPECT_EQ(OwnMembers<SBILock>(), (Names{"isLocked", "code"}));
    EXPECT_EQ(OwnMembers<SBIPlatformMove>(), (Names{"hasSaw", "canLeftMove", "canRightMove"}));
    EXPECT_EQ(OwnMembers<SBIRefrigerator>(),
              (Names{"conds", "IDs", "quants", "stacks", "data", "humanName"}));
    // Only the number is compared here: 33 own members after the 5 of the base make 38 in all.
    EXPECT_EQ(OwnMembers<SBIWall>().size(), 33u);
}

// The storage lists are written as null, not as empty arrays, and all four colour parts start at 1
// with alpha first.
TEST(PieceRecordFieldsTest, ANewRecordIsWhiteWithNullStorageLists) {
    EXPECT_EQ(
        engine::WriteJson(engine::ToJson(SBIChest{})),
        R"({"id":0,"pid":0,"position":{"x":0.0,"y":0.0,"z":0.0},"rotation":{"x":0.0,"y":0.0,"z":0.0},)"
        R"("color":{"a":1.0,"r":1.0,"g":1.0,"b":1.0},"conds":null,"IDs":null,"quants":null,"stacks":null,)"
        R"("data":null,"humanName":null})");
}

TEST(PieceRecordFieldsTest, TheLogFlagPicksTheBuildingType) {
    struct Case {
        BuildItemId plank;
        BuildItemId log;
        // Hides the record's type, so that four unrelated classes fit into one table.
        std::function<BuildItemId(bool)> kind;
    };
    // Each returned function owns a copy of the record, and it is mutable because it sets the flag
    // on that copy before asking for the type. A call with false then one with true gives, for
    // SBIWall, Wall and then WallLogs.
    const auto kindOf = [](auto record) {
        return [record](bool fromLog) mutable {
            record.isFromLog = fromLog;
            return record.GetBuildItemId();
        };
    };
    const Case cases[] = {{BuildItemId::Wall, BuildItemId::WallLogs, kindOf(SBIWall{})},
                          {BuildItemId::Door, BuildItemId::DoorLogs, kindOf(SBIDoor{})},
                          {BuildItemId::Window, BuildItemId::WindowLogs, kindOf(SBIWindow{})},
                          {BuildItemId::WindowSmall, BuildItemId::WindowSmallLogs, kindOf(SBIWindowSmall{})}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.kind(false), c.plank);
        EXPECT_EQ(c.kind(true), c.log);
    }
    // Class name and building type differ for these two, so the type cannot be derived from the
    // name.
    EXPECT_EQ(SBIDoorWood{}.GetBuildItemId(), BuildItemId::DoorBox);
    EXPECT_EQ(SBIFurnace{}.GetBuildItemId(), BuildItemId::Fireplace);
}

}  // namespace
}  // namespace saveload_test
