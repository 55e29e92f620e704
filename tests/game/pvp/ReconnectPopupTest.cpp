// The offer to return to a lost match: when it is made, and the popup's count while the room is
// listed.
#include <gtest/gtest.h>

#include <string>

#include "engine/net/Room.hpp"
#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "game/network/LobbyState.hpp"
#include "game/pvp/PvPLastRoomInfo.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/pvp/popups/PvPReconnectPopup.hpp"
#include "game/utils/legacy/MyUtils.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace {

class ReconnectPopupTest : public ui_test::UiTestWorld {
protected:
    ReconnectPopupTest() {
        popup.Text = engine::ui::CreateUiObject("Text", &canvas()).AddComponent<engine::ui::Text>();
        // The popup stays open while its room is in the lobby's list, so the room must be listed
        // before a test opens it.
        engine::RoomInfo listed;
        listed.name = kRoom;
        LobbyState::Get().onlineRooms = {listed};
    }
    // A record written `age` seconds ago with `left` seconds of its match left.
    static void Lost(int64_t age, int32_t left) {
        PvPLastRoomInfo::Update(kRoom, "eu", left);
        // The timestamp is moved back after Update, so the record looks `age` seconds old without
        // any waiting.
        PvPLastRoomInfo::GetInstance().UnixTimeStamp = Kestrix::Utils::MyUtils::UnixTime() - age;
    }
    static constexpr const char* kRoom = "TDM_hash_7";

    PvPReconnectPopup& popup = Window<PvPReconnectPopup>("Reconnect");
};

// Of the 100 seconds, 10 have passed and a margin of 30 is held back, which leaves 60.
TEST_F(ReconnectPopupTest, ARecordTenSecondsOldWithAHundredLeftOffersSixtyAndShowsFiftyNineFirst) {
    Lost(10, 100);
    ASSERT_TRUE(PvPManagerUI::HasRoomForReconnect());
    popup.Init(static_cast<float>(PvPLastRoomInfo::GetInstance().GetRemainingMatchTime()), kRoom);
    while (popup.Text->text().empty() && app().time().time() < 2.0f) app().Step();
    // The expected text goes through the same localisation and format calls as the game's, so the
    // check rests on the number and not on the wording.
    EXPECT_EQ(popup.Text->text(),
              engine::FormatText(engine::Localization::Current().GetText("PvP/UI/ReconnectPopupDesc"), "59"));
    // Two more seconds take the count from 59 to 57.
    StepSeconds(2.0f);
    EXPECT_EQ(popup.secondsLeft(), 57);

    LobbyState::Get().onlineRooms.clear();
    // The count moves once a second, so 1.5 seconds leave time for the popup to notice the missing
    // room.
    StepSeconds(1.5f);
    EXPECT_FALSE(popup.isOpen()) << "the room went from the list";
}

TEST_F(ReconnectPopupTest, ThirtySecondsLeftAfterTheMarginOfferNothing) {
    // 70 - 10 - 30 = 30 seconds is not enough, while 71 leaves 31 and is: the remaining time must
    // be greater than 30.
    Lost(10, 70);
    EXPECT_FALSE(PvPManagerUI::HasRoomForReconnect());
    Lost(10, 71);
    EXPECT_TRUE(PvPManagerUI::HasRoomForReconnect());
}

}  // namespace
