// The party screen's sides: which side a newcomer takes, invitations by the clipboard and their
// expiry, and the expected users read from the players' properties.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetValue.hpp"
#include "engine/ui/UiDriver.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/pvp/party/PvPPartyInviteButton.hpp"
#include "game/pvp/party/PvPPartyRules.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace {

// Tests the two sides of the party screen, first as plain rules and then through the real buttons.
// The rule tests give a newcomer his side and gather expected users from player properties.
// InviteButtonTest builds a screen with a left and a right button, puts a user id on the
// clipboard, presses invite and steps time to see the side held, fulfilled or freed. The screen's
// expectedUsers must follow the sides through each of these changes.
struct SlotCase {
    PartySides sides;
    std::string newcomer;
    PartySlot slot;
};

TEST(PartyRulesTest, ANewcomerTakesTheSideWaitingForHimElseTheFirstFreeOne) {
    // A side held for the newcomer comes before a free one: bea goes right although left is empty.
    // With both sides held for others, cid gets None.
    for (const SlotCase& c :
         {SlotCase{{"", "bea"}, "bea", PartySlot::Right}, SlotCase{{"", ""}, "cid", PartySlot::Left},
          SlotCase{{"ann", ""}, "cid", PartySlot::Right}, SlotCase{{"ann", "bea"}, "ann", PartySlot::Left},
          SlotCase{{"ann", "bea"}, "cid", PartySlot::None}}) {
        SCOPED_TRACE(c.newcomer + " with " + c.sides.left + "|" + c.sides.right);
        EXPECT_EQ(SlotForNewcomer(c.sides, c.newcomer), c.slot);
    }
}

TEST(PartyRulesTest, ThePlayersExpectedUsersJoinInRoomOrderAtMostTwoEach) {
    // The map is walked in rising order of its keys, which makes the result the same on every run.
    std::map<int32_t, engine::RoomPlayer> players;
    // Three names are offered and the limit is two for each player, so "c" is dropped.
    players[1].customProperties["ExpectedUsers"] = engine::NetValue(std::vector<std::string>{"a", "b", "c"});
    // A property of the wrong type is passed over, as is player 3, whom the next line creates with
    // no property at all.
    players[2].customProperties["ExpectedUsers"] = engine::NetValue(int32_t{3});
    players[3];
    players[4].customProperties["ExpectedUsers"] = engine::NetValue(std::vector<std::string>{"d"});
    EXPECT_EQ(CollectExpectedUsers(players), (std::vector<std::string>{"a", "b", "d"}));
}

class InviteButtonTest : public ui_test::UiTestWorld {
protected:
    // The screen is a member with its own initialiser, so it already exists when the body hangs
    // the two sides on it.
    InviteButtonTest() {
        screen.PartyInviteButtonLeft = Side("Left");
        screen.PartyInviteButtonRight = Side("Right");
    }
    engine::Ref<PvPPartyInviteButton> Side(const std::string& name) {
        engine::SceneObject& object = engine::ui::CreateUiObject(name, &canvas());
        PvPPartyInviteButton& side = object.AddComponent<PvPPartyInviteButton>();
        side.MainButton = object.AddComponent<engine::ui::Button>();
        // Links the side back to its screen, as the screen links to the side.
        side.manager = screen;
        return side;
    }
    // An invitation reads the friend's user id from the clipboard, so this sets whom the next
    // press invites.
    void Copy(const std::string& text) { app().application().clipboardText = text; }

    PvPManagerUI& screen = Window<PvPManagerUI>("PvP");
};

TEST_F(InviteButtonTest, AnInvitationHoldsItsSideSixtySecondsAndAnEmptyClipboardFreesIt) {
    Copy("friend");
    screen.Button_InviteLeft();
    PvPPartyInviteButton& left = *screen.PartyInviteButtonLeft;
    EXPECT_EQ(left.PartyMemberUserId, "friend");
    EXPECT_TRUE(left.IsWaiting());
    EXPECT_FALSE(left.Interactable());
    EXPECT_EQ(screen.expectedUsers, std::vector<std::string>{"friend"});

    // 59 s is just inside the 60 s hold; the next step makes 60.5 s and passes it.
    StepSeconds(59.0f);
    EXPECT_EQ(left.PartyMemberUserId, "friend");
    StepSeconds(1.5f);
    EXPECT_TRUE(left.PartyMemberUserId.empty()) << "the invitation expired";
    EXPECT_TRUE(left.Interactable());
    EXPECT_TRUE(screen.expectedUsers.empty()) << "and the expected users are published again";

    // The right side is first filled with "other", so that finding it empty afterwards is due to
    // the empty clipboard.
    Copy("other");
    screen.Button_InviteRight();
    Copy("");
    screen.Button_InviteRight();
    EXPECT_TRUE(screen.PartyInviteButtonRight->PartyMemberUserId.empty());
    EXPECT_TRUE(screen.expectedUsers.empty());
}

TEST_F(InviteButtonTest, AnArrivedMemberKeepsHisSideUntilHeLeaves) {
    Copy("friend");
    screen.Button_InviteRight();
    PvPPartyInviteButton& right = *screen.PartyInviteButtonRight;
    EXPECT_FALSE(right.OnEnteredUser("stranger"));
    EXPECT_TRUE(right.OnEnteredUser("friend"));
    EXPECT_FALSE(right.IsWaiting());
    // Longer than the 60 s hold, so a timer left running after the arrival would clear the side
    // here.
    StepSeconds(61.0f);
    EXPECT_EQ(right.PartyMemberUserId, "friend") << "a fulfilled invitation never expires";
    EXPECT_FALSE(right.OnLeftUser("stranger"));
    EXPECT_TRUE(right.OnLeftUser("friend"));
    EXPECT_TRUE(right.PartyMemberUserId.empty());
}

TEST_F(InviteButtonTest, TheModeListKeepsOnlyItsModesAndChoosesTheFirst) {
    // The order gives the numbers used in the lists below: DM 0, TDM 1, CTF 2, Free 3.
    for (const char* name : {"DM", "TDM", "CTF", "Free"})
        screen.ModeButtons.emplace_back(
            engine::ui::CreateUiObject(name, &canvas()).AddComponent<engine::ui::Button>());
    const auto visible = [this] {
        std::vector<bool> shown;
        for (const auto& button : screen.ModeButtons) shown.push_back(button->gameObject().activeSelf());
        return shown;
    };
    screen.ApplyAvailableModes("[2]");
    EXPECT_EQ(visible(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(screen.PvPMode, PvPMode::CTF);
    screen.ApplyAvailableModes("[]");
    EXPECT_EQ(visible(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(screen.PvPMode, PvPMode::CTF) << "an empty list leaves the mode";
    // Neither text is a list, so both calls must leave the buttons as the empty list left them,
    // all hidden.
    screen.ApplyAvailableModes("null");
    screen.ApplyAvailableModes("{broken");
    EXPECT_EQ(visible(), (std::vector<bool>{false, false, false, false})) << "nothing more happens";
}

}  // namespace
