/*
 * Pins down the JSON form of the building records: the names and order of their fields, the exact
 * text of chosen records, and what reading that text gives back. The small templates at the top
 * are shared by the tests. Placed fills a record with the values spelled out in kBase, so an
 * expected text is kBase followed by the record's own fields. Other tests check the building type
 * chosen from a record's member and how models held by shared pointer are written and read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/serial/Record.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"

namespace saveload_test {
namespace {

using Torvane::ItemType;
using Torvane::Building::Enums::BuildItemId;
using Names = std::vector<std::string>;

// The five base fields as a Placed record writes them. There are no braces and no trailing comma,
// so a test adds "{" in front and its own fields, starting with a comma, behind. A change to
// Placed must be matched here.
constexpr const char* kBase =
    R"("id":3,"pid":1,"position":{"x":0.0,"y":1.0,"z":0.0},"rotation":{"x":0.0,"y":25.0,"z":0.0},)"
    R"("color":{"a":1.0,"r":1.0,"g":1.0,"b":1.0})";

// Writes a default record and drops its first five keys, the base fields id, pid, position,
// rotation and color. This relies on the JSON object keeping the order of writing and on the
// record having at least those five keys.
template <typename Record>
Names OwnMembers() {
    Names names;
    const engine::Json json = engine::ToJson(Record{});
    for (const auto& [key, value] : json.items()) names.push_back(key);
    return {names.begin() + 5, names.end()};
}

template <typename Record>
Record Placed() {
    Record record;
    record.id = 3;
    record.pid = 1;
    record.position = {0.0f, 1.0f, 0.0f};
    record.rotation = {0.0f, 25.0f, 0.0f};
    return record;
}

template <typename Record>
std::string Written(const Record& record) {
    return engine::WriteJson(engine::ToJson(record));
}

// Reads the text into a fresh default record. The checks are EXPECT and not ASSERT, because ASSERT
// returns without a value and cannot be used in a function that returns the record.
template <typename Record>
Record Read(const std::string& text) {
    Record record;
    std::string error;
    EXPECT_TRUE(engine::DeserializeRecord(text, record, &error)) << error;
    EXPECT_EQ(error, "");
    return record;
}

TEST(DeviceRecordFieldsTest, RecordsWriteTheirOwnFieldsInOrderAfterTheBase) {
    struct Case {
        const char* record;
        // Instances of the template for different record types share this signature, which lets
        // them stand in one table.
        std::function<Names()> members;
        Names expected;
    };
    // An empty list means that the record writes the base fields and nothing more. The order
    // within a list counts too, since the vectors are compared element by element.
    const Case cases[] = {
        {"floor", OwnMembers<SBIFloor>, {"health"}},
        {"log ceiling", OwnMembers<SBICeilLog>, {"health"}},
        {"long stairs", OwnMembers<SBIStairLong>, {"health"}},
        {"floor anchor", OwnMembers<SBIAnchorFloor>, {"state", "health"}},
        {"sign", OwnMembers<SBIPointer>, {"caption"}},
        {"mill", OwnMembers<SBIMill>, {"model"}},
        {"big water maker",
         OwnMembers<SBIBigWatermaker>,
         {"ready", "timer", "gotWater", "bottleCount", "gotCoil"}},
        {"baker",
         OwnMembers<SBIBaker>,
         {"woodCapacity", "BurnerFurnaceBigModels", "timerFire", "lastFrameFired"}},
        {"big furnace",
         OwnMembers<SBIFurnaceBig>,
         {"fatCapacity", "woodCapacity", "BurnerFurnaceBigModels", "timerFire", "lastFrameFired"}},
        {"fireplace", OwnMembers<SBIFurnace>, {"fat", "food", "timer", "type", "wood"}},
        {"island scanner",
         OwnMembers<SBIIslandScanner>,
         {"hasBattery", "batteryCapacity", "batteryMaxCapacity", "timerFinderIsland", "currentState",
          "totalTimeFindIsland"}},
        {"palm box",
         OwnMembers<SBIPalmBox>,
         {"animTime", "dirt", "seed", "wet", "savingWetTimer", "savingNut1Size", "savingNut2Size",
          "savingNut3Size"}},
        {"water maker",
         OwnMembers<SBIWatermaker>,
         {"gotCup", "cupCond", "ready", "timer", "gotWater", "gotWood", "gotCoil"}},
        {"water barrel",
         OwnMembers<SBIWaterBarrel>,
         {"timerWater", "hasCup", "cupCond", "cupFull", "timerFillCup"}},
        {"letter", OwnMembers<SBILetter>, {"text", "creatorUserId"}},
        {"globe", OwnMembers<SBIGlobus>, {}},
        {"saw trap", OwnMembers<SBISaw>, {}},
        {"zip-line post", OwnMembers<SBIZipLine>, {}},
        {"lava", OwnMembers<SBILava>, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.members(), c.expected) << c.record;
}

// These records serve more than one building type, so the type is worked out from a field's value
// and not fixed by the class.
TEST(DeviceRecordFieldsTest, ARecordMemberPicksTheBuildingType) {
    struct Case {
        const char* record;
        std::function<BuildItemId()> kind;
        BuildItemId expected;
    };
    // Returns a function that builds the record when its row is checked. The flag is captured by
    // value, because the parameter is gone by then.
    const auto garden = [](bool big) {
        return [big] {
            SBIGardenBox record;
            record.isBig = big;
            return record.GetBuildItemId();
        };
    };
    // A parent of -1 marks a base lift. Piece 0 is a valid parent, so treating 0 as "no parent"
    // would turn a stacked lift into a base one.
    const auto lift = [](int32_t parent) {
        return [parent] {
            SBILift record;
            record.parentLiftId = parent;
            return record.GetBuildItemId();
        };
    };
    const auto carpet = [](bool santa) {
        return [santa] {
            SBIDeerCarpet record;
            record.isSantaCarpet = santa;
            return record.GetBuildItemId();
        };
    };
    const Case cases[] = {
        {"small garden bed", garden(false), BuildItemId::GardenBox},
        {"big garden bed", garden(true), BuildItemId::GardenBoxBig},
        {"base lift", lift(-1), BuildItemId::Lift},
        {"stacked lift on piece 0", lift(0), BuildItemId::LiftExpand},
        {"stacked lift", lift(12), BuildItemId::LiftExpand},
        {"deer carpet", carpet(false), BuildItemId::DeerCarpet},
        {"santa deer carpet", carpet(true), BuildItemId::SantaDeerCarpet},
    };
    for (const Case& c : cases) EXPECT_EQ(c.kind(), c.expected) << c.record;
}

// The texts are compared whole, so a renamed, moved or differently formatted field fails here.
TEST(DeviceRecordFieldsTest, GoldenJsonOfRepresentativeRecords) {
    SBIFloor floor = Placed<SBIFloor>();
    floor.health = 100.0f;

    SBIMill mill = Placed<SBIMill>();
    mill.model = std::make_shared<MillModel>(MillModel{true, false, true, 12.5f});

    SBIBaker baker = Placed<SBIBaker>();
    baker.woodCapacity = 2;
    // The list starts out absent and must be created before anything is pushed into it.
    baker.BurnerFurnaceBigModels.emplace();
    baker.BurnerFurnaceBigModels->push_back(
        std::make_shared<BurnerFurnaceBigModel>(BurnerFurnaceBigModel{ItemType::RawPotato, 4.5f}));
    // An empty slot is written as null and keeps its place, so the positions of the other entries
    // do not shift.
    baker.BurnerFurnaceBigModels->push_back(nullptr);
    // As a float 0.1 is not exact; the expected text requires the short form 0.1 and not the
    // digits of the nearest double.
    baker.timerFire = 0.1f;

    SBIChristmasTree tree = Placed<SBIChristmasTree>();
    tree.presents.emplace();
    // isTakeShellPearl is not set, and the expected text still holds it as false: default values
    // are written, not left out.
    auto present = std::make_shared<PresentChristmasData>();
    present->spawned = true;
    present->innerTimer = 30.0f;
    // The last member is an absent value, which appears in the text as "data":null.
    present->genItems = std::vector{Torvane::UI::Slots::SlotModel_t{21, 100, 20, 3, std::nullopt}};
    tree.presents->push_back(present);
    tree.toyCapacity = 4;

    SBILetter letter = Placed<SBILetter>();
    // creatorUserId stays unset and is expected as null, so the key is present even without a
    // value.
    letter.text = "Hello";

    SBIKamin kamin = Placed<SBIKamin>();
    kamin.fireSteamPos = {1.5f, 2.0f, -0.25f};

    const std::string base = kBase;
    EXPECT_EQ(Written(floor), "{" + base + R"(,"health":100.0})");
    EXPECT_EQ(Written(mill),
              "{" + base + R"(,"model":{"hasWheat":true,"hasMeal":false,"isProgress":true,"timer":12.5}})");
    // Looks at the part after the last comma alone, which is the model member. A missing model is
    // written as null and its key is kept.
    EXPECT_EQ(Written(SBIMill{}).substr(Written(SBIMill{}).rfind(',')), R"(,"model":null})");
    // The enum is written as its number. Taking the number from the enum itself keeps the
    // expectation right if the items are renumbered.
    EXPECT_EQ(Written(baker), "{" + base + R"(,"woodCapacity":2,"BurnerFurnaceBigModels":[{"foodType":)" +
                                  std::to_string(static_cast<int32_t>(ItemType::RawPotato)) +
                                  R"(,"timerCook":4.5},null],"timerFire":0.1,"lastFrameFired":false})");
    EXPECT_EQ(Written(tree), "{" + base +
                                 R"(,"presents":[{"spawned":true,"isTakeShellPearl":false,"innerTimer":30.0,)"
                                 R"("genItems":[{"propID":21,"propCond":100,"maxStack":20,"quantity":3,)"
                                 R"("data":null}]}],"toyCapacity":4})");
    EXPECT_EQ(Written(letter), "{" + base + R"(,"text":"Hello","creatorUserId":null})");
    EXPECT_EQ(Written(kamin), "{" + base +
                                  R"(,"woodCapacity":0,"timerFire":0.0,"lastFrameFired":false,)"
                                  R"("fireSteamPos":{"x":1.5,"y":2.0,"z":-0.25}})");
}

TEST(DeviceRecordFieldsTest, SharedModelsFollowTheLiveObjectAndReadIntoObjectsOfTheirOwn) {
    auto live = std::make_shared<SmelterModel>();
    SBISmelter record;
    // The record shares the object and does not copy it, so the changes made to `live` below still
    // reach the text written later.
    record.model = live;
    live->inputCount = 5;
    live->isReady = true;
    const std::string text = Written(record);
    EXPECT_NE(text.find(R"("inputCount":5)"), std::string::npos);

    const SBISmelter read = Read<SBISmelter>(text);
    ASSERT_NE(read.model, nullptr);
    // Reading creates a new model with the same values. A later change to the live object cannot
    // alter a record that was read back.
    EXPECT_NE(read.model, live);
    EXPECT_EQ(read.model->inputCount, 5);
    EXPECT_TRUE(read.model->isReady);
    EXPECT_EQ(Written(read), text);

    // The text leaves out the base fields, and reading still succeeds; an explicit null gives an
    // empty pointer.
    EXPECT_EQ(Read<SBISmelter>(R"({"model":null})").model, nullptr);
}

TEST(DeviceRecordFieldsTest, FilesRoundTripEveryOwnField) {
    // Each function reads a text as its own record type and writes it again. Hiding the type in
    // the function allows one loop over different records.
    const std::vector<std::pair<const char*, std::function<std::string(const std::string&)>>> records = {
        {"garden bed", [](const std::string& t) { return Written(Read<SBIGardenBox>(t)); }},
        {"aquarium", [](const std::string& t) { return Written(Read<SBIAquarium>(t)); }},
        {"floor anchor", [](const std::string& t) { return Written(Read<SBIAnchorFloor>(t)); }},
    };
    // Written by hand with mostly non-default values, so a field that was skipped in reading would
    // come back as its default and break the match. The garden bed also carries a null entry, and
    // the anchor a float, 66.6, that has no exact binary form.
    const std::string texts[] = {
        "{" + std::string(kBase) +
            R"(,"isBig":true,"wetTimer":2.5,"hasDirt":true,"models":[{"gardenCellType":5,"stageGrowing":4,)"
            R"("init":true,"hasSeeds":false,"totalTimer":60.0,"countDownTimer":0.5},null]})",
        "{" + std::string(kBase) + R"(,"waterCapacity":3,"spawnedFishType":[21,22]})",
        "{" + std::string(kBase) + R"(,"state":2,"health":66.6})",
    };
    // Texts and records are paired by position, so a new record needs its text at the same index.
    for (size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(records[i].second(texts[i]), texts[i]) << records[i].first;
}

}  // namespace
}  // namespace saveload_test
