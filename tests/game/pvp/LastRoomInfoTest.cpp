// The record of the match this client lost: its file, the time left for a return and the files
// that give no record.
#include <gtest/gtest.h>

#include <string>

#include "game/pvp/PvPLastRoomInfo.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/utils/legacy/MyUtils.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using Torvane::z_SaveStore;

// Covers how the record of a lost match is written, aged, cleared and read back from its file. The
// tests go through the shared instance and check the store beside it, since an empty record and a
// missing file are different results.
class LastRoomInfoTest : public testing_support::AppTest {
protected:
    static bool Stored() { return z_SaveStore::Exists(PvPLastRoomInfo::PVP_LAST_ROOM_INFO); }
};

TEST_F(LastRoomInfoTest, ARecordTenSecondsOldWithAHundredLeftOffersSixtyAndThirtyOffersNothing) {
    PvPLastRoomInfo::Update("DM_hash_1", "eu", 100);
    ASSERT_TRUE(Stored());
    PvPLastRoomInfo& record = PvPLastRoomInfo::GetInstance();
    ASSERT_TRUE(record.HasInfo());
    // Moving the stored time back makes the record ten seconds old without waiting.
    record.UnixTimeStamp = Kestrix::Utils::MyUtils::UnixTime() - 10;
    // Of the 100 s, 10 have passed and a further 30 are held back, which leaves 60. In the same
    // way 70 gives 30 below.
    EXPECT_EQ(record.GetRemainingMatchTime(), 60);
    record.RemainingMatchTime = 70;
    EXPECT_EQ(record.GetRemainingMatchTime(), 30);
}

TEST_F(LastRoomInfoTest, TheFileHoldsTheFourFieldsAndAnEmptyRoomDeletesIt) {
    PvPLastRoomInfo::Update("TDM_hash_2", "us", 120);
    const std::string text = z_SaveStore::LoadJsonSync(PvPLastRoomInfo::PVP_LAST_ROOM_INFO);
    // Position 1 is right behind the opening brace, so the room name has to be the first field.
    EXPECT_EQ(text.find("\"RoomName\":\"TDM_hash_2\""), 1u) << text;
    EXPECT_NE(text.find("\"RemainingMatchTime\":120"), std::string::npos) << text;
    PvPLastRoomInfo::Update("", "us", 50);
    EXPECT_FALSE(Stored()) << "an empty room name deletes the file whatever the region";
    EXPECT_FALSE(PvPLastRoomInfo::GetInstance().HasInfo());
}

TEST_F(LastRoomInfoTest, NullEmptyAndBrokenFilesGiveAnEmptyRecordAndABrokenOneGoes) {
    struct Case {
        const char* text;
        bool kept;
    };
    for (const Case& c : {Case{"NuLL", true}, Case{"", true}, Case{"{not json", false}}) {
        SCOPED_TRACE(c.text);
        app_.reset();
        // The old app is released before this line because the new one uses the same data folder,
        // and a plain assignment would build the new one while the old still lived.
        app_ = std::make_unique<engine::App>(testing_support::TestAppOptions(data_.path()));
        z_SaveStore::Save(std::string_view(c.text), PvPLastRoomInfo::PVP_LAST_ROOM_INFO);
        EXPECT_FALSE(PvPLastRoomInfo::GetInstance().HasInfo());
        // A null in any letter case and an empty text count as no record and keep their file,
        // while text that can't be parsed is deleted.
        EXPECT_EQ(Stored(), c.kept);
    }
}

}  // namespace
