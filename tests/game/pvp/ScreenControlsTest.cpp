// The PvP screen's own controls between booted games: the promo of the first visit, one readiness
// marker per member, the searching panel, a member's profile window and the chat in front of the
// screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/net/RoomService.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/NetPlayersManager.hpp"
#include "game/network/chat/ChatManagerUI.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/pvp/party/PvPPartyInviteButton.hpp"
#include "game/pvp/views/PvPPlayerNameplate.hpp"
#include "game/pvp/views/PvPPlayerProfile.hpp"
#include "game/pvp/views/PvPProfileUI.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/support/PvPPartyRig.hpp"

namespace {

class ScreenControlsTest : public ::testing::Test, protected testing_support::PvPPartyRig {
protected:
    // The names of the markers on the game's screen, in order.
    std::string MarkersOn(size_t game) {
        // The screen is looked up inside On, so that the instance belongs to the chosen game. Each
        // name is cut to 16 characters and followed by a space, which drops the rest of the name
        // and gives one string to compare.
        return rig.On(game, [] {
            std::string names;
            const engine::Transform& markers = *PvPManagerUI::Instance()->ReadinessContainer;
            for (size_t i = 0; i < markers.childCount(); ++i)
                names += markers.GetChild(i).gameObject().name().substr(0, 16) + " ";
            return names;
        });
    }
};

TEST_F(ScreenControlsTest, MarkersProfileChatAndThePromoOfTheFirstVisit) {
    const size_t leader = rig.AddGame();
    const size_t member = rig.AddGame();
    ASSERT_TRUE(OpenParty(leader)) << rig.LogOf(leader);
    // This must be read during the leader's first visit; the end of the test opens the screen a
    // second time and expects no promo.
    EXPECT_TRUE(rig.On(leader, [] { return IsOpen(PvPManagerUI::Instance()->PromoPopup); }))
        << "the first visit shows the promo";
    ASSERT_TRUE(Invite(leader, member, false));
    // The invited member appears in the right slot. The context menu steps below depend on that
    // side.
    ASSERT_TRUE(rig.StepUntil([&] { return SlotOn(member) == PartySlot::Right; }, 600)) << rig.LogOf(member);

    // The member's press only marks the member as ready while the leader has not pressed, so the
    // leader sees one accepted and one empty marker.
    rig.On(member, [] { PvPManagerUI::Instance()->Button_SearchGame(); });
    ASSERT_TRUE(rig.StepUntil([&] { return MarkersOn(leader) == "PvPReadinessAcce PvPReadinessEmpt "; }, 300))
        << MarkersOn(leader);
    EXPECT_TRUE(rig.On(leader, [] {
        return PvPManagerUI::Instance()->ReadinessContainer->gameObject().activeSelf();
    })) << "shown in a party of two";
    EXPECT_TRUE(rig.On(member, [] { return PvPManagerUI::Instance()->SearchingPanel->activeSelf(); }));

    // The local player differs from game to game, so the id is fetched in the member's game and
    // then used in the leader's.
    const std::string memberId =
        rig.On(member, [] { return engine::RoomService::Get().localPlayer().userId; });
    rig.On(leader, [] {
        PvPManagerUI& screen = *PvPManagerUI::Instance();
        EXPECT_TRUE(screen.RightContextMenuButton->gameObject().activeSelf())
            << "the right side has a member";
        EXPECT_FALSE(screen.LeftContextMenuButton->gameObject().activeSelf());
        // The menu is opened on the member's side first, and its Profile entry then shows the
        // player on that side.
        screen.Button_RightContextMenu();
        EXPECT_TRUE(screen.RightContextMenu->activeSelf());
        screen.Button_RightContextMenu_Profile();
    });
    // A few frames pass between asking for the window and reading what it shows.
    rig.StepFrames(5);
    rig.On(leader, [&] {
        PvPManagerUI& screen = *PvPManagerUI::Instance();
        EXPECT_TRUE(screen.PlayerProfile->isOpen());
        const PvPPlayerNameplate& plate = *screen.PlayerProfile->PvPProfileUI->Nameplate;
        // The nickname is looked up by the member's id within the leader's game, which ties the
        // open window to the right player.
        EXPECT_EQ(plate.NameText->text(), NetPlayersManager::GetNickName(memberId));
        EXPECT_EQ(plate.XPText->text(), "0") << "the member's nameplate, without PvP properties";

        // Opening the chat hides the main canvas at once. Closing it is given some frames to bring
        // the canvas back, so that check comes in a later step.
        screen.Button_TextChat();
        EXPECT_FALSE(screen.MainCanvas->activeSelf()) << "the chat hides the screen";
        BaseUIManager::Instance()->ChatManagerUI->CloseWindow();
    });
    rig.StepFrames(5);
    EXPECT_TRUE(rig.On(leader, [] { return PvPManagerUI::Instance()->MainCanvas->activeSelf(); }));

    // The same running game closes and reopens the screen, so the fact that the promo was shown
    // has to outlast the visit.
    rig.On(leader, [] { PvPManagerUI::Instance()->Button_Close(); });
    rig.StepFrames(10);
    ASSERT_TRUE(OpenParty(leader)) << rig.LogOf(leader);
    EXPECT_FALSE(rig.On(leader, [] { return IsOpen(PvPManagerUI::Instance()->PromoPopup); }))
        << "only the first visit";
}

// With no second member there is nobody to wait for, so the leader's own press starts the search.
TEST_F(ScreenControlsTest, OutOfThePartyRoomTheSearchTimerRunsAsMinutesAndSeconds) {
    const size_t single = rig.AddGame();
    ASSERT_TRUE(OpenParty(single)) << rig.LogOf(single);
    // The timer stands at zero until a search begins, so a value above 1 later can only come from
    // this search.
    EXPECT_EQ(rig.On(single, [] { return PvPManagerUI::Instance()->searchGameTimer; }), 0.0f);
    rig.On(single, [] { PvPManagerUI::Instance()->Button_SearchGame(); });
    // The wait ends on the first step that finds the timer past one second, well before two.
    ASSERT_TRUE(rig.StepUntil(
        [&] { return rig.On(single, [] { return PvPManagerUI::Instance()->searchGameTimer > 1.0f; }); }, 900))
        << "a party of one goes searching at once\n"
        << rig.LogOf(single);
    // The status shows whole seconds, so a timer slightly above 1 reads "00:01".
    const std::string status = rig.On(single, [] { return PvPManagerUI::Instance()->StatusText->text(); });
    EXPECT_NE(status.find("00:01"), std::string::npos) << status;
}

}  // namespace
