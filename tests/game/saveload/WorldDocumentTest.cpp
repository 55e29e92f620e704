/*
 * Pins down the JSON form of a world document: its members, their starting values and the way bad
 * input is handled. SmallWorld builds a sample, Write and Read convert it, and Golden supplies the
 * expected text. Golden comparisons are exact, so a change in member order, layout or number
 * format fails them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/serial/Record.hpp"
#include "engine/text/Localization.hpp"
#include "game/building/StartBaseBuilding.hpp"
#include "game/saveload/SavingData.hpp"
#include "tests/support/TestApp.hpp"

namespace saveload_test {
namespace {

using Torvane::Building::StartBaseBuilding;

// Trailing newlines are dropped, because the written JSON ends without one. A file that can't be
// opened gives an empty string, which then shows up as a failed comparison.
std::string Golden(const std::string& name) {
    std::ifstream file(std::filesystem::path(DRIFTWOOD_CONTENT_DIR).parent_path() /
                       "tests/game/saveload/golden" / name);
    std::stringstream text;
    text << file.rdbuf();
    std::string content = text.str();
    while (!content.empty() && content.back() == '\n') content.pop_back();
    return content;
}

// Indented so that the golden files read well; the compact form differs only in white space.
std::string Write(const SavingData& world) {
    return engine::WriteJson(engine::ToJson(world), {.indented = true});
}

SavingData Read(const std::string& text) {
    SavingData world;
    std::string error;
    // Success alone isn't enough: reading can succeed and still report members it had to leave
    // out, so the error text is checked as well.
    EXPECT_TRUE(engine::DeserializeRecord(text, world, &error)) << error;
    EXPECT_EQ(error, "");
    return world;
}

class WorldDocumentTest : public testing_support::AppTest {
protected:
    SavingData world;
};

TEST_F(WorldDocumentTest, AConstructedDocumentHasNullFirstListsAndEmptyLaterOnes) {
    const engine::Json json = engine::ToJson(world);
    // Counts the members of the saved form, so adding or removing one has to be matched here.
    EXPECT_EQ(json.size(), 178u);
    EXPECT_TRUE(json.at("beds").is_null());
    EXPECT_TRUE(json.at("chests").is_null());
    EXPECT_TRUE(json.at("floorTorches").is_null());
    EXPECT_EQ(json.at("furnacesBig"), engine::Json::array());
    EXPECT_EQ(json.at("ceilTriangles"), engine::Json::array());
    EXPECT_TRUE(json.at("gameConfig").is_null());
    EXPECT_TRUE(json.at("weatherStats").is_null());
    // Null lists count as empty ones here, so the graph can be asked for before any reset.
    EXPECT_TRUE(world.GetBuildingGraph(false).empty());
}

TEST_F(WorldDocumentTest, ResetGivesAnEmptyWorldAndKeepsTheOptions) {
    // Every value set here differs from a new document's, so the checks can tell what the reset
    // clears from what it keeps.
    world.gameConfig = CreativeGameConfig();
    world.floorLastId = 40;
    world.chestLastId = 3;
    world.timePlayed = 12.5f;
    world.summCollectPearlDay = 7;
    world.pathPreview = "kept";
    world.walls = std::vector<SBIWall>{SBIWall{}};
    world.ResetSave();

    const engine::Json json = engine::ToJson(world);
    int lists = 0;
    for (const auto& [key, value] : json.items()) {
        if (key == "dovoFires" || key == "savingPlayerSlots" || key == "additionPlayerSlots") continue;
        // A list that the reset left null is no array and would slip through this loop unseen. The
        // total of 162 is what catches it.
        if (value.is_array()) {
            EXPECT_TRUE(value.empty()) << key;
            ++lists;
        }
    }
    EXPECT_EQ(lists, 162);
    EXPECT_EQ(world.floorLastId, 0);
    EXPECT_EQ(world.chestLastId, 0);
    EXPECT_EQ(world.timePlayed, 0.0f);
    EXPECT_EQ(world.summCollectPearlDay, 0);
    EXPECT_EQ(world.pathPreview, "kept");
    EXPECT_EQ(world.gameConfig, GameConfig(CreativeGameConfig()));
    ASSERT_TRUE(world.tutorialData);
    // Compares the whole text, so the order of the tutorial members is fixed along with their
    // values.
    EXPECT_EQ(
        engine::WriteJson(engine::ToJson(*world.tutorialData)),
        R"({"tutorialStage":-1,"tutorialStageTimer":0.0,"floorWaitBuilding":true,"watermakerWaitBuilding":true,)"
        R"("watermakerWaitCup":true,"watermakerWaitWood":true,"watermakerWaitWater":true,)"
        R"("watermakerWaitWaterDone":true,"waitWhileFirePlaceStartWork":true,"waitFirePlaceBuild":true,)"
        R"("watermakerWaitWhileDrinkWater":true})");
    ASSERT_TRUE(world.dovoFires);
    EXPECT_TRUE(world.dovoFires->empty());
    EXPECT_TRUE(world.weatherStats);
}

// A reset world with a floor, a log wall on it, a named chest and a burning floor.
SavingData SmallWorld() {
    SavingData world;
    world.ResetSave();
    world.gameConfig = SurvivalGameConfig();
    SBIFloor floor;
    floor.id = 0;
    floor.pid = -1;
    floor.position = {1.5f, 1.0f, -3.0f};
    floor.rotation = {0.0f, 25.0f, 0.0f};
    floor.health = 100.0f;
    world.floors->push_back(floor);
    SBIWall wall;
    wall.id = 1;
    wall.pid = 0;
    // The log wall goes into wallsLog, a list apart from walls, and carries the flag as well.
    wall.isFromLog = true;
    wall.rotation = {0.0f, 270.0f, 0.0f};
    wall.color = {0.1f, 0.5f, 1.0f, 1.0f};
    world.wallsLog.push_back(wall);
    SBIChest chest;
    chest.id = 2;
    chest.pid = 0;
    // The lists of a chest run in parallel, one entry for each cell; here the first of two cells
    // is filled.
    chest.IDs = std::vector<int32_t>{3, 0};
    chest.conds = std::vector<int32_t>{100, 0};
    chest.quants = std::vector<int32_t>{4, 0};
    chest.stacks = std::vector<int32_t>{20, 0};
    chest.data = std::vector<std::string>{"", ""};
    chest.humanName = "Stores";
    world.chests->push_back(chest);
    world.dovoFires->push_back(BSIFireDovo{
        {}, 0, {}, std::make_shared<FireDovoModel>(FireDovoModel{FireDovoStage::Small, 2.25f, 80.0f})});
    world.floorLastId = 3;
    world.chestLastId = 1;
    // Values such as 61.1 and 0.1 have no exact float form, so the golden comparison also covers
    // how floats are rounded and printed.
    world.timePlayed = 61.1f;
    return world;
}

TEST_F(WorldDocumentTest, ASmallWorldIsWrittenAsTheGoldenFile) {
    EXPECT_EQ(Write(SmallWorld()), Golden("small_world.json"));
}

// Starts from the file and not from SmallWorld, so a value lost in reading is missing from the
// text written back.
TEST_F(WorldDocumentTest, ASmallWorldReadsBackToTheSameText) {
    EXPECT_EQ(Write(Read(Golden("small_world.json"))), Golden("small_world.json"));
}

TEST_F(WorldDocumentTest, FieldsNothingUsesAreWrittenBackAndUnknownMembersAreDropped) {
    const SavingData world = Read(Golden("unused_fields_in.json"));
    EXPECT_EQ(Write(world), Golden("unused_fields_out.json"));
}

TEST_F(WorldDocumentTest, MissingMembersKeepTheirConstructedValues) {
    // The wall gives nothing but its id, so its colour stays white. The rule holds inside list
    // elements as well as for the document, where beds stays null.
    const SavingData world = Read(R"({"floorLastId":5,"walls":[{"id":4}]})");
    EXPECT_EQ(world.floorLastId, 5);
    ASSERT_TRUE(world.walls);
    ASSERT_EQ(world.walls->size(), 1u);
    EXPECT_EQ((*world.walls)[0].id, 4);
    EXPECT_EQ((*world.walls)[0].color, (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(world.beds);
    EXPECT_TRUE(world.furnacesBig.empty());
}

struct BadDocumentCase {
    const char* text;
    // What the read returns. It is true even when single members were refused, and false when the
    // document as a whole is no object.
    bool fits;
    const char* problems;
};

TEST_F(WorldDocumentTest, MembersOfTheWrongKindKeepTheirValuesAndAreReportedInSavedOrder) {
    // In the first row floorLastId comes first in the text but is reported last, after beds and
    // walls, so the saved order decides. The unknown member "other" isn't reported at all.
    const BadDocumentCase cases[] = {
        {R"({"floorLastId":"x","beds":5,"walls":[{"id":"bad","pid":2},7],"timePlayed":2.5,"other":1})", true,
         "beds: expected an array, found number; walls[0].id: expected an integer that fits its member, "
         "found "
         "string; walls[1]: expected an object, found number; floorLastId: expected an integer that fits its "
         "member, found string"},
        {"null", true, ""},
        {"[]", false, "(document): expected an object, found array"},
        {"7", false, "(document): expected an object, found number"},
    };
    for (const BadDocumentCase& c : cases) {
        SavingData read;
        // A marker for what happens to the old record: a document that fits, null included, starts
        // again from constructed values and gives 0, while a refused one leaves the 9.
        read.floorLastId = 9;
        std::string error;
        EXPECT_EQ(engine::DeserializeRecord(c.text, read, &error), c.fits) << c.text;
        EXPECT_EQ(error, c.problems) << c.text;
        EXPECT_EQ(read.floorLastId, c.fits ? 0 : 9) << c.text;
    }
    // Read without a list for problems, the good members around the bad ones still arrive:
    // timePlayed is 2.5 and the first wall has parent 2.
    const SavingData world = engine::FromJson<SavingData>(*engine::ParseJson(cases[0].text));
    EXPECT_EQ(world.timePlayed, 2.5f);
    EXPECT_FALSE(world.beds);
    ASSERT_TRUE(world.walls);
    // The 7 in the list is no wall but still keeps its place as an element, so later indexes don't
    // shift.
    ASSERT_EQ(world.walls->size(), 2u);
    EXPECT_EQ((*world.walls)[0].pid, 2);
}

TEST_F(WorldDocumentTest, ADocumentInsideAnotherValueReportsItsProblemsUnderItsPlace) {
    engine::JsonProblems problems;
    const auto worlds = engine::FromJson<std::vector<SavingData>>(
        *engine::ParseJson(R"([{}, {"chestLastId":true}])"), &problems);
    ASSERT_EQ(worlds.size(), 2u);
    // The place of the document leads the path: [1] is the second world. The empty object before
    // it is valid and adds no problem.
    EXPECT_EQ(problems,
              engine::JsonProblems{"[1].chestLastId: expected an integer that fits its member, found "
                                   "boolean"});
}

// The links point at live scene objects here, and the text still has to equal that of the same
// world without them.
TEST_F(WorldDocumentTest, LiveLinksAreNeverWritten) {
    SavingData linked = SmallWorld();
    engine::SceneObject& object = engine::SceneObject::Create("Floor");
    (*linked.floors)[0].Transform = object;
    (*linked.floors)[0].baseBuilding = object.AddComponent<Torvane::Building::BasePoolingBuilding>();
    (*linked.dovoFires)[0].FireDovo = object;
    EXPECT_EQ(Write(linked), Golden("small_world.json"));
}

}  // namespace
}  // namespace saveload_test
