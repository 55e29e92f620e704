/*
 * Checks the records that travel between games and server without starting a server. The first
 * test fixes the written JSON and text forms, the second feeds good and bad JSON to the reader and
 * watches the captured log, and the third builds the outgoing look from a saved customization.
 * They share only the app of the base fixture, in which the objects and the log live.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "engine/serial/Json.hpp"
#include "engine/serial/Record.hpp"
#include "game/customization/z_SaveLoadCustomizationManager.hpp"
#include "game/network/z_NetworkManagerRecords.hpp"
#include "game/network/z_NetworkPlayer.hpp"
#include "tests/support/TestApp.hpp"

namespace network_test {
namespace {

using engine::Json;

class HubRecordsTest : public testing_support::AppTest {};

TEST_F(HubRecordsTest, RecordsTravelWithTheirFieldsInOrder) {
    z_BuildingNetworkData piece;
    piece.id = 50001;
    piece.buildItemId = 2;
    piece.position = engine::Vector3{1.5f, 1.0f, -2.0f};
    piece.rotation = engine::Vector3{0.0f, 90.0f, 0.0f};
    // Comparing the whole text fixes the order of the fields and the form of the numbers too.
    // parentId was not set above, so the -1 is its default.
    EXPECT_EQ(engine::ToJson(piece).dump(),
              R"({"id":50001,"parentId":-1,"buildItemId":2,"position":{"x":1.5,"y":1.0,"z":-2.0},)"
              R"("rotation":{"x":0.0,"y":90.0,"z":0.0}})");
    // The text form writes -2 where the JSON writes -2.0, and 0.1 without the extra digits of a
    // float.
    EXPECT_EQ(z_Vector3Struct(engine::Vector3{1.5f, 0.1f, -2.0f}).ToString(), "(1.5, 0.1, -2)");
    z_OnErrorSocketResponse error;
    // Without data the code and the message are blank, but their commas stay.
    EXPECT_EQ(error.ToString(), "[Error], , ");
    error.data = z_OnErrorSocketResponse::Data{7, "full"};
    EXPECT_EQ(error.ToString(), "[Error], 7, full");
}

TEST_F(HubRecordsTest, ARecordOfWrongTypesOrWithoutFiniteNumbersIsDroppedWithAWarning) {
    struct Case {
        const char* name;
        const char* json;
        bool read;
    };
    // The first case has no rotation and is still read, so a missing field is no error while a
    // wrong type is. 300 does not fit in a byte, which ends at 255, and 1e39 is a valid double but
    // exceeds the largest float, about 3.4e38.
    const Case cases[] = {
        {"a whole record", R"({"id":3,"parentId":-1,"buildItemId":1,"position":{"x":1,"y":1,"z":1}})", true},
        {"an id as text", R"({"id":"3","buildItemId":1})", false},
        {"a type beyond one byte", R"({"id":3,"buildItemId":300})", false},
        {"a position as text", R"({"id":3,"position":{"x":"1","y":1,"z":1}})", false},
        {"a non-finite position", R"({"id":3,"position":{"x":"NaN","y":1,"z":1}})", false},
        {"a position beyond a float", R"({"id":3,"position":{"x":1e39,"y":1,"z":1}})", false},
        {"nothing", "null", false},
        {"a list", "[1]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise a warning from an earlier case would count for this one.
        log().ClearCapture();
        const auto record =
            z_NetworkRecords::Read<z_BuildingNetworkData>(*engine::ParseJson(c.json), "onPlacedBuilding");
        EXPECT_EQ(record.has_value(), c.read);
        // Checked both ways: a bad record must warn and a good one must not.
        EXPECT_EQ(log().Contains("dropped \"onPlacedBuilding\"", engine::LogLevel::Warning), !c.read);
    }
    // The outer optional says whether the answer could be read, the inner one whether it holds a
    // look.
    const auto none =
        z_NetworkRecords::Read<std::optional<z_PlayerCustomizationNetworkData>>(Json(nullptr), "look");
    ASSERT_TRUE(none) << "an answer that may be missing reads as none";
    EXPECT_FALSE(*none);
}

TEST_F(HubRecordsTest, TheLookSentIsTheSavedOneOfTheCurrentSexWithItsSelectedItemsOnly) {
    auto& store = engine::SceneObject::Create("Looks").AddComponent<z_SaveLoadCustomizationManager>();
    BSIPlayerCustomization& saved = store.model();
    saved.currentSexPlayerType = ::SexPlayerType::Female;
    BSIPlayerSexCustomization* female = saved.GetDataCurrentSex(::SexPlayerType::Female);
    ASSERT_NE(female, nullptr);
    const auto state = [](SelectionState selection, engine::Color color) {
        auto made = std::make_shared<SkinModel>();
        made->selectionState = selection;
        made->selectedColor = color;
        return made;
    };
    // Each channel becomes two hex digits: 1 gives FF, and 0.5 of 255 is 127.5, which is rounded
    // up to 128, or 80.
    female->skinColor = engine::Color{1.0f, 0.5f, 0.0f, 1.0f};
    // The outer index is sent as i and the inner one as j. The empty group and the null entry must
    // be passed over without shifting the others, so the last item keeps (2, 2). An item in
    // preview is not sent.
    female->skinModels = {
        {state(SelectionState::Selected, {1, 0, 0, 1}), state(SelectionState::None, {1, 1, 1, 1})},
        {},
        {state(SelectionState::Preview, {0, 1, 0, 1}), nullptr,
         state(SelectionState::Selected, {0, 0, 1, 1})}};
    const z_PlayerCustomizationNetworkData look = z_NetworkPlayer::GetPlayerCustomizationToSend();
    EXPECT_TRUE(look.isWoman);
    EXPECT_EQ(look.skinColorHex, "FF8000FF");
    ASSERT_EQ(look.items.size(), 2u);
    EXPECT_EQ(look.items[0].i, 0);
    EXPECT_EQ(look.items[0].j, 0);
    EXPECT_EQ(look.items[0].colorHex, "FF0000FF");
    EXPECT_EQ(look.items[1].i, 2);
    EXPECT_EQ(look.items[1].j, 2);
    EXPECT_EQ(look.items[1].colorHex, "0000FFFF");
}

}  // namespace
}  // namespace network_test
